#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qmv
{

// The one reader of bytes from outside (sockets and files). Every read is
// checked against what is left; a read past the end yields zeros, reads
// nothing and leaves the reader failed, so a parser can read a whole record
// and test ok() once. Multi-byte values are little-endian on the wire.
class WireReader
{
public:
    WireReader() = default;
    WireReader(const char* data, std::size_t size)
        : m_data(data)
        , m_size(data ? size : 0)
    {
    }
    explicit WireReader(std::span<const char> bytes)
        : WireReader(bytes.data(), bytes.size())
    {
    }
    explicit WireReader(const QByteArray& bytes)
        : WireReader(bytes.constData(), std::size_t(bytes.size()))
    {
    }
    // A reader only views its bytes: a temporary block would be gone before
    // the first read, so it cannot be read from.
    explicit WireReader(QByteArray&&) = delete;
    explicit WireReader(const QByteArray&&) = delete;

    bool ok() const { return m_ok; }
    std::size_t pos() const { return m_pos; }
    std::size_t size() const { return m_size; }
    std::size_t remaining() const { return m_size - m_pos; }
    bool atEnd() const { return m_pos == m_size; }

    // True when n more bytes can be read; a failed test fails the reader.
    bool need(std::size_t n)
    {
        if (m_ok && n <= remaining())
            return true;
        m_ok = false;
        return false;
    }

    // A trivially copyable record (a wire record of fixed-width fields).
    template <typename T>
    T read()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (need(sizeof(T)))
        {
            std::memcpy(&value, m_data + m_pos, sizeof(T));
            m_pos += sizeof(T);
        }
        return value;
    }

    uint8_t u8() { return read<uint8_t>(); }
    int8_t i8() { return read<int8_t>(); }
    uint16_t u16() { return read<uint16_t>(); }
    int16_t i16() { return read<int16_t>(); }
    uint32_t u32() { return read<uint32_t>(); }
    int32_t i32() { return read<int32_t>(); }

    // The next n bytes as a view into the source, empty when fewer are left.
    std::span<const char> bytes(std::size_t n)
    {
        if (!need(n))
            return {};
        std::span<const char> out(m_data + m_pos, n);
        m_pos += n;
        return out;
    }
    bool skip(std::size_t n) { return !bytes(n).empty() || n == 0; }
    // Moves to an absolute offset; false (and failed) beyond the end.
    bool seek(std::size_t offset)
    {
        if (!m_ok || offset > m_size)
        {
            m_ok = false;
            return false;
        }
        m_pos = offset;
        return true;
    }

    // Everything that is left, without moving.
    std::span<const char> rest() const { return {m_data + m_pos, remaining()}; }
    // A sub-reader over the next n bytes, which it then skips.
    WireReader sub(std::size_t n)
    {
        const auto span = bytes(n);
        WireReader out(span.data(), span.size());
        if (!m_ok)
            out.m_ok = false;
        return out;
    }

private:
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

// Writes wire records and little-endian values into a growing byte block.
class WireWriter
{
public:
    template <typename T>
    WireWriter& put(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        m_bytes.append(reinterpret_cast<const char*>(&value), qsizetype(sizeof(T)));
        return *this;
    }
    WireWriter& u8(uint8_t v) { return put(v); }
    WireWriter& u16(uint16_t v) { return put(v); }
    WireWriter& i16(int16_t v) { return put(v); }
    WireWriter& u32(uint32_t v) { return put(v); }
    WireWriter& i32(int32_t v) { return put(v); }
    WireWriter& bytes(std::span<const char> data)
    {
        m_bytes.append(data.data(), qsizetype(data.size()));
        return *this;
    }
    WireWriter& bytes(const QByteArray& data)
    {
        m_bytes.append(data);
        return *this;
    }
    WireWriter& zeros(std::size_t n)
    {
        m_bytes.append(qsizetype(n), '\0');
        return *this;
    }
    // A text in a zero-padded field of n bytes, cut to n bytes.
    WireWriter& text(std::string_view value, std::size_t n)
    {
        const std::size_t used = value.size() < n ? value.size() : n;
        m_bytes.append(value.data(), qsizetype(used));
        return zeros(n - used);
    }
    // Overwrites a value already written at offset (a count known later).
    template <typename T>
    void patch(std::size_t offset, const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (offset + sizeof(T) <= std::size_t(m_bytes.size()))
            std::memcpy(m_bytes.data() + offset, &value, sizeof(T));
    }

    std::size_t size() const { return std::size_t(m_bytes.size()); }
    const QByteArray& data() const { return m_bytes; }
    QByteArray take() { return std::exchange(m_bytes, {}); }

private:
    QByteArray m_bytes;
};

// A zero-ended text of a fixed-width field: stops at the first zero or the
// field's end, so an unterminated field never reads past itself.
inline std::string_view FieldText(const char* field, std::size_t width)
{
    std::size_t n = 0;
    while (n < width && field[n] != '\0')
        ++n;
    return {field, n};
}
template <std::size_t N>
std::string_view FieldText(const char (&field)[N])
{
    return FieldText(field, N);
}

// Copies a text into a fixed-width field, zero-filled, keeping a terminator
// (at most N - 1 bytes of text).
template <std::size_t N>
void SetFieldText(char (&field)[N], std::string_view text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

} // namespace qmv
