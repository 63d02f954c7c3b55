#include "sim/StartupData.h"

#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"

#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

namespace sim
{
namespace
{

std::int32_t Clamp32(double value)
{
    return static_cast<std::int32_t>(std::clamp(value, -2147483647.0, 2147483647.0));
}

std::uint32_t ClampU32(std::uint64_t value)
{
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, 0xFFFFFFFFu));
}

CodeInfo CodeOf(const Security& security)
{
    CodeInfo code;
    code.m_cCodeType = security.type;
    std::memcpy(code.m_cCode, security.code.data(), std::min<std::size_t>(6, security.code.size()));
    return code;
}

QString Figure(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The prices every board's real-time record holds under the same names.
template <class Record>
void FillPrices(Record& r, const Quote& q)
{
    r.m_lOpen = q.open;
    r.m_lMaxPrice = q.high;
    r.m_lMinPrice = q.low;
    r.m_lNewPrice = q.price;
}

// The real-time record of each board, from the quote of now.
void FillStock(HSStockRealTime& r, const MarketDef& def, const Quote& q)
{
    FillPrices(r, q);
    r.m_lTotal = ClampU32(q.volume);
    r.m_fAvgPrice = static_cast<float>(q.amount);
    // The five levels lie in the record as consecutive price and volume pairs.
    std::array<std::int32_t, 10> buy{};
    std::array<std::int32_t, 10> sell{};
    for (std::size_t k = 0; k < 5; ++k)
    {
        buy[2 * k] = q.bid[k];
        buy[2 * k + 1] = static_cast<std::int32_t>(q.bidVolume[k]);
        sell[2 * k] = q.ask[k];
        sell[2 * k + 1] = static_cast<std::int32_t>(q.askVolume[k]);
    }
    std::memcpy(&r.m_lBuyPrice1, buy.data(), sizeof buy);
    std::memcpy(&r.m_lSellPrice1, sell.data(), sizeof sell);
    r.m_nHand = def.lot;
}

void FillIndex(HSIndexRealTime& r, const Market& market, const Security& security, const Quote& q)
{
    FillPrices(r, q);
    r.m_lTotal = ClampU32(q.volume / 100);
    r.m_fAvgPrice = static_cast<float>(q.amount / 100);
    r.m_lBuyCount = ClampU32(q.outside / 100);
    r.m_lSellCount = ClampU32(q.inside / 100);
    r.m_lPreClose = q.prevClose;
    // The volumes above are counted in hands already.
    r.m_nHand = 1;
    // Rising and falling issues of the exchange, in step with the index's
    // own move: a walk of every share would cost more than a quote is worth.
    const auto exchange = static_cast<std::uint16_t>(security.type & 0xFF00);
    const auto issues =
        std::count_if(market.Securities().begin(), market.Securities().end(),
                      [exchange](const Security& s) { return s.hasFinance && (s.type & 0xFF00) == exchange; });
    const double change = q.prevClose > 0 ? double(q.price - q.prevClose) / q.prevClose : 0;
    const double risingShare = std::clamp(0.475 + change * 20, 0.05, 0.9);
    const auto rising = static_cast<std::int16_t>(std::lround(double(issues) * risingShare));
    const auto flat = static_cast<std::int16_t>(issues / 20);
    r.m_nRiseCount = rising;
    r.m_nFallCount = static_cast<std::int16_t>(std::max<long>(0, long(issues) - rising - flat));
    r.m_nTotalStock1 = static_cast<std::int32_t>(issues);
    r.m_nTotalStock2 = static_cast<std::int16_t>(issues);
}

void FillHongKong(HSHKStockRealTime& r, const MarketDef& def, const Quote& q)
{
    FillPrices(r, q);
    r.m_lTotal = ClampU32(q.volume);
    r.m_fAvgPrice = static_cast<float>(q.amount);
    r.m_lBuyPrice = q.bid[0];
    r.m_lSellPrice = q.ask[0];
    std::int32_t* buyCount = &r.m_lBuyCount1;
    std::int16_t* buyOrder = &r.m_lBuyOrder1;
    for (int k = 0; k < 5; ++k)
    {
        buyCount[k] = static_cast<std::int32_t>(q.bidVolume[static_cast<std::size_t>(k)]);
        buyCount[5 + k] = static_cast<std::int32_t>(q.askVolume[static_cast<std::size_t>(k)]);
        buyOrder[k] = static_cast<std::int16_t>(1 + q.bidVolume[static_cast<std::size_t>(k)] % 17);
        buyOrder[5 + k] = static_cast<std::int16_t>(1 + q.askVolume[static_cast<std::size_t>(k)] % 17);
    }
    r.m_lIEP = q.open; // the opening auction's price
    r.m_lMatchType = def.lot;
}

void FillFutures(HSQHRealTime& r, const MarketDef& def, const Security& security, const Quote& q)
{
    FillPrices(r, q);
    r.m_lTotal = ClampU32(q.volume);
    r.m_lChiCangLiang = Clamp32(static_cast<double>(security.dayVolume) * 1.5 + static_cast<double>(q.volume) * 0.1);
    r.m_lBuyPrice1 = q.bid[0];
    r.m_lBuyCount1 = static_cast<std::int32_t>(q.bidVolume[0]);
    r.m_lSellPrice1 = q.ask[0];
    r.m_lSellCount1 = static_cast<std::int32_t>(q.askVolume[0]);
    r.m_lPreJieSuanPrice = q.prevClose;
    r.m_lCurrentCLOSE = q.price;
    r.m_lHIS_HIGH = Clamp32(q.high * 1.3);
    r.m_lHIS_LOW = Clamp32(q.low * 0.7);
    if (def.limit > 0)
    {
        r.m_lUPPER_LIM = Clamp32(q.prevClose * (1 + def.limit));
        r.m_lLOWER_LIM = Clamp32(q.prevClose * (1 - def.limit));
    }
    r.m_nHand = def.lot;
    r.m_lPreCloseChiCang = Clamp32(static_cast<double>(security.dayVolume) * 1.5);
    r.m_lPreClose = q.prevClose;
}

void FillForex(HSWHRealTime& r, const Quote& q)
{
    FillPrices(r, q);
    r.m_lBuyPrice = q.bid[0];
    r.m_lSellPrice = q.ask[0];
}

} // namespace

QByteArray Gbk(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder(text);
}

StockInitInfo InitEntryOf(const Market& market, const Security& security)
{
    StockInitInfo entry;
    const QByteArray name = Gbk(security.name);
    std::memcpy(entry.m_cStockName, name.constData(), std::min<std::size_t>(sizeof(entry.m_cStockName), name.size()));
    entry.m_ciStockCode = CodeOf(security);
    entry.m_lPrevClose = market.PrevCloseOf(security);
    // The volume ratio's base: a day's volume over the last five, in hands.
    const auto lot = static_cast<std::uint64_t>(std::max(1, market.MarketOf(security).lot));
    entry.m_l5DayVol = ClampU32(market.FiveDayVolume(security) / 5 / lot);
    return entry;
}

qmv::InitInfo InitInfoOf(const Market& market)
{
    qmv::InitInfo info;
    info.date = market.Securities().empty() ? market.DateOfDay(0) : market.QuoteOf(market.Securities().front()).date;
    for (const auto& def : market.Markets())
    {
        qmv::MarketCodes codes;
        codes.marketType = def.type;
        for (const auto& security : market.Securities())
            if (security.type == def.type)
                codes.codes.push_back(InitEntryOf(market, security));
        info.markets.push_back(std::move(codes));
    }
    return info;
}

std::vector<StockType> MarketInfoOf(const Market& market)
{
    std::vector<StockType> types;
    int offset = 0;
    for (const auto& def : market.Markets())
    {
        StockType t{};
        const QByteArray name = Gbk(def.name);
        std::memcpy(t.m_szName, name.constData(), std::min<std::size_t>(sizeof(t.m_szName) - 1, name.size()));
        t.m_nStockType = def.type;
        const auto count = std::count_if(market.Securities().begin(), market.Securities().end(),
                                         [&def](const Security& s) { return s.type == def.type; });
        t.m_nTotal = static_cast<std::int16_t>(count);
        t.m_nOffset = static_cast<std::int16_t>(std::min(offset, 0x7FFF));
        offset += static_cast<int>(count);
        t.m_nPriceUnit = static_cast<std::int16_t>(def.priceUnit);
        t.m_nTotalTime = static_cast<std::int16_t>(def.TotalMinutes());
        t.m_nDecimal = static_cast<std::int16_t>(def.decimals);
        const Security* first = nullptr;
        for (const auto& s : market.Securities())
            if (s.type == def.type)
            {
                first = &s;
                break;
            }
        t.m_nCurTime = static_cast<std::int16_t>(first ? market.PointNow(*first) : 0);
        t.m_nSessions = static_cast<std::int16_t>(std::min<std::size_t>(def.sessions.size(), 12));
        for (int i = 0; i < t.m_nSessions; ++i)
        {
            const auto& s = def.sessions[static_cast<std::size_t>(i)];
            t.m_nNewTimes[i].m_nOpenTime = static_cast<std::int16_t>(s.open / 100 * 60 + s.open % 100);
            t.m_nNewTimes[i].m_nCloseTime = static_cast<std::int16_t>(s.close / 100 * 60 + s.close % 100);
        }
        types.push_back(t);
    }
    return types;
}

std::optional<QByteArray> ServerFileOf(const Market& market, const std::string& name)
{
    QString text;
    // A security is written TYPE|CODE, its market type in decimal.
    auto key = [](const Security& s)
    { return QStringLiteral("%1|%2").arg(s.type).arg(QString::fromStdString(s.code)); };
    if (name == "block.def")
    {
        // A section per group; a line per block, its members joined by commas.
        QString group;
        for (const auto& block : market.Blocks())
        {
            if (block.group != group)
            {
                group = block.group;
                text += QStringLiteral("[%1]\r\n").arg(group);
            }
            QStringList members;
            for (const int i : block.members)
                members << key(market.Securities()[static_cast<std::size_t>(i)]);
            text += block.name + QLatin1Char('=') + members.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
    }
    else if (name == "Fund_Com_Class.ini")
    {
        // A section per fund company; a line per fund, code=market type|name
        // with the market type in decimal.
        std::map<QString, QStringList> companies;
        for (const auto& s : market.Securities())
            if ((s.type & 0xFFF0) == 0x4600)
                companies[s.name.left(2) + QStringLiteral("基金")]
                    << QStringLiteral("%1=%2|%3").arg(QString::fromStdString(s.code)).arg(s.type).arg(s.name);
        for (const auto& [company, funds] : companies)
            text += QStringLiteral("[%1]\r\n%2\r\n").arg(company, funds.join(QStringLiteral("\r\n")));
    }
    else if (name == "curfinance.ini")
    {
        // The date, then a line per share: 11101 total and 11157 circulating
        // shares (in 10,000 shares, the unit of the turnover rate's base),
        // 11200 earnings per share (yuan).
        text += QStringLiteral("[curfinance]\r\ndate=%1\r\n").arg(market.DateOfDay(0));
        for (const auto& s : market.Securities())
        {
            if (!s.hasFinance)
                continue;
            const Finance& f = s.finance;
            text += QStringLiteral("%1=11101:%2,11157:%3,11200:%4\r\n")
                        .arg(key(s), Figure(f.totalShares, 2), Figure(f.floatShares, 2), Figure(f.eps, 3));
        }
    }
    else
        return std::nullopt;
    return Gbk(text);
}

qmv::RealTimeRow RealTimeRowOf(const Market& market, const Security& security)
{
    const MarketDef& def = market.MarketOf(security);
    const Quote q = market.QuoteOf(security);
    qmv::RealTimeRow row;
    row.head.m_ciStockCode = CodeOf(security);
    StockOtherData& o = row.head.m_othData;
    o.m_nTime = static_cast<std::uint16_t>(q.point);
    o.m_nSecond = static_cast<std::uint16_t>(q.time % 100);
    o.m_lCurrent = q.lastVolume;
    o.m_lOutside = ClampU32(q.outside);
    o.m_lInside = ClampU32(q.inside);
    o.m_lPreClose = q.prevClose;
    ShareRealTimeData& b = row.block;
    std::memset(&b, 0, sizeof(b));
    switch (def.board)
    {
    case Board::Stock:
        FillStock(b.m_nowData, def, q);
        break;
    case Board::Index:
        FillIndex(b.m_indData, market, security, q);
        break;
    case Board::HongKong:
        FillHongKong(b.m_hkData, def, q);
        break;
    case Board::Futures:
        FillFutures(b.m_qhData, def, security, q);
        break;
    case Board::Forex:
        FillForex(b.m_whData, q);
        break;
    }
    row.blockSize = QMVRealTimeBlockSize(security.type);
    return row;
}

QByteArray SearchReplyOf(const Market& market, std::int8_t index, std::uint32_t key,
                         const std::vector<const Security*>& found)
{
    DataHead head{};
    head.m_nType = QMVQuoteType::RT_SEARCHCODE;
    head.m_nIndex = static_cast<std::uint8_t>(index);
    head.m_lKey = key;
    qmv::WireWriter w;
    w.put(head).i16(static_cast<std::int16_t>(found.size())).i16(0);
    for (const Security* s : found)
        w.put(InitEntryOf(market, *s));
    return w.take();
}

} // namespace sim
