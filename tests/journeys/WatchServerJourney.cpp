// The watch list kept on the trading server and the choice of servers,
// against the simulator: the watch-list editor sends each addition and
// deletion to the server once, and another data folder gets the same list
// at its first login; the server settings move the client to a second
// simulator, which ends every trading login, and back from a server that
// cannot be reached.
#include "TradeJourney.h"
#include "app/QMVUIBaseMessage.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/search/QMVFundQueryViewController.h"
#include "screens/search/QMVStockQueryViewController.h"
#include "screens/settings/QMVServerSettingViewController.h"
#include "screens/settings/QMVUIEditUserStockViewController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/widgets/QMVUIBaseSwitch.h"

#include <QApplication>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>

namespace
{
std::string CodeOf(const StockUserInfo& stock)
{
    return std::string(CodeText(stock.m_ciStockCode));
}
} // namespace

// Each check sets the client's own list against the simulator's account and request log, so a
// change has to show at both ends. The helpers that work in the editor need it on show first,
// because they use what Editor() returns without asking for null.
class WatchServerJourney : public TradeJourney
{
protected:
    // Counts over everything the trading link has logged so far, so callers compare running
    // totals. After one addition and one deletion, action "45" stands at 2 and has to stay there.
    long Received(const sim::Server& from, const char* action) const
    {
        const auto received = from.RequestsOf(sim::Link::Trade);
        return std::count_if(received.begin(), received.end(),
                             [action](const sim::Received& r) { return r.Field("Action") == action; });
    }
    // The codes of the account's list 0 as the simulator holds them, read straight from the broker
    // and not through the client. An unknown account and one without that list both give an empty
    // vector.
    std::vector<std::string> ServerList(const char* account) const
    {
        std::vector<std::string> codes;
        if (const sim::Account* a = broker.Find(account))
            if (auto it = a->watchLists.find(0); it != a->watchLists.end())
                for (const auto& entry : it->second)
                    codes.push_back(entry.second);
        return codes;
    }
    // Keeps order and duplicates, so comparing two results with == also compares the order of the
    // rows.
    static std::vector<std::string> Codes(const std::vector<StockUserInfo>& list)
    {
        std::vector<std::string> codes;
        codes.reserve(list.size());
        for (const auto& stock : list)
            codes.push_back(CodeOf(stock));
        return codes;
    }
    // Null unless the editor is the top screen, loaded and visible. The same call therefore serves
    // to wait for the editor to open and, by waiting for null, for it to close.
    QMVUIEditUserStockViewController* Editor()
    {
        auto* editor = g_navigationController
                           ? qobject_cast<QMVUIEditUserStockViewController*>(g_navigationController->topScreen())
                           : nullptr;
        return editor && editor->isViewLoaded() && editor->view()->isVisible() ? editor : nullptr;
    }
    // The watch list's tab, whose list opens the editor.
    void OpenEditor()
    {
        TouchTab(QStringLiteral("我的自选"));
        ASSERT_TRUE(NotBusy());
        settle();
        // The editor is asked for by its function number, the way a menu entry would reach it,
        // once the list's tab has settled.
        QMVUIBaseMessage::OnMsg(QMVFunc::EditUserStock, 0u, 0u);
        ASSERT_TRUE(waitUntil([this] { return Editor() != nullptr; }));
        settle();
    }
    // Adds the first stock the search lists for the digits that is not in
    // the editor yet; its code.
    std::string AddThroughSearch(const QString& digits)
    {
        QMVUIEditUserStockViewController* editor = Editor();
        click(editor->addButton());
        // The search screen can go away while the test waits. The QPointer then turns null, the
        // waits below end early, and the empty string returned is what the caller asserts against.
        QPointer<QMVStockQueryViewController> query;
        EXPECT_TRUE(
            waitUntil([&] { return (query = qobject_cast<QMVStockQueryViewController*>(editor->PopoverContent())); }));
        if (!query)
            return {};
        for (QChar digit : digits)
            typeKey(Qt::Key_0 + digit.digitValue());
        // Each digit empties the rows and searches again; only the answer to
        // the newest search fills them.
        EXPECT_TRUE(
            waitUntil([&] { return !query || (query->Text() == digits && query->queriedData.size() > 1); }, 20000))
            << (query ? query->Text().toStdString() + " rows " + std::to_string(query->queriedData.size()) : "");
        if (!query)
            return {};
        // Skips the rows the editor already lists, but stops at the last row at the latest, so the
        // index stays valid even if all of them are listed.
        const auto listed = Codes(editor->ayStockList());
        int row = 0;
        while (row + 1 < int(query->queriedData.size()) &&
               std::count(listed.begin(), listed.end(), query->queriedData[std::size_t(row)].first.toStdString()))
            ++row;
        // Read before Return is pressed, because nothing after that may count on the search screen
        // and its rows still being there.
        std::string code = query->queriedData[std::size_t(row)].first.toStdString();
        // The first Down lands on row 0, so row + 1 presses are needed: with the first two rows
        // already listed, row is 2 and Down is pressed three times.
        for (int i = 0; i <= row; ++i)
            typeKey(Qt::Key_Down);
        typeKey(Qt::Key_Return);
        const QString asked = TakeAlert();
        EXPECT_TRUE(asked.startsWith(QStringLiteral("您确定添加自选股："))) << asked.toStdString();
        return code;
    }
    // Ends the run and starts the client again on a new data folder.
    void RestartIn(const QString& folder)
    {
        // The old run has to end before the folder changes, and the folder has to be set before
        // the new delegate starts, so that neither run works in the other's folder. The simulator
        // is left alone: its stored lists and request counts carry over into the new run.
        delegate.reset();
        settle();
        QMVCMacFilePath::SetDataFolder(folder);
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil([] { return g_pComm && g_pComm->IsReady(); }, 20000));
        settle();
    }
};

TEST_F(WatchServerJourney, EditorChangesReachTheServerOnceAndFollowTheAccountToAnotherDataFolder)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    // The login asked for the server's list, which is still empty.
    ASSERT_TRUE(waitUntil([this] { return Received(server, "59") == 1; }));
    OpenEditor();
    QMVUIEditUserStockViewController* editor = Editor();
    // The client starts with rows of its own, so the first row, deleted further down, is not the
    // one about to be added at the end.
    ASSERT_GE(editor->ayStockList().size(), 2u);
    EXPECT_TRUE(reads(QStringLiteral("修改完成")));
    EXPECT_TRUE(reads(QStringLiteral("添加自选")));

    // An addition through the search: one message, the row after the others.
    const std::string added = AddThroughSearch(QStringLiteral("6000"));
    ASSERT_FALSE(added.empty());
    // The server's list must equal the one added code although the editor already had at least two
    // rows: the addition is sent by itself, not the whole local list.
    ASSERT_TRUE(waitUntil([&] { return ServerList("10000001") == std::vector<std::string>{added}; }));
    EXPECT_EQ(CodeOf(editor->ayStockList().back()), added);

    // A deletion of the first row: one message, and the stored list loses it.
    const std::string deleted = CodeOf(editor->ayStockList().front());
    qmv::TableCell* first = editor->m_tvMenu()->cellAt({0, 0});
    ASSERT_TRUE(first);
    auto* remove = first->findChild<QAbstractButton*>(QStringLiteral("qmvDelete"));
    ASSERT_TRUE(remove && remove->isVisible());
    click(remove);
    // The addition and the deletion both go out as action "45", so the total of 2 is one message
    // for each.
    ASSERT_TRUE(waitUntil([this] { return Received(server, "45") == 2; }));
    EXPECT_EQ(Codes(editor->ayStockList()).front() == deleted, false);
    shot(QStringLiteral("watch-editor"));

    click(editor->saveButton());
    EXPECT_EQ(TakeAlert(), QStringLiteral("保存自选股成功！"));
    ASSERT_TRUE(waitUntil([this] { return Editor() == nullptr; }));
    settle();
    // Still 2 after saving: the changes went out as they were made, and the save button must not
    // send them again.
    EXPECT_EQ(Received(server, "45"), 2);
    std::vector<StockUserInfo> stored;
    QMVCMsgWnd::GetUserStock(0, &stored);
    const auto local = Codes(stored);
    EXPECT_EQ(std::count(local.begin(), local.end(), deleted), 0);
    EXPECT_EQ(local.back(), added);

    // Another data folder: after the login the watch list is the server's.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    RestartIn(other.path());
    TouchTab(QStringLiteral("股票交易"));
    AddAccount(QStringLiteral("10000001"), QStringLiteral("111111"));
    TouchTab(QStringLiteral("股票交易"));
    LogIn(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr; }));
    ASSERT_TRUE(waitUntil(
        [&]
        {
            // The stored list and the one in memory must both match the server's, in the same
            // order. Both are read afresh on each round, as the answer arrives some time after the
            // login.
            std::vector<StockUserInfo> list;
            QMVCMsgWnd::GetUserStock(0, &list);
            return Codes(list) == ServerList("10000001") && Codes(g_ayUserStock) == Codes(list);
        }));
    EXPECT_TRUE(QFile::exists(QMVCMacFilePath::GetFileName(0, QMVFilePathFlag::DataFolder).GetNsString() +
                              QStringLiteral("/UserStockCRC.dat")));
    // The count runs on from before the restart, so 2 shows that taking over the server's list
    // sent nothing back.
    EXPECT_EQ(Received(server, "45"), 2);
}

class ServerSettingJourney : public WatchServerJourney
{
protected:
    QMVServerSettingViewController* Settings()
    {
        auto* screen = g_navigationController
                           ? qobject_cast<QMVServerSettingViewController*>(g_navigationController->topScreen())
                           : nullptr;
        return screen && screen->isViewLoaded() && screen->view()->isVisible() ? screen : nullptr;
    }
    // The field already holds the old port, so it is selected and erased first; otherwise the new
    // digits would be typed onto the old ones.
    void Retype(QWidget* field, const QString& text)
    {
        click(field);
        key(field, Qt::Key_A, Qt::ControlModifier);
        key(field, Qt::Key_Backspace);
        typeText(field, text);
    }
    // Needs the settings screen on show. The alert only tells that reconnecting has begun, so
    // callers still have to wait for the connection itself.
    void Ok()
    {
        QToolButton* ok = nullptr;
        for (auto* button : Settings()->view()->findChildren<QToolButton*>())
            if (button->isVisible() && button->text() == QStringLiteral("确定"))
                ok = button;
        ASSERT_TRUE(ok);
        click(ok);
        EXPECT_EQ(TakeAlert(), QStringLiteral("正在重连服务器⋯⋯"));
    }
    // Being ready is not enough, since the client may still be on the server it is about to leave;
    // the port tells which one it is on.
    static bool QuoteOn(const sim::Server& to)
    {
        return g_pComm && g_pComm->IsReady() && g_pComm->Port() == to.QuotePort();
    }

    // Declared before the server that is built on it, because members are initialised in the order
    // of their declaration. The second simulator shares the market but has a broker of its own.
    sim::Broker secondBroker = DemoBroker();
    sim::Server second{market, secondBroker};
};

TEST_F(ServerSettingJourney, MovingToASecondSimulatorEndsEveryLoginAndAnUnreachableServerCanBeLeft)
{
    ASSERT_TRUE(second.Listen());
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    // Only one account really logs in. The other kinds are marked as logged in by hand, so that
    // the move has more than one login to end.
    QMVServerListDeal::SetTradeLogState(1, QMVTradeLoginKind::Futures | QMVTradeLoginKind::Other |
                                               QMVTradeLoginKind::Margin);
    TouchTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(NotBusy());
    settle();
    // The navigation controller takes ownership of the screen; the pointer s below is only
    // borrowed and is used for as long as the screen stays on the stack.
    g_navigationController->push(std::unique_ptr<qmv::Screen>(qmv::make<QMVServerSettingViewController>()), false);
    ASSERT_TRUE(waitUntil([this] { return Settings() != nullptr; }));
    settle();
    QMVServerSettingViewController* s = Settings();
    // Clicked only when the switch is off, as a click on one already on would turn it off. The
    // address fields can be typed into only once they are enabled.
    if (!s->DoUsed)
        click(s->Is_used.data());
    ASSERT_TRUE(waitUntil([&] { return s->DoUsed && s->m_jiaoyiIP->isEnabled(); }));
    EXPECT_EQ(s->m_jiaoyiDuanKou->text(), QString::number(server.TradePort()));
    Retype(s->m_jiaoyiDuanKou, QString::number(second.TradePort()));
    Retype(s->m_hangqingDuanKou, QString::number(second.QuotePort()));
    shot(QStringLiteral("settings-server"));

    Ok();
    ASSERT_TRUE(waitUntil([this] { return QuoteOn(second) && second.OpenConnections(sim::Link::Trade) > 0; }, 30000));
    for (int kind : {1, 4, 8, 16})
        EXPECT_FALSE(QMVServerListDeal::IsTradeLogin(kind)) << kind;
    // The old server's trading connections close in their own time, so this is waited for
    // separately from the arrival at the second one.
    EXPECT_TRUE(waitUntil([this] { return server.OpenConnections(sim::Link::Trade) == 0; }, 20000));
    EXPECT_TRUE(g_LoginAccountArray.empty());

    // A quote port nothing listens on, and back to the second simulator.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Listening makes the system pick a free port, and closing leaves a number that refuses
    // connections. It is read before close(), since a closed QTcpServer reports port 0.
    const quint16 unreachable = closed.serverPort();
    closed.close();
    Retype(s->m_hangqingDuanKou, QString::number(unreachable));
    Ok();
    // Waits for the connection to be lost first; otherwise the return below could be taken for the
    // connection that was there before.
    ASSERT_TRUE(waitUntil([] { return g_pComm && !g_pComm->IsReady(); }, 20000));
    ASSERT_TRUE(waitUntil([this] { return Settings() != nullptr; }));
    Retype(s->m_hangqingDuanKou, QString::number(second.QuotePort()));
    Ok();
    EXPECT_TRUE(waitUntil([this] { return QuoteOn(second); }, 30000));
    EXPECT_EQ(g_pServerList->m_nHQPort, second.QuotePort());
}

TEST_F(WatchServerJourney, TheFundDirectoryListsTheServersFundsByCompanyAndKind)
{
    TouchTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(NotBusy());
    settle();
    g_navigationController->push(std::unique_ptr<qmv::Screen>(qmv::make<QMVFundQueryViewController>()), false);
    QMVFundQueryViewController* fund = nullptr;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            fund = qobject_cast<QMVFundQueryViewController*>(g_navigationController->topScreen());
            return fund && fund->isViewLoaded() && fund->view()->isVisible();
        }));
    settle();
    QToolButton* update = nullptr;
    for (auto* button : fund->view()->findChildren<QToolButton*>())
        if (button->isVisible() && button->text() == QStringLiteral("更新"))
            update = button;
    ASSERT_TRUE(update);
    click(update);
    // More than two entries, because the picks below use row 0 for all companies and row 1 for the
    // first single one.
    ASSERT_TRUE(waitUntil([&] { return fund->m_ayCompany.size() > 2; }, 20000));
    // A company's funds of every kind, then the money funds of all companies.
    click(fund->m_btnFundGSMC.data());
    Pick(1);
    click(fund->m_btnFundMarket.data());
    Pick(0);
    ASSERT_TRUE(waitUntil([&] { return !fund->m_ayTableData.empty(); }));
    EXPECT_EQ(fund->m_txtFundGSMC->text(), fund->m_ayCompany[1]);
    EXPECT_EQ(fund->m_txtFundMarket->text(), QStringLiteral("所有基金"));
    click(fund->m_btnFundGSMC.data());
    Pick(0);
    click(fund->m_btnFundMarket.data());
    Pick(4);
    ASSERT_TRUE(waitUntil([&] { return fund->m_ayTableData.size() > 1; }));
    EXPECT_EQ(fund->m_txtFundMarket->text(), QStringLiteral("货币型基金"));
    // Each row has to carry the code type of the money funds, so no row of the earlier choice of
    // every kind may remain.
    for (const StockInitInfo& f : fund->m_ayTableData)
        EXPECT_EQ(f.m_ciStockCode.m_cCodeType, 0x4604);
    // Takes exactly six characters by length, without relying on a terminator after the code.
    EXPECT_TRUE(reads(QString::fromLatin1(CodeText(fund->m_ayTableData[0].m_ciStockCode).data(), 6)));
    shot(QStringLiteral("fund-directory"));
}
