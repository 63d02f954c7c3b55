#pragma once

#include "foundation/QMVStockRecords.h"

#include <QString>
#include <QVariantMap>

#include <vector>

namespace qmv
{
struct Notification;
}

// The long-lived objects of the process: made once, early in the run, and
// kept until it ends. Class operations only.
class QMVIPadAppObj
{
public:
    // Reads the channel file, the product settings and the display style,
    // loads the tab profile, makes the session table, the lists and the
    // server list with the connection objects, and starts the network
    // monitor. Runs once; later calls do nothing.
    static void InitData();
    // Makes every quote page and panel a quote window can hold, as InitData
    // does before the first screen.
    static void InstallPages();
    // Resets the trading-login state and makes the server list and the
    // connection objects without connecting.
    static void InitServerList();
    // Chooses the addresses and ports, connects the quote and trading
    // servers and makes the start-up data keeper, which loads what is stored.
    static void InitConnData();
    // "QMV_OnJyChangeAdd": a refused login logs out; a ready link with a
    // re-login pending sends the login again.
    static void OnChangeJyAddress(const qmv::Notification& notification);
    // "QMV_OnSendDeviceToken": the push token goes to the trading server once
    // both it and the end of start-up have come, and again at every later one.
    static void OnSendDeviceToken(const qmv::Notification& notification);
    // The older combined entry: InitData and, while no navigation exists,
    // InitConnData. True.
    static bool InitGlobalData();

    // The directory servers, separated by "&": the stored list when it is
    // not empty, else the product setting "qmvJHServer".
    static QString DirectoryServers();
    // Whether start-up is still under way (the token then waits).
    static bool IsStartupPending();

    // The end of the run, once its screens have gone; nothing before
    // InitData. The holder stops observing, the traffic total is kept, every
    // trading login is logged out and the report menu, the start-up data
    // keeper, the connections and the server list are released before the
    // global objects are cleaned up (QMVUIGlobalData). The process is then
    // as it started: InitData builds everything again.
    static void ReleaseData();
};

// Keyboard kind of the text fields: 1 or 2.
extern int g_keyType;
// The tip texts received after start-up. (The user's Level-2 rights are
// g_rights of the quote engine.)
extern QVariantMap g_tips;
// The system version is 4.0 or later; set once the main screen is built.
extern bool g_bIsIPhone4OS;

// The globals of the user interface.
class QMVUIGlobalData
{
public:
    // Empties the lists and releases the style, the account texts, the news
    // bar, the tab profile and the busy overlay.
    static void deleteQmvGlobalData();
};

// Keyboard setting 0 gives kind 1, setting 1 kind 2; any other leaves it.
void SetKeyboardType(int setting);
