#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace qmv
{

// Property lists, XML or binary, as Qt values: a dictionary is a QVariantMap,
// an array a QVariantList, data a QByteArray, a date a QDateTime, and strings,
// integers, reals and booleans their own kinds. Nesting is limited so that a
// hostile file cannot exhaust the stack.
class PropertyList
{
public:
    enum class Format
    {
        Xml,
        Binary,
    };

    // The value of an XML or binary property list; invalid when the bytes are not one.
    static QVariant parse(const QByteArray& bytes);
    // Empty when the value holds a kind that has no property-list form.
    static QByteArray serialize(const QVariant& value, Format format = Format::Xml);

    // The file's value; invalid when it is missing or not a property list.
    static QVariant readFile(const QString& path);
    // Writes atomically; false when the value or the write fails.
    static bool writeFile(const QString& path, const QVariant& value, Format format = Format::Xml);
};

} // namespace qmv
