/*
 * Passes the name and object on to the shared notification center.
 */
#include "net/QMVNetNotify.h"

#include "platform/Notifications.h"

void QMVNetPost(const QString& name, const QString& object)
{
    qmv::NotificationCenter::instance().post(name, object);
}
