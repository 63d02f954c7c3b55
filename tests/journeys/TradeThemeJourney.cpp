// The trading forms in the theme of the display settings: the stock ticket of
// the buy and sell pages, the withdrawal list and a query, the margin
// ticket, the credit workspace after its login beside a stock or a futures
// one, the fund forms beside their grids and the futures order form, each
// saved as a picture in the dark and the white theme ("theme-dark-buy",
// "theme-white-buy" …).
#include "TradeJourney.h"
#include "foundation/QMVCHqDataBufferArray_Mek.h"
#include "screens/fund/QMVUIFundBaseOUTSearchView.h"
#include "screens/fund/QMVUIFundOpenAccountView.h"
#include "screens/fund/QMVUIFundPHTypeChangeView.h"
#include "screens/futures/QMVUIFuturesViews.h"
#include "screens/trade/QMVUISearchDRWTView.h"

#include <QDir>
#include <QLabel>

#include <functional>

namespace
{
// The ticket's quote button of the fifth bid.
constexpr int kBid5 = 7;
} // namespace

class TradeThemeJourney : public TradeJourney, public ::testing::WithParamInterface<bool>
{
protected:
    static bool White() { return GetParam(); }
    // The theme is set in the data folder's display settings before the
    // start; the credit and futures tabs come onto the bar.
    bool AdjustBundle(const QString& settingsFile) override
    {
        const QString folder = QMVCMacFilePath::DataRoot() + QStringLiteral("Setting");
        if (!QDir().mkpath(folder) || !MoveTabOntoBar(settingsFile, QStringLiteral("Margin")) ||
            !MoveTabOntoBar(settingsFile, QStringLiteral("Futures")))
            return false;
        QMVCHqDataBufferArray_Mek file;
        file.Init(folder + QStringLiteral("/SysParam.cfg"),
                  QMVCMacFilePath::BundleFile(QStringLiteral("SysParam.cfg")));
        return file.SetBackStyle(White() ? 1 : 0);
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TradeJourney::SetUp());
        ASSERT_EQ(g_nQMVBlackTitle, White() ? 2 : 1);
    }
    void Shot(const char* name)
    {
        ASSERT_TRUE(NotBusy());
        settle();
        shot(QStringLiteral("theme-%1-%2")
                 .arg(White() ? QStringLiteral("white") : QStringLiteral("dark"), QString::fromLatin1(name)));
    }
    // The ticket of the order page once the holding it was given is answered.
    QMVUIBaseBuySaleView* Ticket(int pageId)
    {
        QMVUIBaseSearchViewBS* page = Loaded<QMVUIBaseSearchViewBS>(pageId);
        if (!page)
            return nullptr;
        QMVUIBaseBuySaleView* ticket = page->m_pDateView();
        EXPECT_TRUE(waitUntil(
            [&]
            {
                return !ticket->nameLabel()->text().isEmpty() && ticket->Requester()->m_cWaitRecvData == 0 &&
                       ticket->Requester()->m_cSend == 0;
            },
            20000));
        return ticket;
    }
    // The ticket of the entry with a quantity typed in, saved as a picture.
    QMVUIBaseBuySaleView* ShowTicket(const char* entry, int pageId, const char* name)
    {
        Choose(QString::fromUtf8(entry));
        QMVUIBaseBuySaleView* ticket = Ticket(pageId);
        if (!ticket)
            return nullptr;
        typeText(ticket->countField(), QStringLiteral("100"));
        Shot(name);
        return ticket;
    }
    // The credit tab's login, beside the login in force, opens its first
    // entry under its own title; saved as a picture.
    void ShowCreditAfterItsLogin(const char* name)
    {
        const QString tab = QStringLiteral("融资融券");
        TouchTab(tab);
        AddAccount(QStringLiteral("20000001"), QStringLiteral("333333"), QStringLiteral("模拟营业部0002"));
        TouchTab(tab);
        LogIn(QStringLiteral("20000001"), QStringLiteral("333333"));
        ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy) && LoginSheet() == nullptr; }))
            << (Alert() ? Alert()->message().toStdString() : "no alert");
        EXPECT_EQ(WorkspaceTitle(), tab);
        Shot(name);
    }
};

TEST_P(TradeThemeJourney, TheStockTicketWithdrawalAndQueries)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    QMVUIBaseBuySaleView* ticket = ShowTicket("买入", 3803, "buy");
    ASSERT_NE(ticket, nullptr);
    // A buy under the market, which stays open for the withdrawal list.
    click(ticket->quoteButton(kBid5));
    Tap(ticket->toolbar(), QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([this] { return Alert() != nullptr; }));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("委托已受理")));
    ASSERT_NE(ShowTicket("卖出", 3804, "sell"), nullptr);
    Choose(QStringLiteral("撤单"));
    QMVUISearchWithdrawView* orders = Loaded<QMVUISearchWithdrawView>(3805);
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->m_ayScrollerData.size(), 1u);
    Shot("withdraw");
    Choose(QStringLiteral("查询资金"));
    ASSERT_NE(Loaded<QMVUIBaseSearchView>(3821), nullptr);
    Shot("funds");
}

TEST_P(TradeThemeJourney, TheMarginTicket)
{
    OpenTradingAs(QStringLiteral("20000001"), QStringLiteral("333333"), QStringLiteral("模拟营业部0002"));
    ASSERT_TRUE(waitUntil([this] { return Workspace()->GetMenuIDIndexByName(QStringLiteral("融资买入")) >= 0; }));
    EXPECT_NE(ShowTicket("融资买入", 4554, "margin-buy"), nullptr);
}

TEST_P(TradeThemeJourney, TheCreditWorkspaceAfterAStockLogin)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    ShowCreditAfterItsLogin("margin-after-stock");
}

TEST_P(TradeThemeJourney, TheCreditWorkspaceAfterAFuturesLogin)
{
    const QString tab = QStringLiteral("期货交易");
    TouchTab(tab);
    AddAccount(QStringLiteral("10000002"), QStringLiteral("222222"));
    TouchTab(tab);
    LogIn(QStringLiteral("10000002"), QStringLiteral("222222"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr && Workspace() != nullptr; }));
    ShowCreditAfterItsLogin("margin-after-futures");
}

TEST_P(TradeThemeJourney, TheFundFormsBesideTheirGrids)
{
    OpenFunds();
    // Each form once the first row of its grid and its lookups are in.
    const auto purchase = [](QMVUIBaseSearchView* page)
    { return !static_cast<QMVUIFundBaseOUTSearchView*>(page)->m_pDateView()->m_btfCanUse->text().isEmpty(); };
    const auto opening = [](QMVUIBaseSearchView* page)
    { return !static_cast<QMVUIFundOpenAccountView*>(page)->m_pDateView()->m_btfJJGSMC->text().isEmpty(); };
    const auto dividend = [](QMVUIBaseSearchView* page)
    { return !static_cast<QMVUIFundPHTypeChangeView*>(page)->m_pDateView()->m_nsGSDM.isEmpty(); };
    const struct
    {
        const char* entry;
        int page;
        const char* name;
        std::function<bool(QMVUIBaseSearchView*)> filled;
    } pages[] = {{"基金申购", 4002, "fund-purchase", purchase},
                 {"基金开户", 4013, "fund-open-account", opening},
                 {"分红方式设置", 4015, "fund-dividend", dividend}};
    for (const auto& page : pages)
    {
        ChooseFund(QString::fromUtf8(page.entry));
        QMVUIBaseSearchView* shown = Loaded<QMVUIBaseSearchView>(page.page);
        ASSERT_NE(shown, nullptr) << page.entry;
        ASSERT_TRUE(waitUntil([&] { return page.filled(shown); }, 20000)) << page.entry;
        Shot(page.name);
    }
}

TEST_P(TradeThemeJourney, TheFuturesOrderForm)
{
    const QString tab = QStringLiteral("期货交易");
    TouchTab(tab);
    AddAccount(QStringLiteral("10000002"), QStringLiteral("222222"));
    TouchTab(tab);
    LogIn(QStringLiteral("10000002"), QStringLiteral("222222"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr && Workspace() != nullptr; }));
    Choose(QStringLiteral("期货委托"));
    QMVUIFuturesBSView* page = Loaded<QMVUIFuturesBSView>(4204);
    ASSERT_NE(page, nullptr);
    typeText(page->m_pDateView()->tfHeYue, QStringLiteral("IF2701"));
    key(page->m_pDateView()->tfHeYue, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !page->m_pDateView()->getAccount.empty(); }));
    Shot("futures");
}

INSTANTIATE_TEST_SUITE_P(Themes, TradeThemeJourney, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& theme) { return theme.param ? "White" : "Dark"; });
