// The watch list kept on the trading server, against the simulated broker
// over real sockets: each change reaches it once while the stock login is
// in force, and a download into a new data folder brings the same list,
// whose check text the first save writes.
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVServerListDeal.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/settings/QMVNSAutoLogin.h"
#include "trade/BrokerLink.h"
#include "ui/QMVUIGlobals.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tradetest;

namespace
{

// The delegate, its login object and two empty data folders, on top of the broker link. Tests
// change the list through the delegate and read it back from three places: the broker's account,
// the stored list 0 and g_ayUserStock.
class WatchListSync : public BrokerLink
{
protected:
    void SetUp() override
    {
        // The folder is set before BrokerLink::SetUp, so files which that step places through
        // QMVCMacFilePath land in the temporary folder.
        ASSERT_TRUE(m_first.isValid() && m_second.isValid());
        QMVCMacFilePath::SetDataFolder(m_first.path());
        BrokerLink::SetUp();
        // A failed ASSERT inside BrokerLink::SetUp returns from that function alone. Without this
        // check the set-up would go on with a half-made link.
        if (HasFatalFailure())
            return;
        delegate.autoLogin = std::make_unique<QMVNSAutoLogin>(&delegate);
        g_pCurrentShowVC = nullptr;
    }
    void TearDown() override
    {
        // The login object was built with a pointer to the delegate and works over the link, so it
        // goes before the base class takes the link down.
        delegate.autoLogin.reset();
        // This list is a global and would otherwise carry over into the next test of the process.
        g_ayUserStock.clear();
        BrokerLink::TearDown();
    }
    void LogIn()
    {
        SendLogin(&desk);
        // qWaitFor runs the event loop while it polls, so the socket traffic goes on during the
        // wait.
        ASSERT_TRUE(QTest::qWaitFor([] { return QMVServerListDeal::IsTradeLogin(1); }, 20000));
    }
    // Counts over the whole record of the trade link, so the result is a running total and not the
    // number since the last call.
    long Received(const char* action) const
    {
        const auto received = server.RequestsOf(sim::Link::Trade);
        return std::count_if(received.begin(), received.end(),
                             [action](const sim::Received& r) { return r.Field("Action") == action; });
    }
    StockUserInfo Stock(std::size_t index) const
    {
        const sim::Security& s = market.Securities()[index];
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = s.type;
        SetCodeText(stock.m_ciStockCode, s.code);
        return stock;
    }
    // Read straight from the broker's account, without a request. An unknown account or a missing
    // list 0 gives an empty vector, so a caller can poll size() before the first change has
    // arrived.
    std::vector<std::string> ServerList() const
    {
        std::vector<std::string> codes;
        if (const sim::Account* account = broker.Find("8001"))
            if (auto it = account->watchLists.find(0); it != account->watchLists.end())
                for (const auto& entry : it->second)
                    codes.push_back(entry.second);
        return codes;
    }
    static std::vector<std::string> Codes(const std::vector<StockUserInfo>& list)
    {
        std::vector<std::string> codes;
        for (const auto& stock : list)
            codes.emplace_back(CodeText(stock.m_ciStockCode));
        return codes;
    }
    // Goes through QMVCMsgWnd and not g_ayUserStock, so that a test can compare the stored list
    // with the one in memory.
    static std::vector<std::string> Local()
    {
        std::vector<StockUserInfo> list;
        QMVCMsgWnd::GetUserStock(0, &list);
        return Codes(list);
    }
    // The count is a total: 1 for the first download of a test, 2 for the second. The request
    // alone is not enough, since the server records it before the answer is back; the requester
    // must have stopped waiting too.
    bool Downloaded(long count)
    {
        return QTest::qWaitFor(
            [&] { return Received("59") == count && delegate.autoLogin->requester()->m_cWaitRecvData == 0; }, 20000);
    }

    QTemporaryDir m_first, m_second;
    VelmoAppDelegate delegate;
    Screen desk;
};

} // namespace

TEST_F(WatchListSync, EachChangeReachesTheServerOnceWhileLoggedIn)
{
    // Logged out, the server, which keeps the list of an account, hears nothing.
    const StockUserInfo a = Stock(10), b = Stock(20), c = Stock(30);
    // These two calls come before the login. The zero checked after it shows that they were
    // neither sent at once nor kept and sent later.
    delegate.AddDelStock(&a, 0, 1, 0);
    delegate.AddDelStock(nullptr, 0, 1, 0);
    LogIn();
    EXPECT_EQ(Received("45"), 0);

    delegate.AddDelStock(&a, 0, 1, 0);
    delegate.AddDelStock(&b, 0, 2, 0);
    delegate.AddDelStock(&c, 0, 3, 0);
    delegate.AddDelStock(&b, 1, 1, 0);
    // Both conditions are needed. The list already has two entries after a and b alone, so the
    // size would end the wait early; the fourth request marks the removal of b, which leaves a and
    // c.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerList().size() == 2 && Received("45") == 4; }, 20000));
    EXPECT_EQ(ServerList(), Codes({a, c}));
    const auto sent = server.RequestsOf(sim::Link::Trade);
    // Searched from the end because other requests may follow the last "45" on the link.
    const auto last =
        std::find_if(sent.rbegin(), sent.rend(), [](const sim::Received& r) { return r.Field("Action") == "45"; });
    ASSERT_NE(last, sent.rend());
    EXPECT_EQ(last->Field("Direction"), "1");
    EXPECT_EQ(last->Field("StockCode"), std::string(CodeText(b.m_ciStockCode)));
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(WatchListSync, ADownloadIntoANewDataFolderBringsTheSameListOnce)
{
    LogIn();
    const StockUserInfo a = Stock(10), b = Stock(20), c = Stock(30);
    for (const StockUserInfo* s : {&a, &b, &c})
        delegate.AddDelStock(s, 0, int(ServerList().size()) + 1, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerList().size() == 3; }, 20000));

    // Another data folder: no list and no check text yet.
    QMVCMacFilePath::SetDataFolder(m_second.path());
    // Asked for after the folder was switched, so the path lies in the second folder.
    const QString crc = QMVCMacFilePath::GetFileName(0, QMVFilePathFlag::DataFolder).GetNsString() +
                        QStringLiteral("/UserStockCRC.dat");
    ASSERT_FALSE(QFile::exists(crc));
    // Called directly, as after a login. The total of 1 expected next also shows that LogIn had
    // sent no "59" of its own.
    delegate.LoginSucc();
    ASSERT_TRUE(Downloaded(1));
    // The end of the requester's wait is not taken as proof that the list is stored, so the change
    // flag is waited for before comparing.
    ASSERT_TRUE(QTest::qWaitFor([] { return g_bIsUserStockChanged; }, 20000));
    EXPECT_EQ(Local(), ServerList());
    EXPECT_EQ(Codes(g_ayUserStock), ServerList());
    QFile file(crc);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the first save makes the check-text file";
    const QByteArray text = file.readAll();
    // Together the two checks demand some text before the closing bar: "abc|" passes, a lone "|"
    // does not.
    EXPECT_TRUE(text.endsWith('|'));
    EXPECT_FALSE(text.startsWith('|'));

    // Unchanged on the server: its answer holds no list, the local one stays.
    QMVCMsgWnd::SetUserStock(0, {a});
    delegate.LoginSucc();
    ASSERT_TRUE(Downloaded(2));
    // The last download asked, whatever else the link carried after it.
    const auto asked = server.RequestsOf(sim::Link::Trade);
    const auto download =
        std::find_if(asked.rbegin(), asked.rend(), [](const sim::Received& r) { return r.Field("Action") == "59"; });
    ASSERT_NE(download, asked.rend());
    // The saved text goes back without its closing bar: a file holding "abc|" is sent as "abc".
    EXPECT_EQ(download->Field("Volume"), text.chopped(1).toStdString());
    EXPECT_EQ(Local(), (std::vector<std::string>{std::string(CodeText(a.m_ciStockCode))}));
}
