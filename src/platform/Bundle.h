#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qmv
{

// The files the client ships with: configuration ("config/NAME.ini"), artwork
// ("art/NAME.svg") and local pages ("html/NAME"). They are built in; a folder
// given at start (--bundle DIR) takes the place of any file it holds, which is
// how a firm sets its own servers and tabs.
class Bundle
{
public:
    // An empty folder removes the overlay.
    static void setOverlay(const QString& folder);
    static QString overlay();

    // The path to open for a relative name: the overlay's file when it has
    // one, else the built-in one; empty when neither exists. Names that climb
    // out of the bundle ("..", absolute paths) are refused.
    static QString path(const QString& name);
    static bool exists(const QString& name);
    // The whole file, or an empty array when it is missing or unreadable.
    static QByteArray read(const QString& name);
    // Names of the files in a folder of the bundle (built-in and overlay).
    static QStringList entries(const QString& folder);
};

} // namespace qmv
