#include "protocol/QMVInflate.h"

#include "platform/Secret.h"

#include <zlib.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace qmv
{

namespace
{

// zlib's own blocks hold what it inflates (its window keeps the last output
// of a stream cut off), and a trading reply may carry the token: they are
// overwritten before they are freed. Each block carries its size in front.
struct alignas(std::max_align_t) BlockHead
{
    std::size_t size;
};

voidpf WipingAlloc(voidpf /*opaque*/, uInt items, uInt size)
{
    const std::size_t bytes = std::size_t(items) * std::size_t(size);
    void* raw = std::malloc(sizeof(BlockHead) + bytes);
    if (!raw)
        return Z_NULL;
    return new (raw) BlockHead{bytes} + 1;
}

void WipingFree(voidpf /*opaque*/, voidpf address)
{
    if (!address)
        return;
    BlockHead* head = static_cast<BlockHead*>(address) - 1;
    WipeMemory(address, head->size);
    std::free(head);
}

} // namespace

std::optional<QByteArray> Inflate(const QByteArray& packed, uint32_t rawLength, uint32_t limit)
{
    if (rawLength == 0 || rawLength > limit || packed.isEmpty())
        return std::nullopt;
    QByteArray out(qsizetype(rawLength), Qt::Uninitialized);
    z_stream stream{};
    stream.zalloc = WipingAlloc;
    stream.zfree = WipingFree;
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
    {
        // What a bad stream inflated to is part of a reply all the same.
        Wipe(out);
        return std::nullopt;
    }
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
