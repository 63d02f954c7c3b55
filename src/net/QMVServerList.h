#pragma once

#include <QString>
#include <QStringList>

#include <random>

// The current quote, trading and margin addresses and ports, and the lists
// offered for failover, kept in "ipDkData.plist" in the data folder.
class QMVServerList
{
public:
    QMVServerList();

    // Creates g_pServerList when missing; it loads its saved lists at once.
    static void initListServerConnect();
    static void releaseServerList();

    void SetLocList(const QString& list);
    // A non-empty address becomes current (the previous trading address is
    // kept) and joins the address list when absent.
    void SetJYAddress(const QString& address);
    void SetHQAddress(const QString& address);
    void SetRZAddress(const QString& address);
    // A port below 1 becomes the default (7778 trading and margin, 8001
    // quotes); the port joins the port list when absent.
    void SetJYPort(int port);
    void SetHQPort(int port);
    void SetRZPort(int port);
    void setM_bForce(bool force) { m_bForce = force; }

    // kind 0 trading, 1 quotes, any other both: the entry after the current
    // address (the first when it is not listed), wrapping, or a random one;
    // false for an empty list.
    bool GetNextAddress(int kind, bool bRand);
    void AddAddress(const QString& address);
    bool RemoveAddress(const QString& address);
    void AddPort(int port);
    bool RemovePort(int port);

    // Saves (true) the lists, false when the file could not be written, or
    // loads them (true).
    bool SaveAndLoadServerList(bool save);

    // User defaults of the directory exchange.
    static void SetQmvServer(const QString& list);
    static void SetQmvJHServer(const QString& list);
    static void SetJHSysDate(int date);

    QString m_strJYAdd;
    QString m_strHQAdd;
    QString m_strRZAdd;
    QString m_strPrevJYAdd;
    int m_nJYPort = 7778;
    int m_nHQPort = 8001;
    int m_nRZPort = 7778;
    bool m_bForce = false;
    QString m_strLocList;
    QString m_strServerList;
    QStringList m_ayAddList;
    QStringList m_ayPortList;
    QStringList m_ayUserAddList;
    QStringList m_ayUserPortList;

    static constexpr const char* kFileName = "ipDkData.plist";

private:
    std::mt19937 m_random;
};

extern QMVServerList* g_pServerList;
