#pragma once

#include <QString>

// Posts a named notification of the connection layer ("QMV_OnInitFinish",
// "QMV_OnJyChangeAdd") with a code text as its object.
void QMVNetPost(const QString& name, const QString& object);
