#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace qmv
{

// Inflates a zlib stream whose inflated length the sender stated. Nothing
// (std::nullopt) for a damaged stream, one that yields more or fewer bytes
// than stated, or a stated length above limit.
std::optional<QByteArray> Inflate(const QByteArray& packed, uint32_t rawLength, uint32_t limit);
// A zlib stream of the bytes; empty when compression failed.
QByteArray Deflate(const QByteArray& bytes);

} // namespace qmv
