#include "platform/Secret.h"

#include <QLineEdit>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace qmv
{

namespace
{
ReleaseCheck s_releaseCheck = nullptr;

// The whole block of an implicitly shared array that this copy alone owns,
// spare room before and after the text included.
template <typename Array>
bool WipeArray(Array& array) noexcept
{
    auto& d = array.data_ptr();
    if (!d.isMutable() || d.isShared())
    {
        // Static text, raw data of another owner, or a block another copy
        // still reads: only this reference is dropped.
        const bool nothing = array.isEmpty();
        array = Array();
        return nothing;
    }
    using Unit = std::remove_pointer_t<decltype(d.data())>;
    Unit* begin = d.data() - d.freeSpaceAtBegin();
    WipeMemory(begin, std::size_t(d.constAllocatedCapacity()) * sizeof(Unit));
    array.truncate(0);
    return true;
}
} // namespace

void WipeMemory(void* data, std::size_t size) noexcept
{
    if (data && size)
        explicit_bzero(data, size);
}

void Wipe(std::string& text) noexcept
{
    // Growing to the capacity never moves the text, and makes the spare room
    // part of it, so that all of it is overwritten.
    text.resize(text.capacity());
    WipeMemory(text.data(), text.size());
    text.clear();
}

bool Wipe(QByteArray& bytes) noexcept
{
    return WipeArray(bytes);
}

bool Wipe(QString& text) noexcept
{
    return WipeArray(text);
}

void Wipe(SecretBytes& bytes) noexcept
{
    // As for a string: growing to the capacity never moves the bytes.
    bytes.resize(bytes.capacity());
    WipeMemory(bytes.data(), bytes.size());
    bytes.clear();
}

void EraseFront(SecretBytes& bytes, std::size_t n) noexcept
{
    n = std::min(n, bytes.size());
    if (n == 0)
        return;
    const std::size_t held = bytes.size();
    bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
    const std::size_t kept = bytes.size();
    bytes.resize(held);
    WipeMemory(bytes.data() + kept, held - kept);
    bytes.resize(kept);
}

void AssignSecret(std::string& to, std::string_view from)
{
    Wipe(to);
    to.assign(from);
}

std::string SecretUtf8(const QString& text)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    std::string out(std::size_t(encoder.requiredSpace(text.size())), '\0');
    const char* end = encoder.appendToBuffer(out.data(), text);
    out.resize(std::size_t(end - out.data()));
    return out;
}

void WipeField(QLineEdit* field)
{
    if (!field)
        return;
    // The copy shares the field's block; once the field holds a new text it
    // is the only owner left, and the old text can be overwritten in place.
    QString held = field->text();
    // The field keeps the empty text it is given, room and all: what is typed
    // next goes into this one block instead of leaving a copy of what was
    // typed so far in each smaller block that it outgrows.
    QString room;
    room.reserve(kSecretFieldRoom);
    field->setText(room);
    room = QString();
    Wipe(held);
}

void SetReleaseCheck(ReleaseCheck check) noexcept
{
    s_releaseCheck = check;
}

void CheckRelease(const void* data, std::size_t size) noexcept
{
    if (s_releaseCheck)
        s_releaseCheck(data, size);
}

SecretString& SecretString::operator=(const SecretString& other)
{
    if (this != &other)
    {
        Clear();
        m_text.assign(other.m_text);
    }
    return *this;
}

SecretString& SecretString::operator=(SecretString&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        m_text = std::move(other.m_text);
        other.Clear();
    }
    return *this;
}

SecretString& SecretString::Append(std::string_view text)
{
    if (text.size() <= m_text.capacity() - m_text.size())
    {
        m_text.append(text);
        return *this;
    }
    // Grown here rather than by the string: a short text lies inside the
    // object, and the string moving it to a block would overwrite only the
    // first bytes of it there. The text appended may be this one's own.
    Text grown;
    grown.reserve(std::max(m_text.size() + text.size(), 2 * m_text.capacity()));
    grown.append(m_text).append(text);
    Clear();
    m_text.swap(grown);
    return *this;
}

void SecretString::Clear() noexcept
{
    m_text.resize(m_text.capacity());
    WipeMemory(m_text.data(), m_text.size());
    m_text.clear();
}

} // namespace qmv
