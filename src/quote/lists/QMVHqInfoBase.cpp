/*
 * Requests, stores and formats a page of Level-2 tractor orders for the window's view.
 * GetRequestData asks from m_nRequestBegin, OnUpdateData checks the reply and TakeTractors
 * replaces m_rows with it, then LoadData prompts the view; GetGridData turns the rows into cells
 * on demand. The window's display mode picks between one stock and all stocks and is read anew at
 * each step, so request, parsing and grid agree only while the mode stays the same. Paging moves
 * only m_nRequestBegin; the shown index follows when a reply is accepted.
 */
#include "quote/lists/QMVHqInfoBase.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVCCommDataManager.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVLevelHq.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <algorithm>

namespace
{
constexpr unsigned kNextPage = 2204;
constexpr unsigned kPrevPage = 2205;
// Offsets in a reply of the Level-2 extension message.
constexpr std::size_t kSubType = 20;
// The fields run on from each other: the sub-type takes bytes 20 and 21 and the count 22 and 23,
// so the records of one stock start at 24. Two more 16-bit fields move them to 28 in the
// all-stocks reply.
constexpr std::size_t kRecordCount = 22;
constexpr std::size_t kRecords = 24;
// The all-stocks list carries its first row and its total before its
// records.
constexpr std::size_t kAllRecords = 28;

constexpr int8_t kSideSell = 1;

uint32_t Colour(int32_t QMVCDisStyleObj::*field, uint32_t fallback)
{
    return g_pDefStyle ? uint32_t((*g_pDefStyle).*field) : fallback;
}

bool AutoPush()
{
    return g_pDefStyle && g_pDefStyle->m_nAutoPush != 0 && !g_bUseWap;
}

QString TimeText(int32_t hhmmss)
{
    // The digits are split by division, so 93005 becomes 09:30:05; a negative time gives an empty
    // cell.
    if (hhmmss < 0)
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(hhmmss / 10000 % 100, 2, 10, QLatin1Char('0'))
        .arg(hhmmss / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(hhmmss % 100, 2, 10, QLatin1Char('0'));
}

// The name of a code from the code tables; the code itself when they lack it.
QString NameOf(const CodeInfo& code)
{
    if (g_pDealInitStock)
        if (const StockInitInfo* info = g_pDealInitStock->GetStockInitInfo(code))
            return ChangeGBKToUTF8Ex(info->m_cStockName, int(sizeof info->m_cStockName)).trimmed();
    return QString::fromLatin1(CodeText(code).data(), qsizetype(CodeText(code).size()));
}

int32_t PrevCloseOf(const CodeInfo& code)
{
    if (g_pDealInitStock)
        if (const StockInitInfo* info = g_pDealInitStock->GetStockInitInfo(code))
            return info->m_lPrevClose;
    // Zero stands for an unknown close; TractorRow then uses the plain price colour.
    return 0;
}

} // namespace

QMVHqInfoBase::QMVHqInfoBase(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
{
}

QMVHqInfoBase::~QMVHqInfoBase() = default;

void QMVHqInfoBase::Install()
{
    QMVCFenShiObj::SetPageFactory(QMVPageRole::HqInfoBase, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj*)
                                  { return std::make_unique<QMVHqInfoBase>(rect, wnd); });
}

QMVHqInfoBase* QMVHqInfoBase::Of(const QMVCMsgWnd* wnd)
{
    const QMVCFenShiObj* container = wnd ? wnd->GetFenShiObj() : nullptr;
    return container ? container->PageAs<QMVHqInfoBase>(QMVPageRole::HqInfoBase) : nullptr;
}

const std::vector<QString>& QMVHqInfoBase::TractorTitles()
{
    static const std::vector<QString> titles{
        QStringLiteral("名称"), QStringLiteral("时间"), QStringLiteral("价格"), QStringLiteral("买卖"),
        QStringLiteral("笔数"), QStringLiteral("手数"), QStringLiteral("总手"),
    };
    return titles;
}

std::vector<QMVGridData> QMVHqInfoBase::TractorRow(const LevelTractor& order, const QString& name, int decimals,
                                                   int32_t prevClose)
{
    const uint16_t type = order.m_ciStockCode.m_cCodeType;
    // Both divisors are held at 1 or more, so a market without a unit or hand size can't cause a
    // division by zero.
    const int unit = std::max(1, QMVCMsgWnd::GetStockPriceUnit(type));
    const int hand = std::max(1, QMVCMsgWnd::GetStockHand(type, 0));
    const uint32_t up = Colour(&QMVCDisStyleObj::m_UpColor, QMVColour::Red);
    const uint32_t down = Colour(&QMVCDisStyleObj::m_DownColor, 0x00B400);
    const uint32_t plain = Colour(&QMVCDisStyleObj::m_FixTextColor, 0xF4F4F4);
    const uint32_t figures = Colour(&QMVCDisStyleObj::m_clTotalHand, QMVColour::Yellow);
    // Without a positive previous close there is nothing to compare with. For a close of 1000, a
    // price of 1010 takes the up colour and 990 the down colour.
    const uint32_t price = prevClose <= 0 || order.m_lPrice == prevClose ? plain
                           : order.m_lPrice > prevClose                  ? up
                                                                         : down;
    const bool sell = order.m_cSide == kSideSell;
    const double hands = double(order.m_lVolume) / hand;
    // A volume of 6000 with a hand of 100 is 60 hands; over 4 orders that is 15 each. An order
    // count of zero or less gives 0.
    const double perOrder = order.m_lOrders > 0 ? hands / order.m_lOrders : 0;
    return {
        QMVGridData(name, Colour(&QMVCDisStyleObj::m_nReportName, QMVColour::White)),
        QMVGridData(TimeText(order.m_lTime), plain),
        QMVGridData(QString::fromStdString(qmv::FormatFixed(double(order.m_lPrice) / unit, decimals)), price),
        QMVGridData(sell ? QStringLiteral("卖出") : QStringLiteral("买入"), sell ? down : up),
        QMVGridData(QString::number(order.m_lOrders), plain),
        QMVGridData(QString::fromStdString(qmv::FormatFixed(perOrder, 0)), figures),
        QMVGridData(QString::fromStdString(qmv::FormatFixed(hands, 0)), figures),
    };
}

bool QMVHqInfoBase::ShowsAllStocks() const
{
    return m_pMsgWnd && m_pMsgWnd->ShowTljAllStock();
}

void QMVHqInfoBase::SetStock(const StockUserInfo* stock, int)
{
    if (!stock)
        return;
    // Compared before m_stock is overwritten. For the same code the record is still refreshed,
    // with its previous close, while rows and page stay.
    const bool changed = QMVComCodeInfo(&stock->m_ciStockCode, &m_stock.m_ciStockCode) != 0;
    m_stock = *stock;
    if (!changed)
        return;
    // Another stock's orders are not shown under this one.
    ClearCurrentData();
    m_nRequestBegin = 0;
    LoadData();
}

void QMVHqInfoBase::ClearCurrentData()
{
    // -1 marks that no page is held; OnMenuMsg and GetGridData raise it to 0 before using it.
    // m_nRequestBegin is left alone, so a caller that needs the first page resets it, as SetStock
    // does.
    m_nBeginIndex = -1;
    m_nCount = 0;
    m_nTotal = 0;
    m_rows.clear();
}

void QMVHqInfoBase::GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    if (!m_pMsgWnd)
        return;
    const auto key = uint32_t(m_pMsgWnd->CommKey());
    if (ShowsAllStocks())
    {
        list.Add(QMVLevelHq::RequestLevel2_ALLLEVELTRACTOR(int16_t(m_nRequestBegin), kPageRows, nPacketIndex, key));
        if (AutoPush())
            list.Add(QMVLevelHq::RequestLevel2_AUTOPUSH_ALLLEVELTRACTOR(nPacketIndex, key));
        return;
    }
    if (!m_pMsgWnd->ShowTljStock() || !stock || !MakeLevelMarket(stock->m_ciStockCode.m_cCodeType))
        return;
    list.Add(QMVLevelHq::RequestLevel2_LEVELTRACTOR(&stock->m_ciStockCode, nPacketIndex, key));
    if (AutoPush())
        list.Add(QMVLevelHq::RequestLevel2_AUTOPUSH_LEVELTRACTOR(&stock->m_ciStockCode, nPacketIndex, key));
}

bool QMVHqInfoBase::OnUpdateData(const QByteArray& packet)
{
    const auto head = qmv::ReadDataHead(packet);
    if (!head || head->m_nType != QMVQuoteType::RT_LEVEL2_EX)
        return false;
    qmv::WireReader reader(packet);
    reader.seek(kSubType);
    const uint16_t sub = reader.u16();
    if (!reader.ok())
        return false;
    if (sub == QMVLevelSubType::Empty)
    {
        // Nothing to list: no rows.
        ClearCurrentData();
        LoadData();
        return true;
    }
    // TakeTractors runs only for the tractor sub-type; when it refuses the reply, the view isn't
    // reloaded.
    if (sub != QMVLevelSubType::Tractor || !TakeTractors(packet))
        return false;
    LoadData();
    return true;
}

bool QMVHqInfoBase::TakeTractors(const QByteArray& packet)
{
    qmv::WireReader reader(packet);
    reader.seek(kRecordCount);
    const int16_t count = reader.i16();
    const bool all = ShowsAllStocks();
    int32_t begin = 0;
    int32_t total = 0;
    if (all)
    {
        begin = reader.i16();
        total = reader.i16();
    }
    // Checked before any member changes, so a short or negative header leaves the earlier rows in
    // place.
    if (!reader.ok() || count < 0 || begin < 0 || total < 0)
        return false;
    // Only the records the reply holds.
    reader.seek(all ? kAllRecords : kRecords);
    std::vector<LevelTractor> rows;
    // With a count of 10 but bytes for 7 whole records, the loop stops after 7; a cut-off last
    // record is not read.
    for (int i = 0; i < count && reader.remaining() >= sizeof(LevelTractor); ++i)
    {
        const auto order = reader.read<LevelTractor>();
        // The list of one stock lists that stock's orders only.
        if (all || QMVComCodeInfo(&order.m_ciStockCode, &m_stock.m_ciStockCode) == 0)
            rows.push_back(order);
    }
    m_rows = std::move(rows);
    m_nBeginIndex = all ? begin : 0;
    m_nCount = int32_t(m_rows.size());
    // The total never falls below the end of the rows held: begin 20 with 7 rows and a reported
    // total of 25 gives 27.
    m_nTotal = all ? std::max(total, begin + m_nCount) : m_nCount;
    // A repeated request then asks for the page on show.
    m_nRequestBegin = m_nBeginIndex;
    return true;
}

bool QMVHqInfoBase::OnMenuMsg(unsigned nCmd, const StockUserInfo* stock)
{
    (void)stock;
    if (nCmd != kNextPage && nCmd != kPrevPage)
        return false;
    if (ShowsAllStocks())
    {
        const int32_t shown = std::max(0, m_nBeginIndex);
        // With 25 rows in all, next goes from 10 to 20 and is then refused, as 30 is past the
        // total; previous is refused at 0. An empty list has total 0, so both are refused.
        const int32_t next = nCmd == kNextPage ? shown + kPageRows : shown - kPageRows;
        // Past the first or the last page nothing is asked for.
        if (next < 0 || (nCmd == kNextPage && next >= m_nTotal))
            return false;
        m_nRequestBegin = next;
    }
    return RequestData(&m_stock);
}

void QMVHqInfoBase::LoadData()
{
    if (QMVMsgWndView* view = m_pMsgWnd ? m_pMsgWnd->m_pView() : nullptr)
        view->LoadData();
}

std::optional<QMVHqInfoGridData> QMVHqInfoBase::GetGridData() const
{
    QMVHqInfoGridData data;
    data.titles = TractorTitles();
    const bool all = m_pMsgWnd && m_pMsgWnd->ShowTljAllStock();
    for (const LevelTractor& order : m_rows)
    {
        // Rows of all stocks can belong to different codes, so close and name are looked up per
        // row; the single list takes both from m_stock.
        const int32_t prevClose = all ? PrevCloseOf(order.m_ciStockCode) : m_stock.m_lPrevClose;
        const QString name = all ? NameOf(order.m_ciStockCode) : GetStockInfoName(&m_stock).GetNsString();
        const int decimals = QMVCMsgWnd::GetStockPriceDecimal(&order.m_ciStockCode, prevClose);
        data.rows.push_back(TractorRow(order, name, decimals, prevClose));
    }
    data.nBegin = std::max(0, m_nBeginIndex);
    data.nTotal = m_nTotal;
    return data;
}
