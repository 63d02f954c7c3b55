/*
 * Searches the Shenzhen table of g_pDealInitStock for codes with a given prefix and keeps the hits
 * as maps of named values. Each setSearchString call discards the previous outcome first.
 * m_bSearchRan turns true only after the tables pass the loaded check, which lets a caller tell no
 * match from nothing to look in. initFromDisk is separate and does not affect a search.
 */
#include "screens/search/QMVStockDataManager.h"

#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "platform/Bundle.h"
#include "platform/PropertyList.h"
#include "quote/core/QMVCDealInitStock.h"

namespace
{
constexpr int kNameBytes = 8;
constexpr int kCodeLength = 6;

QString CodeOf(const StockInitInfo& info)
{
    const auto code = CodeText(info.m_ciStockCode).substr(0, kCodeLength);
    return QString::fromLatin1(code.data(), int(code.size()));
}

// The tables look loaded when one begins with its market's first index.
bool TablesLoaded(std::span<const StockInitInfo> shenzhen, std::span<const StockInitInfo> shanghai)
{
    return (!shenzhen.empty() && CodeOf(shenzhen.front()).startsWith(QLatin1String("2A01"))) ||
           (!shanghai.empty() && CodeOf(shanghai.front()).startsWith(QLatin1String("1A0001")));
}
} // namespace

void QMVStockDataManager::setSearchString(const QString& text)
{
    m_searchArray.clear();
    m_currentSearchString.clear();
    m_bSearchRan = false;
    if (text.isEmpty())
        return;
    m_currentSearchString = text;
    m_searchArray.reserve(20);
    if (!g_pDealInitStock)
        return;
    // The Shanghai table serves only the loaded check; the loop below reads Shenzhen alone.
    const auto shenzhen = g_pDealInitStock->GetStockArray(QMVMarket::ShenzhenStock);
    const auto shanghai = g_pDealInitStock->GetStockArray(QMVMarket::ShanghaiStock);
    if (!TablesLoaded(shenzhen, shanghai))
        return;
    m_bSearchRan = true;
    for (const StockInitInfo& info : shenzhen)
    {
        const QString code = CodeOf(info);
        // The match is a case-sensitive prefix: "0000" finds "000001" but not "300000".
        if (code.startsWith(text))
        {
            const QString name = ChangeGBKToUTF8Ex(info.m_cStockName, kNameBytes);
            m_searchArray.emplace_back(QVariantMap{
                {QStringLiteral("kStockName"), name},
                {QStringLiteral("kStockPY"), name},
                {QStringLiteral("kStockCode"), code},
                {QStringLiteral("kStockPlace"), QString::number(info.m_ciStockCode.m_cCodeType)},
            });
        }
        // The fourth hit ends the loop, so the results are the first matches in table order.
        if (int(m_searchArray.size()) >= kMaxResults)
            break;
    }
}

void QMVStockDataManager::initFromDisk()
{
    m_bDataAvailable = false;
    m_storeInfo.clear();
    const QByteArray bytes = qmv::Bundle::read(QString::fromLatin1(kStoreFile));
    if (!bytes.isEmpty())
        m_storeInfo = qmv::PropertyList::parse(bytes).toList();
    // Set even when the file was missing or empty: it says the read was done, not that m_storeInfo
    // has entries.
    m_bDataAvailable = true;
}
