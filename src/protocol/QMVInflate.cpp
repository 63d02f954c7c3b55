#include "protocol/QMVInflate.h"

#include <zlib.h>

namespace qmv
{

std::optional<QByteArray> Inflate(const QByteArray& packed, uint32_t rawLength, uint32_t limit)
{
    if (rawLength == 0 || rawLength > limit || packed.isEmpty())
        return std::nullopt;
    QByteArray out(qsizetype(rawLength), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(rawLength);
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.total_out == rawLength;
    inflateEnd(&stream);
    if (!whole)
        return std::nullopt;
    return out;
}

QByteArray Deflate(const QByteArray& bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                 uLong(bytes.size())) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

} // namespace qmv
