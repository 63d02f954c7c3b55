/*
 * Checks a two-row ticker that scrolls one row out and the next in, pauses, and then goes on. Time
 * comes from a manual clock, so advancing it fires the scroll and pause timers at exact moments
 * and the tests can read the position between steps. Drawing is checked by painting into a device
 * that records texts in the order they are drawn. The remaining tests cover loading the ticker's
 * block and choosing text colours to suit the background.
 */
#include "quote/lists/QMVScrolReport.h"

#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVGridData.h"
#include "platform/Clock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "support/TextRecorder.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace
{

class ScrollTicker : public ::testing::Test
{
protected:
    // The manual clock is a static setting, so TearDown switches it back for tests that run
    // afterwards.
    void SetUp() override { qmv::Clock::setManual(true); }
    void TearDown() override { qmv::Clock::setManual(false); }

    // Two quoted rows, or unquoted where the previous close is 0.
    void Fill(QMVScrolReport& ticker, int32_t close0, int32_t close1)
    {
        QMVCReportBase& list = ticker.Report();
        list.m_pData.resize(2);
        list.m_pData[0].Stock.m_lPrevClose = close0;
        list.m_pData[1].Stock.m_lPrevClose = close1;
        list.m_nRowCount = 2;
        // Five columns are the name and four values. Each value spells its own row and column, so
        // "1.3" in the recorded texts is row 1, column 3.
        ticker.m_nColCount = 5;
        const char* names[] = {"上证指数", "深证成指"};
        for (int row = 0; row < 2; ++row)
        {
            list.m_GridData.insert(QMVGridData::GetGridKey(row, 0), QMVGridData(names[row], 0xFFFF00));
            for (int col = 1; col < 5; ++col)
                list.m_GridData.insert(QMVGridData::GetGridKey(row, col),
                                       QMVGridData(QString("%1.%2").arg(row).arg(col), 0xFF0000));
        }
    }
    QStringList Drawn(QMVScrolReport& ticker)
    {
        TextRecorder device(400, 30);
        QPainter painter(&device);
        QMVCVugCDC dc;
        dc.InitDC(&painter);
        ticker.Draw(dc);
        painter.end();
        return device.Texts();
    }
    QMVCMsgWnd window;
};

} // namespace

// No rows are filled in: the turn passes between the two places whether or not there is anything
// to draw.
TEST_F(ScrollTicker, ScrollsARowInThreeSecondsThenPausesTwo)
{
    QMVScrolReport ticker({0, 0, 356, 30}, &window);
    ASSERT_TRUE(ticker.TimerRunning(QMVScrolReport::kScrollTimer));
    // The position moves one pixel every 100 ms, so 2900 ms gives 29. The next step reaches the
    // height of 30, which ends the turn: the index moves on, the position restarts at 1 and the
    // pause begins.
    qmv::Clock::advance(2900);
    EXPECT_EQ(ticker.m_nCurrentYPos, 29);
    EXPECT_EQ(ticker.m_nCurrentIndex, 0);
    qmv::Clock::advance(100);
    EXPECT_EQ(ticker.m_nCurrentIndex, 1);
    EXPECT_EQ(ticker.m_nCurrentYPos, 1);
    EXPECT_FALSE(ticker.TimerRunning(QMVScrolReport::kScrollTimer));
    EXPECT_TRUE(ticker.TimerRunning(QMVScrolReport::kPauseTimer));
    qmv::Clock::advance(1900);
    EXPECT_EQ(ticker.m_nCurrentYPos, 1);
    // The pause ends 100 ms into this advance, and the other 100 ms give one scroll step, from 1
    // to 2.
    qmv::Clock::advance(200);
    EXPECT_TRUE(ticker.TimerRunning(QMVScrolReport::kScrollTimer));
    EXPECT_EQ(ticker.m_nCurrentYPos, 2);
    // After the second row the first comes round again.
    qmv::Clock::advance(2900);
    EXPECT_EQ(ticker.m_nCurrentIndex, 0);
}

TEST_F(ScrollTicker, DrawsOnlyQuotedRowsInTheirTurn)
{
    QMVScrolReport ticker({0, 0, 356, 30}, &window);
    // Without rows only the background is drawn.
    EXPECT_TRUE(Drawn(ticker).isEmpty());
    Fill(ticker, 3000, 3000);
    EXPECT_EQ(Drawn(ticker),
              (QStringList{"上证指数", "0.1", "0.2", "0.3", "0.4", "深证成指", "1.1", "1.2", "1.3", "1.4"}));
    // The current row is drawn first and the other follows it, so the texts still number ten.
    ticker.m_nCurrentIndex = 1;
    EXPECT_EQ(Drawn(ticker).first(), "深证成指");
    EXPECT_EQ(Drawn(ticker).size(), 10);

    // An unquoted row takes no line; the second turn then draws nothing.
    Fill(ticker, 0, 3000);
    ticker.m_nCurrentIndex = 0;
    EXPECT_EQ(Drawn(ticker).first(), "深证成指");
    // The first row is quoted, yet nothing is drawn, because the turn belongs to the unquoted
    // second row.
    Fill(ticker, 3000, 0);
    ticker.m_nCurrentIndex = 1;
    EXPECT_TRUE(Drawn(ticker).isEmpty());

    // Row 0 is quoted and has its turn, so the missing fifth column alone keeps the ticker blank.
    ticker.m_nColCount = 4;
    ticker.m_nCurrentIndex = 0;
    EXPECT_TRUE(Drawn(ticker).isEmpty());
}

// Top and bottom are both 10, so there is no height to scroll through. The position stays at 0
// over ten steps' time while the timer keeps running.
TEST_F(ScrollTicker, AFlatRectangleDoesNotScroll)
{
    QMVScrolReport ticker({0, 10, 356, 10}, &window);
    qmv::Clock::advance(1000);
    EXPECT_EQ(ticker.m_nCurrentYPos, 0);
    EXPECT_TRUE(ticker.TimerRunning(QMVScrolReport::kScrollTimer));
}

TEST_F(ScrollTicker, LoadsTheTwoStocksOfItsBlock)
{
    QMVScrolReport ticker({0, 0, 356, 30}, &window);
    ticker.InitData();
    const QMVCReportBase& list = ticker.Report();
    EXPECT_EQ(list.m_strPageName, QStringLiteral("ScrollStock"));
    EXPECT_EQ(list.GetReportListCount(), 2);
    ASSERT_EQ(list.m_ayBlockList.size(), 2u);
    // Drawing needs these five columns, so loading has to set them.
    EXPECT_EQ(ticker.m_nColCount, 5);
}

TEST_F(ScrollTicker, OnAPaleGroundThePaleColoursReadDark)
{
    QMVScrolReport ticker({0, 0, 356, 30}, &window);
    struct Case
    {
        int32_t ground, colour, shown;
    };
    for (const Case c : {
             Case{0x40220F, 0xFFFF00, 0xFFFF00}, // the dark bar keeps the list's colours
             Case{0x40220F, 0xFF0000, 0xFF0000}, Case{0xF3EEE6, 0xFFFF00, 0x303030}, // a yellow volume on the pale bar
             Case{0xF3EEE6, 0xFFFFFF, 0x303030}, Case{0xF3EEE6, 0xFF0000, 0xFF0000}, // a rise stays red
         })
    {
        // The ground is set before each lookup because Legible judges a colour against it: yellow
        // is kept on the dark bar and becomes 0x303030 on the pale one.
        ticker.SetBackgroundColor(c.ground);
        EXPECT_EQ(ticker.Legible(c.colour), c.shown) << std::hex << c.ground << " " << c.colour;
    }
}
