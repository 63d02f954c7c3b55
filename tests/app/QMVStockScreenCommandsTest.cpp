// The dispatcher's stock-screen commands: which screen each opens, reuses or
// closes, and the history pop-up over the screen on top.
#include "app/QMVUIBaseMessage.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVStockRecords.h"
#include "platform/Navigation.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVHistoryTrendViewController.h"
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"
#include "screens/stock/QMVUIStockDisplayNewViewController.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIGlobals.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace
{

// Fills in the type and the code alone; the braces leave the rest zero.
StockUserInfo Stock(uint16_t type, const char* code)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = type;
    SetCodeText(stock.m_ciStockCode, code);
    return stock;
}

// A navigation stack with one plain screen at its root, and a new configuration. A count of 1
// therefore means that nothing is open above the root, and 2 that one screen is.
class StockScreenCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nav = std::make_unique<qmv::NavigationController>(std::make_unique<QMVUIBaseIPadViewController>());
        // The global borrows the controller that m_nav owns. TearDown clears it before m_nav is
        // reset, so that it does not point to a destroyed controller.
        g_navigationController = m_nav.get();
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    }
    void TearDown() override
    {
        g_ayRecentBrowse.clear();
        g_navigationController = nullptr;
        g_pCurrentShowVC = nullptr;
        m_nav.reset();
        g_pSystermConfig.reset();
        // Objects given to deleteLater() are destroyed when their deferred-delete events are
        // handled. No event loop runs here, so the events are delivered by hand and nothing is
        // left over for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Sends a command as the dispatcher gets it; a null stock goes as the number 0. Screens closed
    // by the command are destroyed before the call returns, so the checks see the settled stack.
    void Send(int number, const StockUserInfo* stock, uint32_t l = 0)
    {
        QMVUIBaseMessage::OnMsg(number, stock ? QMVMsgParam(stock) : QMVMsgParam(0u), l);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T* Top() const
    {
        // Null for a screen of another class, so the result serves as a check of the kind as well.
        return qobject_cast<T*>(m_nav->topScreen());
    }
    static QString CodeOf(const qmv::Screen* screen)
    {
        // A screen that carries no stock gives an empty string, which fails the comparison in the
        // test and follows no null pointer.
        const auto* titled = qobject_cast<const QMVUIBaseTitleVC*>(screen);
        return titled ? QString::fromLatin1(CodeText(titled->GetStock()->m_ciStockCode).data()) : QString();
    }

    std::unique_ptr<qmv::NavigationController> m_nav;
    const StockUserInfo m_share = Stock(0x1101, "600000");
    const StockUserInfo m_other = Stock(0x1201, "000001");
};

} // namespace

TEST_F(StockScreenCommands, TheStockScreenIsPushedOnceAndTakesLaterStocks)
{
    Send(QMVFunc::StockDisplay, nullptr, 1);
    EXPECT_EQ(m_nav->count(), 1) << "nothing without a stock";
    // The last parameter picks the chart: 1 shows the K line, and the 2 sent further down turns it
    // off on the same screen.
    Send(QMVFunc::StockDisplay, &m_share, 1);
    ASSERT_TRUE(Top<QMVUIStockDisplayNewViewController>());
    EXPECT_TRUE(Top<QMVUIStockDisplayNewViewController>()->showKLine);
    EXPECT_EQ(CodeOf(m_nav->topScreen()), QStringLiteral("600000"));
    Send(QMVFunc::StockDisplay, &m_other, 2);
    EXPECT_EQ(m_nav->count(), 2) << "the screen on top is reused";
    EXPECT_FALSE(Top<QMVUIStockDisplayNewViewController>()->showKLine);
    EXPECT_EQ(CodeOf(m_nav->topScreen()), QStringLiteral("000001"));
}

TEST_F(StockScreenCommands, EachChartCommandPushesAPagingScreenWhichTheStockScreenCommandCloses)
{
    for (int number : {QMVFunc::Tech, QMVFunc::Trend, QMVFunc::StockScreen})
    {
        // Each pass starts from the root alone: the command without a stock leaves it so, the one
        // with a stock pushes a screen, and StockDisplay takes that screen off again for the next
        // number.
        Send(number, nullptr);
        EXPECT_EQ(m_nav->count(), 1) << number;
        Send(number, &m_share);
        ASSERT_TRUE(Top<QMVUIScrollerStockInfoViewControl>()) << number;
        EXPECT_EQ(CodeOf(m_nav->topScreen()), QStringLiteral("600000"));
        Send(QMVFunc::StockDisplay, &m_share, 1);
        EXPECT_EQ(m_nav->count(), 1) << "3470 on the paging screen goes back";
    }
}

TEST_F(StockScreenCommands, AChosenStockGoesToTheChartScreenOnTop)
{
    // Pushed by hand, because the command under test opens nothing here: it hands the stock to the
    // chart screen already on top, and on to the view inside it.
    m_nav->push(std::make_unique<QMVUIStockFenShiViewController>(), false);
    Send(QMVFunc::ChosenStock, &m_other);
    auto* trend = Top<QMVUIStockFenShiViewController>();
    ASSERT_TRUE(trend);
    EXPECT_EQ(CodeOf(trend), QStringLiteral("000001"));
    ASSERT_TRUE(trend->HQView());
    EXPECT_EQ(QString::fromLatin1(CodeText(trend->HQView()->GetStock()->m_ciStockCode).data()),
              QStringLiteral("000001"));
    EXPECT_EQ(trend->title(), QStringLiteral("  000001"));

    // Paging to the next chart screen: the one on top goes, the next comes.
    Send(QMVFunc::ScrollNext, &m_other);
    // Still 2, the root and one chart screen: the new screen replaces the old one and is not
    // stacked on it.
    EXPECT_EQ(m_nav->count(), 2);
    EXPECT_TRUE(Top<QMVUIScrollerStockInfoViewControl>());
    // The paging screen is now on top, and the same command must leave it there.
    Send(QMVFunc::ScrollNext, &m_other);
    EXPECT_TRUE(Top<QMVUIScrollerStockInfoViewControl>()) << "not from a screen of another kind";
}

TEST_F(StockScreenCommands, APastDayOpensOneHistoryPopUpOverTheScreenOnTop)
{
    auto* top = qobject_cast<QMVUIBaseIPadViewController*>(m_nav->topScreen());
    top->view()->resize(1024, 675);
    // The stock and the day are good here, so the missing pop-up is due to the switch in the
    // configuration, which is still at its default.
    Send(QMVFunc::HisTrend, &m_share, 20261209);
    EXPECT_FALSE(top->PopoverContent()) << "not while the history chart is not offered";

    g_pSystermConfig->m_bSupportHisTrend = 1;
    // With the switch on, the stock alone is missing, so each refusal is tried by itself.
    Send(QMVFunc::HisTrend, nullptr, 20261209);
    EXPECT_FALSE(top->PopoverContent());
    Send(QMVFunc::HisTrend, &m_share, 20261209);
    // The pop-up is a navigation controller of its own, with the history screen at its root.
    auto* stack = qobject_cast<QMVUIBaseNavController*>(top->PopoverContent());
    ASSERT_TRUE(stack);
    auto* history = qobject_cast<QMVHistoryTrendViewController*>(stack->rootScreen());
    ASSERT_TRUE(history && history->Chart() && history->Chart()->GetMsgWnd());
    EXPECT_TRUE(history->m_bHaveToolbar);
    // The day travels as a plain number in the last parameter and comes back unchanged in the
    // chart and in the title.
    EXPECT_EQ(history->Chart()->GetActiveDate(), 20261209);
    EXPECT_EQ(history->title(), QStringLiteral("20261209    600000"));

    // The history pointer taken above is used again below, which holds because the same pop-up
    // stays and just takes the new day.
    Send(QMVFunc::HisTrend, &m_share, 20261208);
    EXPECT_EQ(top->PopoverContent(), stack) << "the pop-up on show takes the day";
    EXPECT_EQ(history->Chart()->GetActiveDate(), 20261208);
}

TEST_F(StockScreenCommands, AStockOpenedOnAScreenOrChosenIsTheNewestRecentlyViewed)
{
    // The list is a global, so the sizes checked below count from a known start.
    g_ayRecentBrowse.clear();
    Send(QMVFunc::StockDisplay, &m_share, 1);
    Send(QMVFunc::StockScreen, &m_other);
    ASSERT_EQ(g_ayRecentBrowse.size(), 2u);
    // The newest stands first. After the share and then the other stock the list is 000001,
    // 600000; choosing the share again turns it into 600000, 000001, still two entries.
    EXPECT_EQ(CodeText(g_ayRecentBrowse[0].m_ciStockCode), "000001");
    Send(QMVFunc::ChosenStock, &m_share);
    ASSERT_EQ(g_ayRecentBrowse.size(), 2u) << "a stock viewed again moves up, once";
    EXPECT_EQ(CodeText(g_ayRecentBrowse[0].m_ciStockCode), "600000");
    Send(QMVFunc::StockDisplay, nullptr, 1);
    EXPECT_EQ(g_ayRecentBrowse.size(), 2u) << "nothing without a stock";
}
