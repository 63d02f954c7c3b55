// The history and password pages of the trading tab against the simulated
// broker: the deals of a date range paged to the last record, a reversed
// range refused without a request, a password change after which only the
// new password logs in, and one of today's orders in the detail screen,
// withdrawn from there.
#include "TradeJourney.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Picker.h"
#include "screens/trade/QMVDayCommissionDetailViewController.h"
#include "screens/trade/QMVUIBaseSearchViewEx.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "screens/trade/QMVUIStockTradeChangePWView.h"
#include "screens/trade/QMVUITradeGridView.h"
#include "trade/QMVJYSearchComm.h"

#include <QToolButton>

class TradeHistoryJourney : public TradeJourney
{
protected:
    void SetUp() override
    {
        // A customer with a past of 24 trading days beside the demonstration
        // accounts.
        broker = DemoBroker(QStringLiteral("[30000001]\npassword=444444\nname=演示历史客户\nbranch=0001\n"
                                           "shanghai=A300000001\nshenzhen=0300000001\ncash=100000.00\n"
                                           "holdings=600010:0x1101:500:6.300\nhistory=24\n"));
        ASSERT_NO_FATAL_FAILURE(TradeJourney::SetUp());
    }
    std::vector<const sim::Received*> Requests(const char* action)
    {
        m_received = server.RequestsOf(sim::Link::Trade);
        std::vector<const sim::Received*> found;
        for (const sim::Received& r : m_received)
            if (r.Field("Action") == action)
                found.push_back(&r);
        return found;
    }
    // Every alert on show, newest first, each answered "确定".
    QStringList TakeAlerts()
    {
        QStringList texts;
        while (waitUntil([this] { return Alert() != nullptr; }, texts.isEmpty() ? 20000 : 1500))
        {
            QPointer<qmv::Alert> shown = Alert();
            texts << shown->message();
            // Off the centre, where the box before may have been answered: a
            // second click there would count as a double click.
            QAbstractButton* own = ButtonIn(shown, QStringLiteral("确定"));
            EXPECT_NE(own, nullptr);
            if (!own)
                break;
            // The busy overlay of a reload holds every touch back.
            EXPECT_TRUE(NotBusy());
            click(own, own->rect().center() + QPoint(own->width() / 4, 0));
            EXPECT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }));
        }
        return texts;
    }
    // Logs in on the login sheet on show, its account picked from its list
    // (the page under the sheet may show a "确定" of its own).
    void LogInOnSheet(const QString& account, const QString& password)
    {
        QMVLoginViewController* login = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (login = LoginSheet()) != nullptr && !login->pickerData.isEmpty(); }));
        const int row = int(login->pickerData.indexOf(account));
        ASSERT_GE(row, 0);
        click(login->btnSelectAccount.data());
        QMVCMyComboxView* picker = nullptr;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                picker = window().findChildren<QMVCMyComboxView*>().value(0);
                return picker && picker->m_baseSheet() && picker->m_PickerView() && picker->m_PickerView()->isVisible();
            }));
        picker->m_PickerView()->setSelectedRow(row);
        click(ButtonIn(picker->m_baseSheet(), QStringLiteral("确定")));
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyComboxView*>().isEmpty(); }));
        settle();
        login->tfPasswd->clear();
        typeText(login->tfPasswd.data(), password);
        click(login->btLogin.data());
    }
    std::vector<sim::Received> m_received;
};

TEST_F(TradeHistoryJourney, TheDealsOfTheDateRangeOverSeveralPages)
{
    OpenTradingAs(QStringLiteral("30000001"), QStringLiteral("444444"));
    Choose(QStringLiteral("历史成交"));
    QMVUISearchLSCJView* page = Loaded<QMVUISearchLSCJView>(3826);
    ASSERT_NE(page, nullptr);

    // The bar's range, 30 days ago to yesterday in the local calendar, is the
    // one asked for.
    const QDate today = QDate::currentDate();
    const int begin = DateNumber(today.addDays(-30));
    const int end = DateNumber(today.addDays(-1));
    EXPECT_EQ(page->dateView()->tfBegInput->text(), today.addDays(-30).toString(QStringLiteral("yyyy-MM-dd")));
    auto asked = Requests("115");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back()->Field("BeginDate"), std::to_string(begin));
    EXPECT_EQ(asked.back()->Field("EndDate"), std::to_string(end));

    int inRange = 0;
    int oldest = end;
    for (const sim::Deal& deal : broker.Deals())
        if (deal.date >= begin && deal.date <= end)
        {
            ++inRange;
            oldest = std::min(oldest, deal.date);
        }
    ASSERT_GT(inRange, 20) << "three pages of ten";
    EXPECT_EQ(page->m_ayScrollerData.size(), 10u);
    EXPECT_EQ(page->m_ayHeaderData.front(), QStringLiteral("成交时间"));
    EXPECT_EQ(page->m_nsTopLeftData, QStringLiteral("成交日期"));
    EXPECT_TRUE(reads(QStringLiteral("确定")));
    shot(QStringLiteral("trade-history"));

    // Page by page to the last record, and a reversed range refused.
    const QStringList lastDates = PageToTheEnd(page, "115", std::size_t(inRange));
    ASSERT_FALSE(lastDates.isEmpty());
    EXPECT_EQ(lastDates.back(), QString::number(oldest)) << "the oldest deal of the range is the last row";
    ExpectAReversedRangeRefused(page, "115");
}

TEST_F(TradeHistoryJourney, AfterAPasswordChangeOnlyTheNewPasswordLogsIn)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    Choose(QStringLiteral("修改密码"));
    QPointer<QMVUIStockTradeChangePWView> form;
    ASSERT_TRUE(waitUntil([&] { return (form = Page<QMVUIStockTradeChangePWView>()) != nullptr; }));
    EXPECT_TRUE(reads(QStringLiteral("修改密码")));
    EXPECT_EQ(form->tfPWType->m_lblPlaceHolder()->text(), QStringLiteral("交易密码"));

    // A missing password is refused before anything goes out.
    typeText(form->tfOldPW.data(), QStringLiteral("111111"));
    typeText(form->tfNewPW.data(), QStringLiteral("654321"));
    Tap(form.data(), QStringLiteral("确定"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("请输入确认密码！"));
    EXPECT_TRUE(Requests("112").empty());
    typeText(form->tfAgain.data(), QStringLiteral("654321"));
    EXPECT_EQ(form->tfAgain->echoMode(), QLineEdit::Password);
    shot(QStringLiteral("trade-password"));

    Tap(form.data(), QStringLiteral("确定"));
    // The broker's word, then the logout: the trade password changed, so
    // the customer logs in again, on the login sheet that comes up over it.
    auto shows = [this](const QString& text)
    {
        for (auto* alert : window().findChildren<qmv::Alert*>())
            if (alert->isVisible() && alert->message() == text)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return shows(QStringLiteral("密码已修改")) && !LoggedIn(); }));
    ASSERT_EQ(Requests("112").size(), 1u);
    EXPECT_EQ(broker.Find("10000001")->password, "654321");
    EXPECT_TRUE(!form || form->tfOldPW->text().isEmpty()) << "no password stays on show after the logout";

    // The old password is refused, the new one logs in. The two messages
    // stay in front of the login sheet that came up after them; they are
    // answered first.
    const QStringList answers = AnswerAlerts();
    EXPECT_TRUE(answers.contains(QStringLiteral("密码已修改"))) << answers.join('|').toStdString();
    if (!LoginSheet())
        TouchTab(QStringLiteral("股票交易"));
    LogInOnSheet(QStringLiteral("10000001"), QStringLiteral("111111"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("账号或密码错误"));
    EXPECT_FALSE(LoggedIn());
    QMVLoginViewController* login = LoginSheet();
    ASSERT_NE(login, nullptr);
    login->tfPasswd->clear();
    typeText(login->tfPasswd.data(), QStringLiteral("654321"));
    click(login->btLogin.data());
    ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr; }));
    ExpectNoSecretsOnDisk({QStringLiteral("111111"), QStringLiteral("654321")});
}

TEST_F(TradeHistoryJourney, AnOrderInTheDetailScreenIsWithdrawnOnce)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    // Two orders below the market, placed at the counter beside the client.
    const sim::Security* share = market.Find(0x1101, "600000");
    ASSERT_NE(share, nullptr);
    const std::string token = broker.Login("10000001", "111111").token;
    const std::int32_t bid = market.QuoteOf(*share).bid[4];
    const std::string price = sim::MilliText(std::int64_t(bid) * 1000 / market.MarketOf(*share).priceUnit - 100, 2);
    for (const char* volume : {"100", "200"})
        ASSERT_EQ(broker
                      .Answer({{"ACTION", "110"},
                               {"TOKEN", token},
                               {"DIRECTION", "B"},
                               {"STOCKCODE", "600000"},
                               {"WTACCOUNTTYPE", "1"},
                               {"PRICE", price},
                               {"VOLUME", volume}},
                              0, market)
                      .at("ERRORNO"),
                  "0");
    Choose(QStringLiteral("当日委托"));
    QMVUISearchDRWTView* orders = Loaded<QMVUISearchDRWTView>(3823);
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(orders->GridRows().size(), 2u);

    auto* detail = qmv::make<QMVDayCommissionDetailViewController>();
    for (const std::string& title : orders->Requester()->m_ayTitleData)
        detail->titileOfStock << QString::fromStdString(title);
    for (const std::string& cell : orders->GridRows().front())
        detail->DetailOfStock << QString::fromStdString(cell);
    detail->m_Delegate = orders;
    // The light scheme goes with the white rows of the new query style.
    detail->m_nDrawFormat = g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle ? 1 : 0;
    detail->setTitle(QStringLiteral("委托详情"));
    ASSERT_TRUE(g_navigationController);
    QPointer<QMVDayCommissionDetailViewController> shown(detail);
    g_navigationController->push(std::unique_ptr<qmv::Screen>(detail), false);
    ASSERT_TRUE(waitUntil([&] { return shown && shown->isVisible(); }));
    EXPECT_TRUE(reads(QStringLiteral("上一条")));
    const QString contact = detail->subArray.value(int(detail->titileOfStock.indexOf(QStringLiteral("合同号"))));
    EXPECT_FALSE(contact.isEmpty());
    shot(QStringLiteral("order-detail"));

    detail->Operator();
    ASSERT_TRUE(waitUntil([this] { return Alert() != nullptr; }));
    EXPECT_EQ(Alert()->message(), QStringLiteral("您确定对所选委托进行撤单处理吗？"));
    Tap(Alert(), QStringLiteral("确定"));
    const QStringList answers = TakeAlerts();
    EXPECT_EQ(answers.size(), 1) << "the answer is shown once: " << answers.join('|').toStdString() << " "
                                 << answers.join('|').toStdString();
    ASSERT_TRUE(waitUntil([&] { return !shown; })) << "the answer closes the screen";
    EXPECT_EQ(Requests("BATCHWITHDRAW").size(), 1u);
    const auto withdrawn =
        std::count_if(broker.Orders().begin(), broker.Orders().end(), [](const sim::Order& o) { return o.withdrawn; });
    EXPECT_EQ(withdrawn, 1);
}
