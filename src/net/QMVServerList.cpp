/*
 * Keeps the current server addresses and ports together with the lists they are chosen from. The
 * setters make a value current and add it to its list, and GetNextAddress moves the current
 * trading or quote address through that list. The whole state is written to and read from one
 * property list file. A single instance is created by initListServerConnect and reached through
 * g_pServerList; changes stay in memory until SaveAndLoadServerList(true) is called.
 */
#include "net/QMVServerList.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"

#include <QVariantMap>

#include <memory>

QMVServerList* g_pServerList = nullptr;

namespace
{
// Holds the ownership; g_pServerList only points at the same object and must not be deleted.
std::unique_ptr<QMVServerList>& Owned()
{
    static std::unique_ptr<QMVServerList> list;
    return list;
}

// Appends at the end and so keeps the order of the list, which the rotation in GetNextAddress
// follows.
void AddUnique(QStringList& list, const QString& value)
{
    if (!value.isEmpty() && !list.contains(value))
        list.append(value);
}
} // namespace

QMVServerList::QMVServerList()
    : m_random(std::mt19937::result_type(qmv::Clock::nowMs()))
{
}

void QMVServerList::initListServerConnect()
{
    // A repeated call keeps the existing object and any unsaved changes in it.
    if (g_pServerList)
        return;
    Owned() = std::make_unique<QMVServerList>();
    g_pServerList = Owned().get();
    g_pServerList->SaveAndLoadServerList(false);
}

void QMVServerList::releaseServerList()
{
    // The pointer is cleared before the object goes, so it does not point at a destroyed list.
    g_pServerList = nullptr;
    Owned().reset();
}

void QMVServerList::SetLocList(const QString& list)
{
    m_strLocList = list;
}

void QMVServerList::SetJYAddress(const QString& address)
{
    if (address.isEmpty())
        return;
    if (!m_strJYAdd.isEmpty())
        m_strPrevJYAdd = m_strJYAdd;
    m_strJYAdd = address;
    AddUnique(m_ayAddList, address);
}

void QMVServerList::SetHQAddress(const QString& address)
{
    if (address.isEmpty())
        return;
    m_strHQAdd = address;
    AddUnique(m_ayAddList, address);
}

void QMVServerList::SetRZAddress(const QString& address)
{
    if (address.isEmpty())
        return;
    m_strRZAdd = address;
    AddUnique(m_ayAddList, address);
}

void QMVServerList::SetJYPort(int port)
{
    // A port of 0 becomes 7778, and the list then receives "7778", not "0".
    m_nJYPort = port < 1 ? 7778 : port;
    AddUnique(m_ayPortList, QString::number(m_nJYPort));
}

void QMVServerList::SetHQPort(int port)
{
    m_nHQPort = port < 1 ? 8001 : port;
    AddUnique(m_ayPortList, QString::number(m_nHQPort));
}

void QMVServerList::SetRZPort(int port)
{
    m_nRZPort = port < 1 ? 7778 : port;
    AddUnique(m_ayPortList, QString::number(m_nRZPort));
}

bool QMVServerList::GetNextAddress(int kind, bool bRand)
{
    if (m_ayAddList.isEmpty())
        return false;
    qsizetype index = 0;
    // Both ends of the distribution are included, hence size - 1. The draw may hit the address
    // already in use.
    if (bRand)
        index = qsizetype(std::uniform_int_distribution<qsizetype>(0, m_ayAddList.size() - 1)(m_random));
    else
    {
        // Any kind other than 0 rotates from the quote address, also when both addresses are to
        // change.
        const QString& current = kind == 0 ? m_strJYAdd : m_strHQAdd;
        const qsizetype at = m_ayAddList.indexOf(current);
        // With three entries and the last one current, (2 + 1) % 3 gives 0, the first entry. An
        // address not in the list gives -1 and also starts at 0.
        index = at < 0 ? 0 : (at + 1) % m_ayAddList.size();
    }
    const QString next = m_ayAddList.at(index);
    // A kind of 2 passes this test and the one below, so trading and quotes get the same entry.
    if (kind != 1)
    {
        if (!m_strJYAdd.isEmpty())
            m_strPrevJYAdd = m_strJYAdd;
        m_strJYAdd = next;
    }
    if (kind != 0)
        m_strHQAdd = next;
    return true;
}

void QMVServerList::AddAddress(const QString& address)
{
    // The address goes into the failover list and also into the list of entries added by hand;
    // RemoveAddress takes it out of both.
    AddUnique(m_ayAddList, address);
    AddUnique(m_ayUserAddList, address);
}

bool QMVServerList::RemoveAddress(const QString& address)
{
    if (address.isEmpty() || !m_ayAddList.contains(address))
        return false;
    const bool isJY = address == m_strJYAdd;
    const bool isHQ = address == m_strHQAdd;
    // While m_bForce is set, an address in use for trading or quotes cannot be removed.
    if (m_bForce && (isJY || isHQ))
        return false;
    // Removed before a replacement is drawn, so the draw cannot return the same address.
    m_ayAddList.removeAll(address);
    m_ayUserAddList.removeAll(address);
    // An address used for both is replaced by one draw, which keeps the two equal; two separate
    // draws could differ.
    if (isJY && isHQ)
        GetNextAddress(2, true);
    else if (isJY)
        GetNextAddress(0, true);
    else if (isHQ)
        GetNextAddress(1, true);
    return true;
}

void QMVServerList::AddPort(int port)
{
    if (port < 1)
        return;
    AddUnique(m_ayPortList, QString::number(port));
    AddUnique(m_ayUserPortList, QString::number(port));
}

bool QMVServerList::RemovePort(int port)
{
    const QString text = QString::number(port);
    // The ports now in use for trading and quotes stay in the list.
    if (port < 1 || port == m_nHQPort || port == m_nJYPort || !m_ayPortList.contains(text))
        return false;
    m_ayPortList.removeAll(text);
    m_ayUserPortList.removeAll(text);
    return true;
}

bool QMVServerList::SaveAndLoadServerList(bool save)
{
    if (save)
    {
        QVariantMap map;
        map["JY_ADD"] = m_strJYAdd;
        map["HQ_ADD"] = m_strHQAdd;
        map["RZ_ADD"] = m_strRZAdd;
        // Ports are stored as text, which is the form the loader below parses. The previous
        // trading address is not saved.
        map["JY_PORT"] = QString::number(m_nJYPort);
        map["HQ_PORT"] = QString::number(m_nHQPort);
        map["RZ_PORT"] = QString::number(m_nRZPort);
        map["SET_FORCE"] = m_bForce ? "1" : "0";
        map["LOC_LIST"] = m_strLocList;
        map["SERVER_LIST"] = m_strServerList;
        map["ADD_LIST"] = m_ayAddList;
        map["PORT_LIST"] = m_ayPortList;
        map["USERADD_LIST"] = m_ayUserAddList;
        map["USERPORT_LIST"] = m_ayUserPortList;
        return QMVCMacFilePath::writeApplicationData(map, kFileName);
    }
    const QVariantMap map = QMVCMacFilePath::readApplicationData(kFileName);
    // With nothing to read, the members keep their present values and the load still counts as a
    // success.
    if (map.isEmpty())
        return true;
    m_strJYAdd = map.value("JY_ADD").toString();
    m_strHQAdd = map.value("HQ_ADD").toString();
    m_strRZAdd = map.value("RZ_ADD").toString();
    const auto port = [&map](const char* key, int fallback)
    {
        bool ok = false;
        const int value = map.value(key).toString().toInt(&ok);
        // Accepts 1 to 65535. A missing key, "abc" or "70000" gives the fallback.
        return ok && value > 0 && value < 65536 ? value : fallback;
    };
    m_nJYPort = port("JY_PORT", 7778);
    m_nHQPort = port("HQ_PORT", 8001);
    m_nRZPort = port("RZ_PORT", 7778);
    m_bForce = map.value("SET_FORCE").toString() == "1";
    m_strLocList = map.value("LOC_LIST").toString();
    m_strServerList = map.value("SERVER_LIST").toString();
    // The loaded lists replace those in memory, and a missing key leaves an empty list.
    m_ayAddList = map.value("ADD_LIST").toStringList();
    m_ayPortList = map.value("PORT_LIST").toStringList();
    m_ayUserAddList = map.value("USERADD_LIST").toStringList();
    m_ayUserPortList = map.value("USERPORT_LIST").toStringList();
    return true;
}

void QMVServerList::SetQmvServer(const QString& list)
{
    // Goes to the user defaults and not to the list file, so it needs no QMVServerList object.
    QMVNoteOwnSave(qmv::UserDefaults::setValue("qmvServer", list));
}

void QMVServerList::SetQmvJHServer(const QString& list)
{
    QMVNoteOwnSave(qmv::UserDefaults::setValue("qmvJHServer", list));
}

void QMVServerList::SetJHSysDate(int date)
{
    QMVNoteOwnSave(qmv::UserDefaults::setValue("qmvJHSysDate", date));
}
