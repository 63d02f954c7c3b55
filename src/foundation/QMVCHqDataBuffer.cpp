/*
 * Keeps a text in one zero-terminated block together with its measured length, and converts such
 * texts between UTF-8, GB18030 and hexadecimal. Assign replaces the content and Append continues
 * it; both put back the hidden zero and store the new length. Searches and comparisons work on
 * View, which takes its length from GetLength. Code that changes m_data directly has to overwrite
 * what it leaves behind, keep the final zero and bring m_nLength up to date.
 */
#include "foundation/QMVCHqDataBuffer.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>

namespace
{
// The scan stops after n bytes, so text needs a zero only when it is shorter than n: "abc" gives
// "ab" for n 2 and "abc" for n 8.
std::string_view Bounded(const char* text, int n)
{
    if (!text || n <= 0)
        return {};
    const void* end = std::memchr(text, '\0', std::size_t(n));
    return {text, end ? std::size_t(static_cast<const char*>(end) - text) : std::size_t(n)};
}

// Bytes up to the first zero: a zero inside ends the text, as in a C string.
std::size_t TextLength(std::string_view bytes)
{
    const std::size_t zero = bytes.find('\0');
    return zero == std::string_view::npos ? bytes.size() : zero;
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
} // namespace

QMVCHqDataBuffer::QMVCHqDataBuffer(const char* text)
{
    CopyStr(text);
}

QMVCHqDataBuffer::QMVCHqDataBuffer(std::string_view text)
{
    CopyStr(text);
}

// The vector assignment may reuse the old block, and a shorter text would then leave the end of a
// longer one behind; hence the wipe first. The self test keeps that wipe from destroying the
// source.
QMVCHqDataBuffer& QMVCHqDataBuffer::operator=(const QMVCHqDataBuffer& other)
{
    if (this != &other)
    {
        WipeBlock();
        m_data = other.m_data;
        m_nLength = other.m_nLength;
    }
    return *this;
}

QMVCHqDataBuffer& QMVCHqDataBuffer::operator=(QMVCHqDataBuffer&& other) noexcept
{
    if (this != &other)
    {
        WipeBlock();
        m_data = std::move(other.m_data);
        m_nLength = other.m_nLength;
        other.m_data.clear();
        other.m_nLength = 0;
    }
    return *this;
}

void QMVCHqDataBuffer::WipeBlock() noexcept
{
    // Growing to the capacity never reallocates; it makes the spare room
    // part of the vector so that every byte of the block is overwritten.
    m_data.resize(m_data.capacity());
    qmv::WipeMemory(m_data.data(), m_data.size());
    m_data.clear();
    m_nLength = 0;
}

bool QMVCHqDataBuffer::Alloc(std::size_t size)
{
    WipeBlock();
    // The extra byte is the hidden zero: a size of 8 gives a vector of 9, and m_cbBuffer reports
    // 8.
    m_data.assign(size == 0 ? 0 : size + 1, '\0');
    m_nLength = 0;
    return size != 0;
}

void QMVCHqDataBuffer::Empty()
{
    WipeBlock();
}

void QMVCHqDataBuffer::Assign(std::string_view bytes)
{
    // The bytes may lie in this very block (a text copied onto itself):
    // they are taken before the block is wiped.
    if (bytes.empty())
    {
        WipeBlock();
        return;
    }
    // std::less orders pointers into different blocks too, where < does not.
    const std::less<const char*> before;
    const bool inside =
        !m_data.empty() && !before(bytes.data(), m_data.data()) && before(bytes.data(), m_data.data() + m_data.size());
    if (inside)
    {
        // The copy lies outside the block, so the nested call takes the other branch and goes no
        // deeper.
        qmv::SecretString copy(bytes);
        Assign(copy.View());
        return;
    }
    WipeBlock();
    m_data.reserve(bytes.size() + 1);
    m_data.assign(bytes.begin(), bytes.end());
    m_data.push_back('\0');
    // The block may be longer than its text: the five bytes a, b, zero, c, d give an m_cbBuffer of
    // 5 and a length of 2.
    m_nLength = TextLength(bytes);
}

void QMVCHqDataBuffer::Append(std::string_view bytes)
{
    if (bytes.empty())
        return;
    // Appending continues the text, not the block: anything after the first
    // zero of an allocated block is dropped, as a C-string append would.
    const std::size_t length = std::size_t(GetLength());
    // What lay past the text is dropped: its bytes are overwritten first.
    if (length < m_data.size())
        qmv::WipeMemory(m_data.data() + length, m_data.size() - length);
    // Cutting to the text also drops the old hidden zero, which would otherwise end the text
    // before the new bytes. A block of 8 holding "abc" that gets "de" ends as a block of 5,
    // "abcde".
    m_data.resize(length);
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    m_data.push_back('\0');
    m_nLength = length + TextLength(bytes);
}

void QMVCHqDataBuffer::CopyStr(const char* text)
{
    if (text)
        Assign(text);
}

void QMVCHqDataBuffer::CopyStr(std::string_view text)
{
    Assign(text);
}

void QMVCHqDataBuffer::CopynStr(const char* text, int n)
{
    if (!text || n <= 0)
        return;
    const std::string_view part = Bounded(text, n);
    // The block has n bytes even for a shorter text: "abc" with n 8 gives an m_cbBuffer of 8 and a
    // length of 3.
    Alloc(std::size_t(n));
    std::copy(part.begin(), part.end(), m_data.begin());
    m_nLength = part.size();
}

int QMVCHqDataBuffer::Copy(const QMVCHqDataBuffer* other)
{
    if (!other || other->IsEmpty())
        return 0;
    if (other == this)
        return 1;
    *this = *other;
    return 1;
}

void QMVCHqDataBuffer::AddStr(const char* text)
{
    if (text)
        Append(text);
}

void QMVCHqDataBuffer::AddStr(std::string_view text)
{
    Append(text);
}

void QMVCHqDataBuffer::AddStr(const char* text, int n)
{
    Append(Bounded(text, n));
}

void QMVCHqDataBuffer::AddLong(long value)
{
    AddLong(value, "%ld");
}

void QMVCHqDataBuffer::AddLong(long value, const char* format)
{
    if (!format)
        return;
    std::array<char, 128> text{};
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
    // snprintf cuts the text to the array and still ends it with a zero, but returns the length it
    // wanted. A negative result means an error, and nothing is appended.
    const int written = std::snprintf(text.data(), text.size(), format, value);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    if (written > 0)
        Append(text.data());
}

void QMVCHqDataBuffer::AddRef(const QMVCHqDataBuffer* other)
{
    // Appending to itself would insert a range of the vector into that same vector, which
    // std::vector does not allow.
    if (other && other != this)
        Append(other->View());
}

void QMVCHqDataBuffer::RemoveChar(char ch)
{
    // In place: the text closes up over the characters taken out, and the
    // bytes it leaves behind are overwritten (zeros, the terminator among
    // them). A text left empty leaves the buffer empty, as Assign does.
    const std::size_t length = std::size_t(GetLength());
    // kept never runs ahead of i, so each byte is read before its place is written over. Taking
    // the comma out of "1,234" leaves kept at 4 and a vector of 5 with the zero.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < length; ++i)
        if (m_data[i] != ch)
            m_data[kept++] = m_data[i];
    if (kept == 0)
    {
        WipeBlock();
        return;
    }
    qmv::WipeMemory(m_data.data() + kept, m_data.size() - kept);
    m_data.resize(kept + 1);
    m_nLength = kept;
}

int QMVCHqDataBuffer::Replace(char oldCh, char newCh)
{
    if (oldCh == newCh || !IsValid())
        return 0;
    const int length = GetLength();
    int count = 0;
    for (int i = 0; i < length; ++i)
    {
        if (m_data[std::size_t(i)] == oldCh)
        {
            m_data[std::size_t(i)] = newCh;
            ++count;
        }
    }
    // A zero put in ends the text there.
    if (newCh == '\0' && count > 0)
        m_nLength = std::size_t(std::find(m_data.begin(), m_data.end(), '\0') - m_data.begin());
    return count;
}

// The result is built aside and assigned at the end, because text is a view of the block that
// Assign wipes. The search goes on behind each match and does not look into what was put in: "aaa"
// with "aa" replaced by "b" gives "ba" and a count of 1.
int QMVCHqDataBuffer::Replace(const char* pattern, const char* replacement)
{
    const std::string_view from = pattern ? pattern : "";
    const std::string_view to = replacement ? replacement : "";
    if (from.empty() || IsEmpty())
        return 0;
    const std::string_view text = View();
    qmv::SecretString result;
    int count = 0;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start))
    {
        result.Append(text.substr(start, at - start)).Append(to);
        start = at + from.size();
        ++count;
    }
    if (count == 0)
        return 0;
    result.Append(text.substr(start));
    Assign(result.View());
    return count;
}

int QMVCHqDataBuffer::Compare(const char* text) const
{
    return View().compare(text ? text : "");
}

// The first differing byte decides. When one text is the start of the other, the shorter comes
// first: "ab" against "ABC" gives -1.
int QMVCHqDataBuffer::CompareNoCase(const char* text) const
{
    const std::string_view a = View();
    const std::string_view b = text ? text : "";
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const char ca = LowerAscii(a[i]);
        const char cb = LowerAscii(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int QMVCHqDataBuffer::Find(const char* text) const
{
    if (!text || IsEmpty())
        return -1;
    const std::size_t at = View().find(text);
    return at == std::string_view::npos ? -1 : int(at);
}

// The returned pointer belongs to out and holds until out changes; a refused call leaves out as it
// was. From "abcdef", offset 2 gives "cdef", and with n 3 "cde".
const char* QMVCHqDataBuffer::Mid(int offset, QMVCHqDataBuffer* out, int n) const
{
    const std::string_view text = View();
    if (!out || out == this || offset < 0 || std::size_t(offset) >= text.size())
        return "";
    std::string_view rest = text.substr(std::size_t(offset));
    if (n >= 1 && rest.size() > std::size_t(n))
        rest = rest.substr(0, std::size_t(n));
    out->Assign(rest);
    return out->m_lpszBuffer() ? out->m_lpszBuffer() : "";
}

const char* QMVCHqDataBuffer::Right(int n, QMVCHqDataBuffer* out) const
{
    const std::string_view text = View();
    if (!out || out == this || n < 1 || std::size_t(n) > text.size())
        return "";
    out->Assign(text.substr(text.size() - std::size_t(n)));
    return out->m_lpszBuffer();
}

int QMVCHqDataBuffer::GetLength() const
{
    if (!IsValid())
        return 0;
    // After Data() the length is measured on every call, since this const method does not store
    // it; the next text assigned or appended sets it again.
    if (m_nLength != kUnmeasured)
        return int(m_nLength);
    // The block always ends in the hidden zero, so strnlen stays inside it.
    return int(strnlen(m_data.data(), m_data.size()));
}

QString QMVCHqDataBuffer::GetNsString() const
{
    if (!IsValid())
        return {};
    // Read in place: a copy would be freed with the text still in it.
    const QByteArray bytes = QByteArray::fromRawData(m_data.data(), GetLength());
    // Stateless makes an unfinished last character an error too, so a text cut inside a character
    // goes on to the GB18030 reading.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing into a QString runs the conversion, and hasError can answer only after that.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeGB18030(bytes);
}

// An out that already holds text gives 1 even when nothing is added, so the result speaks of this
// text only if out came in empty.
int ChangeUTF8ToGBK(const char* utf8, QMVCHqDataBuffer* out)
{
    if (!out)
        return 0;
    if (utf8 && *utf8)
    {
        QStringEncoder encoder("GB18030");
        const QByteArray gbk = encoder.encode(QString::fromUtf8(utf8));
        out->AddStr(std::string_view(gbk.constData(), std::size_t(gbk.size())));
    }
    return out->IsEmpty() ? 0 : 1;
}

int ChangeGBKToUTF8(const char* gbk, QMVCHqDataBuffer* out)
{
    if (!out)
        return 0;
    if (gbk && *gbk)
    {
        const QByteArray utf8 = DecodeGB18030(QByteArrayView(gbk)).toUtf8();
        out->AddStr(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }
    return out->IsEmpty() ? 0 : 1;
}

QString DecodeGB18030(QByteArrayView bytes)
{
    thread_local QStringDecoder decoder("GB18030");
    // Without the reset, the first half of a character left over from the last text would be
    // joined to the start of this one.
    decoder.resetState();
    return decoder.decode(bytes);
}

// in and out may be the same buffer, as out is written only after the last byte is read. Bytes
// past the text count too: a block of 4 holding "A" gives "41000000".
int HQBufferToHex(const QMVCHqDataBuffer* in, QMVCHqDataBuffer* out)
{
    if (!in || !out || in->IsEmpty())
        return 0;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // Two digits for each byte are reserved at once; growing step by step would leave parts of the
    // text in freed blocks that the wipe below does not reach.
    hex.reserve(std::size_t(in->m_cbBuffer()) * 2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(in->m_lpszBuffer());
    for (int i = 0; i < in->m_cbBuffer(); ++i)
    {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0F]);
    }
    out->CopyStr(std::string_view(hex));
    qmv::Wipe(hex);
    return 1;
}
