/*
 * Delivers named notifications to handlers within the process. Removal only marks an entry with id
 * 0, and compact() erases marked entries once no post is running, so a handler may add or remove
 * observers, or post again, without disturbing the walk.
 */
#include "platform/Notifications.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace qmv
{

NotificationCenter& NotificationCenter::instance()
{
    static NotificationCenter center;
    return center;
}

int NotificationCenter::addObserver(QObject* owner, const QString& name, Handler handler)
{
    if (!owner || !handler)
        return 0;
    // Ids start at 1, which leaves 0 free to mean both "not added" and "removed".
    const int id = m_nextId++;
    m_observers.push_back({id, name, owner, std::move(handler)});
    return id;
}

void NotificationCenter::removeObserver(int id)
{
    for (auto& observer : m_observers)
        if (observer.id == id)
            observer.id = 0;
    compact();
}

void NotificationCenter::removeObserver(const QObject* owner)
{
    for (auto& observer : m_observers)
        if (observer.owner == owner)
            observer.id = 0;
    compact();
}

void NotificationCenter::removeObserver(const QObject* owner, const QString& name)
{
    for (auto& observer : m_observers)
        if (observer.owner == owner && observer.name == name)
            observer.id = 0;
    compact();
}

bool NotificationCenter::hasObserver(const QObject* owner, const QString& name) const
{
    // Removed entries can still be in the list during a post, so the id is checked too.
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const Observer& observer)
                       { return observer.id != 0 && observer.owner == owner && observer.name == name; });
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo)
{
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification& notification)
{
    // Walk by index over the observers present now: handlers may add or remove.
    ++m_walking;
    // The count is fixed before the first call: with three observers, one added by a handler lands
    // at index 3 and is not reached.
    const std::size_t count = m_observers.size();
    for (std::size_t i = 0; i < count && i < m_observers.size(); ++i)
    {
        if (m_observers[i].id == 0 || m_observers[i].name != notification.name)
            continue;
        if (!m_observers[i].owner)
        {
            m_observers[i].id = 0;
            continue;
        }
        // A copy: the handler may remove itself, or add observers that move the vector.
        const Handler handler = m_observers[i].handler;
        handler(notification);
    }
    // In a nested post the depth is still above 0 here, so erasing waits for the outermost one.
    --m_walking;
    compact();
}

void NotificationCenter::postQueued(const Notification& notification)
{
    // The notification is captured by value and the observers are looked up at delivery, so one
    // added in the meantime is called too.
    QTimer::singleShot(0, QCoreApplication::instance(), [notification] { instance().post(notification); });
}

void NotificationCenter::compact()
{
    if (m_walking > 0)
        return;
    // Entries whose owner was deleted go here as well; until the next post or removal they merely
    // take up room.
    std::erase_if(m_observers, [](const Observer& observer) { return observer.id == 0 || !observer.owner; });
}

} // namespace qmv
