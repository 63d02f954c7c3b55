#pragma once

#include "platform/Secret.h"

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

// The growable byte and C-string buffer that carries request texts, reply
// values and file names. It holds a block of m_cbBuffer() bytes that is always
// followed by a hidden zero, so m_lpszBuffer() is a C string even for a block
// filled to its end. An unallocated buffer reads as NULL text of length 0.
// The buffer keeps the length of its text, so appending costs the same at any
// length; only after writing through Data() is it measured again.
//
// Text is UTF-8 inside the client; GB18030 appears only at the wire (see
// ChangeUTF8ToGBK). C-string arguments may be NULL: an operation given NULL
// changes nothing, as the callers rely on.
//
// Request texts carry passwords and the session token, so the bytes a buffer
// lets go are overwritten: on emptying, on being written over, on growing
// into a larger block and on destruction.
class QMVCHqDataBuffer
{
public:
    QMVCHqDataBuffer() = default;
    QMVCHqDataBuffer(const QMVCHqDataBuffer&) = default;
    QMVCHqDataBuffer(QMVCHqDataBuffer&&) noexcept = default;
    QMVCHqDataBuffer& operator=(const QMVCHqDataBuffer& other);
    QMVCHqDataBuffer& operator=(QMVCHqDataBuffer&& other) noexcept;
    ~QMVCHqDataBuffer() { WipeBlock(); }
    // A buffer holding a copy of the text (NULL or "" gives an empty buffer).
    explicit QMVCHqDataBuffer(const char* text);
    explicit QMVCHqDataBuffer(std::string_view text);

    // Replaces the content with a zero-filled block of size bytes; false for a
    // size of 0, which leaves the buffer empty.
    bool Alloc(std::size_t size);
    void Empty();

    void CopyStr(const char* text);
    void CopyStr(std::string_view text);
    // At most n bytes of the text, in a block of n bytes padded with zeros.
    void CopynStr(const char* text, int n);
    // Becomes a byte copy of the whole block of other: 1, or 0 leaving this
    // buffer unchanged when other is null or empty.
    int Copy(const QMVCHqDataBuffer* other);

    void AddStr(const char* text);
    void AddStr(std::string_view text);
    // Appends at most n bytes of the text (stopping at its end).
    void AddStr(const char* text, int n);
    void AddLong(long value);
    // Appends the number formatted by a printf format of the caller's own,
    // which takes exactly one long; the text is cut to 127 characters.
    void AddLong(long value, const char* format);
    // Appends the text of other; null and the buffer itself are ignored.
    void AddRef(const QMVCHqDataBuffer* other);

    // Removes every occurrence of ch from the text.
    void RemoveChar(char ch);
    // Replaces every oldCh by newCh; the count, 0 when the two are equal.
    int Replace(char oldCh, char newCh);
    // Replaces every non-overlapping occurrence of pattern (NULL deletes it);
    // the count, 0 for an empty pattern or buffer.
    int Replace(const char* pattern, const char* replacement);

    // 0 when the text equals the given one byte for byte (length included).
    int Compare(const char* text) const;
    // 0 when the texts are equal without regard to ASCII letter case.
    int CompareNoCase(const char* text) const;
    // Byte offset of the first occurrence of text; -1 when absent or empty.
    int Find(const char* text) const;
    // Copies the text from offset to the end, cut to n bytes when n >= 1, into
    // out and returns out's text; "" when this is empty, out is null or the
    // offset lies outside the text.
    const char* Mid(int offset, QMVCHqDataBuffer* out, int n = 0) const;
    // Copies the last n bytes into out and returns its text; "" when n < 1,
    // n exceeds the text or out is null.
    const char* Right(int n, QMVCHqDataBuffer* out) const;

    // Bytes of text up to the first zero, 0 when nothing is allocated.
    int GetLength() const;
    // True without text: nothing allocated or a first byte of 0.
    bool IsEmpty() const { return !IsValid() || m_data.front() == '\0'; }
    // True when a block of at least one byte is allocated.
    bool IsValid() const { return m_data.size() > 1; }

    // The text as a platform string: UTF-8, or GB18030 for bytes that are not
    // UTF-8 (texts read from older files and servers). Null when unallocated.
    QString GetNsString() const;
    std::string_view View() const { return {m_lpszBuffer() ? m_lpszBuffer() : "", std::size_t(GetLength())}; }

    // The zero-terminated text, NULL while nothing is allocated.
    const char* m_lpszBuffer() const { return IsValid() ? m_data.data() : nullptr; }
    // The block to write into; the text is measured again afterwards, so the
    // bytes are to be written before the buffer is next used.
    char* Data()
    {
        m_nLength = kUnmeasured;
        return IsValid() ? m_data.data() : nullptr;
    }
    // The allocated size in bytes; for a text built by appending, its length.
    int m_cbBuffer() const { return IsValid() ? int(m_data.size() - 1) : 0; }

    friend bool operator==(const QMVCHqDataBuffer& a, const QMVCHqDataBuffer& b) { return a.View() == b.View(); }

private:
    void Assign(std::string_view bytes);
    void Append(std::string_view bytes);
    // Overwrites the whole block, spare capacity included, and empties it.
    void WipeBlock() noexcept;

    static constexpr std::size_t kUnmeasured = std::size_t(-1);

    // Block plus the hidden terminating zero; empty while unallocated.
    std::vector<char, qmv::WipingAllocator<char>> m_data;
    // Bytes of text up to the first zero of the block, or kUnmeasured after
    // the block was handed out for writing.
    std::size_t m_nLength = 0;
};

// Appends the GB18030 form of a UTF-8 text to out; 1 when out then holds text.
int ChangeUTF8ToGBK(const char* utf8, QMVCHqDataBuffer* out);
// Appends the UTF-8 form of a GB18030 text to out; 1 when out then holds text.
int ChangeGBKToUTF8(const char* gbk, QMVCHqDataBuffer* out);
// The text of GB18030 bytes, read whole as a new decoder reads them (bytes of
// an unfinished last character are left out). The decoder is opened once per
// thread: opening it costs more than decoding a name.
QString DecodeGB18030(QByteArrayView bytes);
// Writes the upper-case hexadecimal text of the whole block of in to out;
// 0 when in is empty.
int HQBufferToHex(const QMVCHqDataBuffer* in, QMVCHqDataBuffer* out);
