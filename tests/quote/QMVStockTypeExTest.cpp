/*
 * Checks the market rules of the quote core: trading sessions, price units, decimals and lots by
 * type, the built-in indices, minute times and the description of a list. Sessions are pairs of
 * minutes of the day, so {570, 690} is 9:30 to 11:30, and a position counts trading minutes across
 * them. The table tests each make their own QMVStockTypeEx; the timer test uses the global
 * g_pDealInitStock and clears it at the end.
 */
#include "quote/core/QMVStockTypeEx.h"

#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVReportInfo.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(QMVStockTypeEx, LooksUpByTypeThenMainMarketThenFamily)
{
    QMVStockTypeEx table;
    const StockType shanghai = QMVStockTypeEx::MakeType(0x1100, "上海", {{570, 690}, {780, 900}});
    const StockType bonds = QMVStockTypeEx::MakeType(0x1103, "上海债券", {{570, 690}});
    table.SetMarkets(std::vector{shanghai, bonds});
    EXPECT_EQ(table.Get(0x1103)->m_nStockType, 0x1103);
    // No entry has 0x1101, so the low byte is dropped and 0x1100 answers. 0x1201 finds no 0x1200
    // either and falls to 0x1000, a family entry the table has without SetMarkets.
    EXPECT_EQ(table.Get(0x1101)->m_nStockType, 0x1100);
    EXPECT_EQ(table.Get(0x1201)->m_nStockType, 0x1000);
    EXPECT_EQ(table.Get(0x2101)->m_nStockType, 0x2000);
    EXPECT_EQ(table.Get(0x3101), nullptr);
}

TEST(QMVStockTypeEx, MinutePositionsJoinTheSessions)
{
    QMVStockTypeEx table;
    struct Case
    {
        int hhmm;
        uint16_t type;
        int pos;
    };
    // The break takes no positions: 11:30 and 13:00 are both 120. A session may pass midnight:
    // from 21:30 to 0:30 is 150 + 30 = 180. A minute of 61 or an hour of 25 gives -1, like a time
    // outside the sessions.
    const Case cases[] = {
        {930, 0x1101, 0},   {931, 0x1101, 1},   {1130, 0x1101, 120}, {1300, 0x1101, 120}, {1500, 0x1101, 240},
        {1200, 0x1101, -1}, {929, 0x1101, -1},  {1501, 0x1101, -1},  {1600, 0x2101, 330}, {2130, 0x5101, 0},
        {30, 0x5101, 180},  {2000, 0x5101, -1}, {961, 0x1101, -1},   {2500, 0x1101, -1},  {930, 0x3000, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.GetTimePos(c.hhmm, c.type), c.pos) << c.hhmm << " " << std::hex << c.type;
    EXPECT_EQ(table.Get(0x1101)->m_nTotalTime, 240);
    // Position 120 is two times at once: true picks the end of the earlier session, false the
    // start of the next. At 240 no session follows, so false still gives 15:00.
    EXPECT_EQ(table.GetPosMinute(120, 0x1101, true), 11 * 60 + 30);
    EXPECT_EQ(table.GetPosMinute(120, 0x1101, false), 13 * 60);
    EXPECT_EQ(table.GetPosMinute(240, 0x1101, false), 15 * 60);
    EXPECT_EQ(table.GetPosMinute(241, 0x1101, false), -1);
}

TEST(QMVStockTypeEx, ServerRecordsWithBadSessionsAreCut)
{
    QMVStockTypeEx table;
    StockType type = QMVStockTypeEx::MakeType(0x1200, "深圳", {{570, 690}, {780, 900}});
    type.m_nSessions = 40;            // more than the record holds
    type.m_nNewTimes[2] = {-5, 3000}; // and garbage after the two real ones
    type.m_nTotalTime = 9999;
    table.SetMarkets(std::span(&type, 1));
    // The count is cut to the two usable sessions and the total is worked out again as 120 + 120,
    // not taken from the record.
    EXPECT_EQ(table.Get(0x1201)->m_nSessions, 2);
    EXPECT_EQ(table.Get(0x1201)->m_nTotalTime, 240);

    StockType none{};
    none.m_nStockType = 0x1300;
    table.SetMarkets(std::span(&none, 1));
    // A record without sessions does not answer for its type; the lookup falls back to the family.
    EXPECT_EQ(table.Get(0x1300)->m_nStockType, 0x1000);
}

TEST(QMVCMsgWnd, PriceUnitsDecimalsAndLots)
{
    struct Case
    {
        uint16_t type;
        const char* code;
        int unit;
        int decimals;
        int hand;
    };
    // The unit is the scale of the stored integer and is not tied to the decimals shown: 0x1101
    // and 0x1104 both use 1000 but show two and three.
    const Case cases[] = {
        {0x1101, "600000", 1000, 2, 100}, {0x1100, "1A0001", 1000, 2, 1},   {0x1104, "510050", 1000, 3, 100},
        {0x1203, "112001", 1000, 3, 1},   {0x1201, "000001", 1000, 2, 100}, {0x1102, "900901", 1000, 3, 100},
        {0x2101, "00700", 1000, 3, 100},  {0x4101, "CU1", 1000, 2, 1},      {0x4601, "000001", 10000, 4, 1},
        {0x8100, "USDCNY", 10000, 4, 1},  {0x5101, "HSI", 1000, 2, 1},
    };
    for (const auto& c : cases)
    {
        CodeInfo code{c.type, {}};
        SetCodeText(code, c.code);
        EXPECT_EQ(QMVCMsgWnd::GetStockPriceUnit(c.type), c.unit) << c.code;
        EXPECT_EQ(QMVCMsgWnd::GetStockPriceDecimal(&code, 0), c.decimals) << c.code;
        EXPECT_EQ(QMVCMsgWnd::GetStockHand(c.type, 0), c.hand) << c.code;
    }
    EXPECT_EQ(QMVCMsgWnd::GetStockPriceDecimal(static_cast<const CodeInfo*>(nullptr), 0), 2);
    EXPECT_EQ(QMVCMsgWnd::GetStockHand(0x1101, 200), 200);
    CodeInfo hk{0x2101, {}};
    EXPECT_EQ(QMVCMsgWnd::GetStockHand2(&hk, 0), 1);
    CodeInfo kind10{0x110A, {}};
    EXPECT_EQ(QMVCMsgWnd::GetStockHand2(&kind10, 500), 1);
}

TEST(QMVCMsgWnd, ForexDecimalsFollowThePrice)
{
    struct Case
    {
        int32_t price;
        int decimals;
    };
    // With the unit of 10000, 68000 is 6.8 and shows four decimals; from 100000, which is 10, each
    // tenfold step drops one.
    for (const auto& c :
         {Case{0, 4}, Case{68000, 4}, Case{100000, 3}, Case{1000000, 2}, Case{10000000, 1}, Case{100000000, 0}})
        EXPECT_EQ(QMVCMsgWnd::GetStockPriceDecimal2(0x8100, c.price), c.decimals) << c.price;
}

TEST(QMVCMsgWnd, BuiltInIndices)
{
    StockUserInfo stock{};
    EXPECT_EQ(QMVCMsgWnd::GetIndexStockInfo("2A01", &stock), 1);
    EXPECT_EQ(stock.m_ciStockCode.m_cCodeType, 0x1200);
    EXPECT_EQ(CodeText(stock.m_ciStockCode), "2A01");
    EXPECT_EQ(GetStockInfoName(&stock).View(), "深证成指");

    // The 7 set below would be lost if a failed lookup wrote to its output.
    StockUserInfo untouched{};
    untouched.m_lPrevClose = 7;
    EXPECT_EQ(QMVCMsgWnd::GetIndexStockInfo("600000", &untouched), 0);
    EXPECT_EQ(untouched.m_lPrevClose, 7);
    EXPECT_EQ(QMVCMsgWnd::GetIndexStockInfo("1A0001", nullptr), 0);
    EXPECT_FALSE(QMVCMsgWnd::GetStockUserInfo("1A00"));
    EXPECT_EQ(QMVCMsgWnd::GetStockUserInfo("1A0300")->m_ciStockCode.m_cCodeType, 0x1100);
}

TEST(QMVCMsgWnd, TimerOfAMinuteOnTheBourseDate)
{
    g_pDealInitStock = std::make_unique<QMVCDealInitStock>();
    EXPECT_EQ(QMVCMsgWnd::GetTimer(0x1101, 0, false), 0); // no bourse date yet
    g_pDealInitStock->m_lBourseDate = 20261228;
    // Turns the seconds into local time, the same kind of time as the QDateTime values it is
    // compared with.
    const auto at = [](int pos, bool last)
    { return QDateTime::fromSecsSinceEpoch(qint64(QMVCMsgWnd::GetTimer(0x1101, pos, last))); };
    EXPECT_EQ(at(0, false), QDateTime(QDate(2026, 12, 28), QTime(9, 30)));
    EXPECT_EQ(at(120, true).time(), QTime(11, 30));
    EXPECT_EQ(at(120, false).time(), QTime(13, 0));
    EXPECT_EQ(QMVCMsgWnd::GetTimer(0x1101, 500, false), 0);
    g_pDealInitStock.reset();
}

TEST(QMVReportInfo, DescribesAList)
{
    QMVReportInfo info;
    EXPECT_TRUE(info.IsPaiming());
    EXPECT_TRUE(info.IsValid());
    info.SetData("我的自选", 0, 10057, QMVReportKind::UserStock);
    EXPECT_EQ(info.m_strTitleName, "我的自选");
    EXPECT_TRUE(info.IsUserStock());
    EXPECT_TRUE(info.IsLocStock());

    QMVReportInfo copy;
    copy.CopyData(&info);
    // Copying from null leaves the earlier copy as it was.
    copy.CopyData(nullptr);
    EXPECT_EQ(copy.m_strPageName, "我的自选");
    EXPECT_EQ(copy.m_nReportType, 0);
    copy.Empty();
    EXPECT_FALSE(copy.IsValid());
    copy.SetData("", 0x1101, 1, 1);
    EXPECT_FALSE(copy.IsValid());
}
