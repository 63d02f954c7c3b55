#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace qmv
{

struct Notification
{
    QString name;
    QVariant object;      // what the notification is about: a code text, a sender, ...
    QVariantMap userInfo; // further values, by key
};

// Named notifications within the process. An observer belongs to an owner and
// is dropped when the owner goes; observers may be added or removed while a
// notification is being delivered (those removed get nothing more, those added
// are first called for the next post).
class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& instance();

    // Returns a positive id for removeObserver; 0 when owner or handler is missing.
    int addObserver(QObject* owner, const QString& name, Handler handler);
    void removeObserver(int id);
    void removeObserver(const QObject* owner);
    void removeObserver(const QObject* owner, const QString& name);
    bool hasObserver(const QObject* owner, const QString& name) const;

    // Delivers at once, in the order the observers were added.
    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});
    void post(const Notification& notification);
    // Delivers from the event loop, after the current event.
    void postQueued(const Notification& notification);

private:
    struct Observer
    {
        int id = 0;
        QString name;
        QPointer<QObject> owner;
        Handler handler;
    };
    void compact();

    std::vector<Observer> m_observers;
    int m_nextId = 1;
    int m_walking = 0; // depth of posts under way; entries are erased only at 0
};

} // namespace qmv
