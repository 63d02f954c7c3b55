/*
 * Keeps payloads in files with a checked head, and separately derives pinyin initials from names.
 * Write passes a payload through Wrap to an atomic replacement of the file; Read hands the file's
 * bytes to Unwrap, which releases the payload only when magic, version, length and CRC all fit.
 * Wrap and Unwrap repeat the same field order and must change together.
 */
#include "quote/core/QMVStoredData.h"

#include "foundation/QMVCMacFilePath.h"
#include "protocol/QMVWireReader.h"

#include <QFile>
#include <zlib.h>

#include <cctype>

namespace
{
constexpr char kMagic[4] = {'Q', 'M', 'V', 'D'};
constexpr uint32_t kVersion = 1;
// Four fields of four bytes each; Unwrap cuts the payload at this offset, so it must match what
// Wrap writes before the payload.
constexpr std::size_t kHead = 16;
} // namespace

namespace QMVStoredData
{

uint32_t Crc32(const QByteArray& bytes)
{
    return uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

QString Path(const QString& name)
{
    const QString root = QMVCMacFilePath::DataRoot();
    return root.isEmpty() || name.isEmpty() ? QString() : root + QStringLiteral("Setting/") + name;
}

QByteArray Wrap(const QByteArray& payload)
{
    qmv::WireWriter w;
    w.bytes(std::span<const char>(kMagic, sizeof(kMagic)))
        .u32(kVersion)
        .u32(uint32_t(payload.size()))
        .u32(Crc32(payload))
        .bytes(payload);
    return w.take();
}

std::optional<QByteArray> Unwrap(const QByteArray& bytes)
{
    qmv::WireReader r(bytes);
    const auto magic = r.bytes(sizeof(kMagic));
    const uint32_t version = r.u32();
    const uint32_t length = r.u32();
    const uint32_t crc = r.u32();
    // The length must equal the remaining bytes exactly, so a truncated file and one with extra
    // bytes at its end are both refused. An empty payload is valid and comes back as an empty
    // array, not as nothing.
    if (!r.ok() || std::string_view(magic.data(), magic.size()) != std::string_view(kMagic, sizeof(kMagic)) ||
        version != kVersion || length != r.remaining())
        return std::nullopt;
    QByteArray payload = bytes.mid(qsizetype(kHead));
    if (Crc32(payload) != crc)
        return std::nullopt;
    return payload;
}

std::optional<QByteArray> Read(const QString& name)
{
    QFile file(Path(name));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Unwrap(file.readAll());
}

bool Write(const QString& name, const QByteArray& payload)
{
    const QString path = Path(name);
    if (path.isEmpty())
        return false;
    const QByteArray bytes = Wrap(payload);
    return QMVWriteFileAtomic(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

bool Remove(const QString& name)
{
    const QString path = Path(name);
    // A file that is already gone counts as removed; an empty path counts as failure.
    return !path.isEmpty() && (!QFile::exists(path) || QFile::remove(path));
}

} // namespace QMVStoredData

std::string QMVPinyinInitials(std::string_view gbk)
{
    // The first code of each initial in the first level of GB2312.
    struct Band
    {
        uint16_t first;
        char initial;
    };
    // The codes must stay in ascending order, since the search below keeps the last band that
    // starts at or before the character.
    static constexpr Band kBands[] = {
        {0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'}, {0xB6EA, 'E'}, {0xB7A2, 'F'},
        {0xB8C1, 'G'}, {0xB9FE, 'H'}, {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
        {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'}, {0xC8BB, 'R'}, {0xC8F6, 'S'},
        {0xCBFA, 'T'}, {0xCDDA, 'W'}, {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'},
    };
    constexpr uint16_t kLevelOneEnd = 0xD7F9;
    constexpr std::size_t kMaxInitials = 15;
    std::string out;
    std::size_t pos = 0;
    while (pos < gbk.size() && out.size() < kMaxInitials)
    {
        const auto lead = static_cast<unsigned char>(gbk[pos]);
        if (lead < 0x80)
        {
            // Other ASCII characters leave no trace, so "*ST" gives "ST".
            if (std::isalnum(lead))
                out.push_back(char(std::toupper(lead)));
            ++pos;
            continue;
        }
        // A lead byte without its second byte ends the result with what was gathered so far.
        if (pos + 1 >= gbk.size())
            break;
        const auto second = static_cast<unsigned char>(gbk[pos + 1]);
        // In GB18030 only four-byte characters have a second byte of 0x30 to 0x39; that of a
        // two-byte character starts at 0x40.
        if (second >= 0x30 && second <= 0x39)
        {
            out.push_back('?'); // a four-byte character
            pos += 4;
            continue;
        }
        const uint16_t code = uint16_t(lead << 8 | second);
        char initial = '?';
        if (code >= kBands[0].first && code <= kLevelOneEnd)
        {
            // For 0xD6D0 every band matches in turn, and the last one, 0xD4D1, leaves 'Z'.
            for (const auto& band : kBands)
            {
                if (code >= band.first)
                    initial = band.initial;
            }
        }
        out.push_back(initial);
        pos += 2;
    }
    return out;
}
