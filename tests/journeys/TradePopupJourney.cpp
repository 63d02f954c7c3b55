// The order pop-up over the stock beside the quote list: a price tapped on
// the ladder before the trading login opens the login, and the pop-up once
// logged in; the stock's "卖出" opens the same pop-up at once.
#include "LeftMenuJourney.h"
#include "TradeJourney.h"
#include "platform/TableView.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportGridView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "screens/trade/QMVUIBaseBuySaleView.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QLabel>
#include <QLineEdit>

namespace
{
std::string Code(const StockUserInfo& stock)
{
    return std::string(stock.m_ciStockCode.m_cCode, strnlen(stock.m_ciStockCode.m_cCode, 6));
}
} // namespace

class TradePopupJourney : public WithLeftMenu<TradeJourney>
{
protected:
    QMVUIReportStockViewController* Screen() const
    {
        return qobject_cast<QMVUIReportStockViewController*>(g_pCurrentShowVC.data());
    }
    QMVUIReportGridView* Grid() const { return Screen() ? Screen()->m_pGridView() : nullptr; }
    // The busy overlay gone and no alert left standing: the news pane's
    // request meets the trading server without a login, whose refusal
    // stands as an alert over the screen.
    bool Idle()
    {
        for (int round = 0; round < 10; ++round)
        {
            if (!NotBusy())
                return false;
            settle();
            qmv::Alert* alert = Alert();
            if (!alert)
                return true;
            if (QAbstractButton* ok = ButtonIn(alert, QStringLiteral("确定")))
                click(ok);
        }
        return false;
    }
    // The Shanghai share of the list's row beside the list.
    StockUserInfo ShowShare(int row)
    {
        TouchTab(QStringLiteral("股票市场"));
        EXPECT_TRUE(waitUntil([this] { return Screen() && Screen()->title() == QStringLiteral("股票市场"); }));
        // The market groups come with the code tables.
        EXPECT_TRUE(waitUntil([this] { return ChooseMenu(QStringLiteral("上证A股")); }, 20000));
        EXPECT_TRUE(waitUntil(
            [this]
            {
                const auto& rows = Screen()->m_pStockList();
                return rows.size() > 5 && rows.front().m_ciStockCode.m_cCodeType == 0x1101 && Grid() &&
                       Grid()->m_ayNameData.size() > 5;
            },
            20000));
        EXPECT_TRUE(Idle());
        QMVUIHQINLeftView* names = Grid()->m_pINLeftView();
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
        const StockUserInfo chosen = Screen()->m_pStockList()[std::size_t(row)];
        EXPECT_TRUE(waitUntil([&] { return Screen()->GetStock() && Code(*Screen()->GetStock()) == Code(chosen); }));
        EXPECT_TRUE(Idle());
        return chosen;
    }
    QMVUIStockDisplayView* Stock() const { return Screen() ? Screen()->m_pStockView() : nullptr; }
    // The ask 1 price cell of the ladder beside the chart, in the pane's
    // points, once the pane has drawn it.
    QPoint AskOne()
    {
        QMVUIBaseHQView* ladder = Stock()->hqViewMaiMai.data();
        QPoint centre;
        waitUntil(
            [&]
            {
                QMVCMsgWnd* wnd = ladder ? ladder->GetMsgWnd() : nullptr;
                auto* panel = wnd ? dynamic_cast<QMVCNowAndTrace*>(wnd->GetNowAndTrace()) : nullptr;
                if (!panel)
                    return false;
                for (const ClickMaiMaiPrice& cell : panel->m_MaiMaiPrice())
                {
                    const QMVCVugRect rect = cell.m_rcPrice;
                    if (cell.m_cBuySell == 1 && rect.right > rect.left && cell.m_dPrice > 0)
                        centre = QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
                }
                return !centre.isNull();
            },
            20000);
        return centre;
    }
    // The order ticket of the pop-up on show, once its stock is answered.
    QMVUIBaseBuySaleView* PopupTicket(const StockUserInfo& stock)
    {
        QMVUIBaseBuySaleView* ticket = nullptr;
        const bool shown = waitUntil(
            [&]
            {
                ticket = nullptr;
                for (auto* form : window().findChildren<QMVUIBaseBuySaleView*>())
                    if (form->isVisible())
                        ticket = form;
                return ticket && ticket->codeField()->text() == QString::fromStdString(Code(stock)) &&
                       !ticket->nameLabel()->text().isEmpty() && ticket->Requester()->m_cWaitRecvData == 0;
            },
            20000);
        EXPECT_TRUE(shown);
        return shown ? ticket : nullptr;
    }
    QMVUIBasePopEmpytViewController* Popup() const
    {
        qmv::Screen* content = Screen() ? Screen()->PopoverContent() : nullptr;
        auto* stack = qobject_cast<qmv::NavigationController*>(content);
        return qobject_cast<QMVUIBasePopEmpytViewController*>(stack ? stack->rootScreen() : content);
    }
};

TEST_F(TradePopupJourney, ATappedPriceAndTheStocksButtonsOpenTheOrderPopup)
{
    // An account saved beforehand; nobody is logged in.
    TouchTab(QStringLiteral("股票交易"));
    AddAccount(QStringLiteral("10000001"), QStringLiteral("111111"));
    // The login comes back; the customer leaves it for now.
    Tap(LoginSheet()->view(), QStringLiteral("取消"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr; }));
    ASSERT_FALSE(LoggedIn());
    const StockUserInfo share = ShowShare(3);
    ASSERT_TRUE(Stock());
    EXPECT_TRUE(Stock()->pBtnBuy->isVisible() && Stock()->pBtnSell->isVisible()) << "a Shanghai share takes orders";

    // The ask price tapped: the login comes first, then the buying pop-up
    // for the stock on show.
    const QPoint ask = AskOne();
    ASSERT_FALSE(ask.isNull());
    doubleClick(Stock()->hqViewMaiMai.data(), ask);
    LogIn(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr; }));
    QMVUIBaseBuySaleView* ticket = PopupTicket(share);
    ASSERT_NE(ticket, nullptr);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->m_nPageID, 3803);
    EXPECT_EQ(Screen()->nFlag, QMVUIBaseHQViewController::kNoAction);
    EXPECT_EQ(ticket->accountField()->text(), QStringLiteral("A100000001"));
    EXPECT_FALSE(ticket->priceField()->text().isEmpty()) << "a buy starts at the best ask";
    typeText(ticket->countField(), QStringLiteral("100"));
    shot(QStringLiteral("trade-popup"));

    // The order goes from the pop-up as from the trading tab.
    Tap(ticket->toolbar(), QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([&] { return Alert() && Alert() == ticket->confirmation(); }));
    EXPECT_TRUE(Alert()->message().contains(QStringLiteral("确认买入股票?")));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("委托已受理")));
    ASSERT_EQ(broker.Orders().size(), 1u);
    EXPECT_EQ(broker.Orders()[0].code, Code(share));
    EXPECT_EQ(broker.Orders()[0].quantity, 100);

    // Logged in, the stock's "卖出" opens the selling pop-up at once.
    key(Stock(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return Popup() == nullptr; }));
    ASSERT_TRUE(Idle());
    click(Stock()->pBtnSell.data());
    ticket = PopupTicket(share);
    ASSERT_NE(ticket, nullptr);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->m_nPageID, 3804);
    EXPECT_EQ(Popup()->title(), QStringLiteral("卖出"));
    EXPECT_EQ(LoginSheet(), nullptr);
}
