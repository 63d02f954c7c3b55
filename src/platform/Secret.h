#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class QLineEdit;

// Passwords and tokens must not outlive their use in memory: clearing a
// string or freeing a block leaves its bytes where they were, readable in a
// core dump or by a later allocation. These are the one way the client drops
// such bytes.
namespace qmv
{

// Overwrites size bytes with zeros; the stores are kept even when the memory
// is freed right after, where an ordinary memset may be left out.
void WipeMemory(void* data, std::size_t size) noexcept;

// Each overwrites every byte the text owns, its spare capacity included, and
// leaves it empty, keeping the block for reuse. A QByteArray or QString whose
// block is shared with another copy is only let go: the last copy's owner
// wipes it (a copy still held by a queue or a field must stay intact). False
// when the block was shared and so not overwritten.
void Wipe(std::string& text) noexcept;
bool Wipe(QByteArray& bytes) noexcept;
bool Wipe(QString& text) noexcept;

// A record of fixed fields (a login or request record).
template <typename T>
requires std::is_trivially_copyable_v<T>
void WipeRecord(T& record) noexcept
{
    WipeMemory(&record, sizeof(T));
}

// Replaces a secret with another: the old bytes are overwritten first, so a
// value that needs a larger block does not leave the old one behind.
void AssignSecret(std::string& to, std::string_view from);

// The UTF-8 bytes of a secret typed as text, made without a temporary block
// that would be freed unwiped.
std::string SecretUtf8(const QString& text);

// Empties a field that holds a secret and overwrites the text it held (the
// field's own copy, once nothing else shares it), leaving it an empty text
// with room for kSecretFieldRoom characters; called on a new password field
// too. The field's undo history, which password fields keep but never offer,
// is beyond the client's reach.
inline constexpr qsizetype kSecretFieldRoom = 64;
void WipeField(QLineEdit* field);

// Overwrites a record when the scope that holds it ends, on every way out.
template <typename T>
requires std::is_trivially_copyable_v<T>
class ScopedWipe
{
public:
    explicit ScopedWipe(T& record) noexcept
        : m_record(record)
    {
    }
    ~ScopedWipe() { WipeRecord(m_record); }
    ScopedWipe(const ScopedWipe&) = delete;
    ScopedWipe& operator=(const ScopedWipe&) = delete;

private:
    T& m_record;
};

// Called with each block a WipingAllocator gives back, after the wipe and
// before the block is freed; a test sets it to see what a block held last.
using ReleaseCheck = void (*)(const void* data, std::size_t size);
void SetReleaseCheck(ReleaseCheck check) noexcept;
void CheckRelease(const void* data, std::size_t size) noexcept;

// An allocator whose blocks are overwritten before they are freed, so that a
// container growing into a larger block leaves nothing in the old one.
template <typename T>
struct WipingAllocator
{
    using value_type = T;
    using is_always_equal = std::true_type;

    WipingAllocator() noexcept = default;
    template <typename U>
    WipingAllocator(const WipingAllocator<U>&) noexcept // NOLINT(google-explicit-constructor): rebinding is implicit
    {
    }

    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept
    {
        WipeMemory(p, n * sizeof(T));
        CheckRelease(p, n * sizeof(T));
        std::allocator<T>().deallocate(p, n);
    }

    template <typename U>
    friend bool operator==(const WipingAllocator&, const WipingAllocator<U>&) noexcept
    {
        return true;
    }
};

// Bytes that may hold a secret (read from a trading link, or waiting to be
// made into frames), in blocks overwritten when they are let go.
using SecretBytes = std::vector<char, WipingAllocator<char>>;
// Overwrites the whole block, spare room included, and empties it, keeping
// the block.
void Wipe(SecretBytes& bytes) noexcept;
// Removes the first n bytes. The erase moves the rest to the front and
// leaves stale copies of the last n bytes past the new end: they are
// overwritten.
void EraseFront(SecretBytes& bytes, std::size_t n) noexcept;

// A text for a secret: growth wipes the old block, and so do clearing and
// destruction (a short text lives inside the object, not in a block, and is
// overwritten there when the text grows into a block).
class SecretString
{
public:
    using Text = std::basic_string<char, std::char_traits<char>, WipingAllocator<char>>;

    SecretString() = default;
    explicit SecretString(std::string_view text) { m_text.assign(text); }
    SecretString(const SecretString& other) = default;
    SecretString(SecretString&& other) noexcept
        : m_text(std::move(other.m_text))
    {
        other.Clear();
    }
    SecretString& operator=(const SecretString& other);
    SecretString& operator=(SecretString&& other) noexcept;
    ~SecretString() { Clear(); }

    void Clear() noexcept;
    SecretString& Append(std::string_view text);
    std::string_view View() const { return m_text; }
    const char* Data() const { return m_text.data(); }
    std::size_t Size() const { return m_text.size(); }
    bool Empty() const { return m_text.empty(); }
    std::size_t Capacity() const { return m_text.capacity(); }

private:
    Text m_text;
};

} // namespace qmv
