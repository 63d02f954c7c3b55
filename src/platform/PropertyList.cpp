/*
 * Converts between property-list bytes and Qt values with libplist, going through the library's
 * node tree both ways. Reading parses the bytes into a tree that toVariant copies recursively;
 * writing builds a tree with fromVariant and has the library print it as XML or binary. The file
 * operations wrap this with a size check on reading and an atomic replacement on writing. Failure
 * travels as an empty result: an invalid QVariant, a null node or an empty QByteArray.
 */
#include "platform/PropertyList.h"

#include "platform/SafeFile.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <plist/plist.h>

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace qmv
{
namespace
{

// The root has depth 0, so 65 levels pass. Past that, reading puts an invalid value in place of
// the deeper node and keeps the rest, while writing gives up the whole tree.
constexpr int kMaxDepth = 64;
// 64 MiB also fits the uint32_t length that the library's parsers take.
constexpr qsizetype kMaxFileSize = qsizetype{64} * 1024 * 1024;
// Seconds between the Unix epoch and the property-list epoch (2001-01-01).
constexpr qint64 kPlistEpoch = 978307200;

// plist_free releases a node with its children, so only the root of a tree may be held by a
// PlistPtr; nodes inside it are borrowed.
struct PlistFree
{
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

QVariant toVariant(plist_t node, int depth)
{
    if (!node || depth > kMaxDepth)
        return {};
    switch (plist_get_node_type(node))
    {
    case PLIST_DICT:
    {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        // A null key marks the end of the dictionary. The key is a copy to be freed here, but the
        // item still belongs to the dictionary.
        for (;;)
        {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), toVariant(item, depth + 1));
            std::free(key);
        }
        std::free(it);
        return map;
    }
    case PLIST_ARRAY:
    {
        QVariantList list;
        const uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i)
            list.append(toVariant(plist_array_get_item(node, i), depth + 1));
        return list;
    }
    case PLIST_STRING:
    {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        const QString value = QString::fromUtf8(text ? text : "");
        std::free(text);
        return value;
    }
    case PLIST_BOOLEAN:
    {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value != 0;
    }
    case PLIST_UINT:
    {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Negative integers are kept as their two's complement.
        return QVariant(qint64(value));
    }
    case PLIST_REAL:
    {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_DATA:
    {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        // The bytes are copied, since the library's buffer is freed next; missing data gives an
        // empty array.
        const QByteArray value(bytes ? bytes : "", bytes ? qsizetype(length) : 0);
        std::free(bytes);
        return value;
    }
    case PLIST_DATE:
    {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Adding to the 64-bit epoch keeps the sum from overflowing. With sec 1 and usec 500000
        // the result is 978307201500 ms; what is finer than a millisecond is dropped.
        return QDateTime::fromMSecsSinceEpoch((kPlistEpoch + sec) * 1000 + usec / 1000, QTimeZone::utc());
    }
    default:
        return {};
    }
}

// Returns a node that the caller owns, or null. One unsupported or too deep element, an invalid
// QVariant included, fails the whole tree.
plist_t fromVariant(const QVariant& value, int depth)
{
    if (depth > kMaxDepth)
        return nullptr;
    switch (value.typeId())
    {
    case QMetaType::QVariantMap:
    {
        // Until release(), an early return frees the dictionary with the items already put in it.
        // Setting an item hands it over, so it must not be freed separately.
        PlistPtr dict(plist_new_dict());
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
        {
            plist_t item = fromVariant(it.value(), depth + 1);
            if (!item)
                return nullptr;
            plist_dict_set_item(dict.get(), it.key().toUtf8().constData(), item);
        }
        return dict.release();
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    {
        PlistPtr array(plist_new_array());
        for (const auto& element : value.toList())
        {
            plist_t item = fromVariant(element, depth + 1);
            if (!item)
                return nullptr;
            plist_array_append_item(array.get(), item);
        }
        return array.release();
    }
    case QMetaType::QString:
        return plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::Bool:
        return plist_new_bool(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QByteArray:
    {
        const QByteArray bytes = value.toByteArray();
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QDateTime:
    {
        // A time 1500 ms after the property-list epoch gives 1 second and 500000 microseconds.
        const qint64 ms = value.toDateTime().toMSecsSinceEpoch() - kPlistEpoch * 1000;
        return plist_new_date(int32_t(ms / 1000), int32_t((ms % 1000) * 1000));
    }
    default:
        return nullptr;
    }
}

} // namespace

QVariant PropertyList::parse(const QByteArray& bytes)
{
    // Comes before the parsers so that the narrowing to uint32_t below cannot cut the length.
    if (bytes.isEmpty() || bytes.size() > kMaxFileSize)
        return {};
    plist_t root = nullptr;
    if (bytes.startsWith("bplist00"))
        plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    // XML holds no NUL: the library would keep one inside a string or key and
    // then abort on reading it back.
    else if (!bytes.contains('\0'))
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    // When neither parser ran or the parse failed, root is still null and toVariant answers with
    // an invalid value.
    PlistPtr owned(root);
    return toVariant(owned.get(), 0);
}

QByteArray PropertyList::serialize(const QVariant& value, Format format)
{
    PlistPtr root(fromVariant(value, 0));
    if (!root)
        return {};
    char* out = nullptr;
    uint32_t length = 0;
    if (format == Format::Binary)
        plist_to_bin(root.get(), &out, &length);
    else
        plist_to_xml(root.get(), &out, &length);
    QByteArray bytes(out ? out : "", out ? qsizetype(length) : 0);
    std::free(out);
    return bytes;
}

QVariant PropertyList::readFile(const QString& path)
{
    QFile file(path);
    // Checked before reading, so that an oversized file is not loaded into memory first.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return {};
    return parse(file.readAll());
}

bool PropertyList::writeFile(const QString& path, const QVariant& value, Format format)
{
    const QByteArray bytes = serialize(value, format);
    // A value that cannot be serialized stops here, before the existing file is touched.
    if (bytes.isEmpty())
        return false;
    return writeFileAtomic(path, bytes);
}

} // namespace qmv
