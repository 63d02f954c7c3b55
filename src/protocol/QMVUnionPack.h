#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

// The union packet (type 0x8FFE): several quote packets sent or answered as
// one. Layout: a 16-byte head (u16 type 0x8FFE at +0, the rest 0), u16 n at
// +16, n u16 lengths from +18, then the n packets back to back.

// Appends the union of the n packets to out; 1, or 0 (out unchanged) when a
// list is empty, the lists differ in length, a length is 0 or exceeds its
// packet. The packets stay the caller's.
int GetUnionPack(const std::vector<QByteArray>& requests, const std::vector<uint16_t>& lengths, QByteArray& out);

namespace qmv
{
// True when the packet's type is the union's.
bool IsUnionPack(const QByteArray& packet);
// The packets of a union, or nothing when its count or lengths do not fit
// its size.
std::optional<std::vector<QByteArray>> SplitUnionPack(const QByteArray& packet);
} // namespace qmv

// The packet index of a quote request: with 1 the global signed 8-bit counter
// advances (wrapping) and its new value is returned; otherwise its value.
int8_t QMVPacketIndex(int advance);
