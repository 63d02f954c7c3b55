/*
 * Checks how the server list picks, removes and stores addresses and ports, and when a host is
 * reached through the system proxy. Quote and trading addresses are separate selections from one
 * shared list, so a change to the list can move both. The tests use local lists, while the proxy
 * test changes the environment and global settings and puts them back at its end.
 */
#include "net/QMVServerList.h"

#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Http.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The first argument says which selection moves: 1 the quote address, 0 the trading address, 2
// both. From b the quote address goes to c, then wraps round to a.
TEST(QMVServerList, NextAddressWrapsAndSetsTheKind)
{
    QMVServerList list;
    list.m_ayAddList = {"a", "b", "c"};
    list.SetHQAddress("b");
    list.m_strJYAdd = "x"; // not offered
    EXPECT_TRUE(list.GetNextAddress(1, false));
    EXPECT_EQ(list.m_strHQAdd, "c");
    EXPECT_TRUE(list.GetNextAddress(1, false));
    EXPECT_EQ(list.m_strHQAdd, "a");
    EXPECT_EQ(list.m_strJYAdd, "x") << "kind 1 leaves the trading address";
    EXPECT_TRUE(list.GetNextAddress(0, false));
    EXPECT_EQ(list.m_strJYAdd, "a") << "an address not listed starts from the first";
    EXPECT_EQ(list.m_strPrevJYAdd, "x");
    // Whatever the two addresses were before, kind 2 leaves them equal.
    EXPECT_TRUE(list.GetNextAddress(2, true));
    EXPECT_EQ(list.m_strJYAdd, list.m_strHQAdd);
    // With nothing to choose from, the call reports false.
    QMVServerList empty;
    EXPECT_FALSE(empty.GetNextAddress(0, false));
}

// Removing a current server makes both selections fall to the one that is left, unless the list is
// forced. Ports are stricter: the current quote port cannot be removed at all.
TEST(QMVServerList, RemovalRules)
{
    QMVServerList list;
    list.SetHQAddress("a");
    list.SetJYAddress("a");
    list.AddAddress("b");
    // Port 0 is not taken as a port; the quote port becomes 8001, which the check below relies on.
    list.SetHQPort(0);
    list.SetJYPort(9000);
    list.AddPort(9100);
    EXPECT_EQ(list.m_nHQPort, 8001);
    list.setM_bForce(true);
    EXPECT_FALSE(list.RemoveAddress("a")) << "a fixed current server stays";
    list.setM_bForce(false);
    EXPECT_TRUE(list.RemoveAddress("a"));
    EXPECT_EQ(list.m_strHQAdd, "b");
    EXPECT_EQ(list.m_strJYAdd, "b");
    EXPECT_FALSE(list.RemoveAddress(""));
    EXPECT_FALSE(list.RemoveAddress("zz"));
    EXPECT_FALSE(list.RemovePort(8001)) << "the current quote port stays";
    EXPECT_FALSE(list.RemovePort(0));
    EXPECT_TRUE(list.RemovePort(9100));
    EXPECT_FALSE(list.m_ayUserPortList.contains("9100"));
}

// Writes with true and reads with false, into a second object, so nothing in memory can stand in
// for the file.
TEST(QMVServerList, SavesAndLoadsItsPropertyList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(dir.path()));
    QMVServerList saved;
    saved.SetHQAddress("10.0.0.1");
    saved.SetJYAddress("10.0.0.2");
    saved.SetJYPort(7000);
    saved.setM_bForce(true);
    saved.AddAddress("10.0.0.3");
    ASSERT_TRUE(saved.SaveAndLoadServerList(true));
    QMVServerList loaded;
    loaded.SaveAndLoadServerList(false);
    EXPECT_EQ(loaded.m_strHQAdd, "10.0.0.1");
    EXPECT_EQ(loaded.m_strJYAdd, "10.0.0.2");
    EXPECT_EQ(loaded.m_nJYPort, 7000);
    EXPECT_TRUE(loaded.m_bForce);
    EXPECT_EQ(loaded.m_ayAddList, saved.m_ayAddList);
    // The user's own list holds just the address given to AddAddress, not the two that were set as
    // current.
    EXPECT_EQ(loaded.m_ayUserAddList, QStringList{"10.0.0.3"});
}

// A host goes through the proxy only while g_bUseWap is set and no exception covers it.
TEST(QMVProxyChoice, SystemProxyWhileTunnellingExceptItsExceptions)
{
    const QByteArray saved = qgetenv("no_proxy");
    // An entry with a leading dot covers names that end in it: a.inner.example matches,
    // inner.example.net does not.
    qputenv("no_proxy", "quotes.example, .inner.example");
    qmv::SystemProxy::setOverride(qmv::ProxySetting{"10.1.1.1", 3128});
    g_bUseWap = true;
    const struct
    {
        const char* host;
        bool tunnelled;
    } cases[] = {{"trade.example", true}, {"quotes.example", false}, {"a.inner.example", false},
                 {"127.0.0.1", false},    {"localhost", false},      {"inner.example.net", true}};
    for (const auto& c : cases)
    {
        const QNetworkProxy proxy = QMVCCommDataManager::ProxyFor(c.host, 8001);
        // Compares two truth values, so a wrong answer in either direction fails, and the host is
        // printed.
        EXPECT_EQ(proxy.type() == QNetworkProxy::HttpProxy, c.tunnelled) << c.host;
    }
    EXPECT_EQ(QMVCCommDataManager::ProxyFor("trade.example", 1).hostName(), "10.1.1.1");
    g_bUseWap = false;
    EXPECT_EQ(QMVCCommDataManager::ProxyFor("trade.example", 1).type(), QNetworkProxy::NoProxy);
    qmv::SystemProxy::reset();
    qputenv("no_proxy", saved);
}
