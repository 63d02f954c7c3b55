/*
 * Searches this process's own writable memory for copies of a secret, in bytes or in UTF-16. The
 * secret is handed around XORed with kMask, so that the pattern searched for does not count as a
 * copy itself. Both public counters go through Count(), which lists the regions from
 * /proc/self/maps and reads them through /proc/self/mem.
 */
#include "support/ProcessMemory.h"

#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __asan_describe_address(void* address);
#endif

namespace testsupport
{

namespace
{

// With QMV_SECRET_TRACE set, each copy found is described: the sanitiser
// tells the block it lies in and where that block was made and freed.
void Describe(std::uintptr_t address)
{
    if (!std::getenv("QMV_SECRET_TRACE"))
        return;
    std::fprintf(stderr, "secret copy at %#lx\n", static_cast<unsigned long>(address));
#if defined(__SANITIZE_ADDRESS__)
    __asan_describe_address(reinterpret_cast<void*>(address));
#endif
}

struct Region
{
    std::uintptr_t begin;
    std::uintptr_t end;
};

// Larger mappings are the sanitiser's shadow and reserved address space.
constexpr std::uintptr_t kLargestRegion = std::uintptr_t(1) << 30;

std::vector<Region> WritableRegions()
{
    std::vector<Region> regions;
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return regions;
    char line[512];
    while (std::fgets(line, sizeof line, maps))
    {
        unsigned long begin = 0;
        unsigned long end = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &begin, &end, perms) != 3)
            continue;
        // Only mappings that are both readable and writable are kept, so constants in read-only
        // pages are not searched.
        if (perms[0] != 'r' || perms[1] != 'w' || std::strstr(line, "[vvar]") || std::strstr(line, "[vsyscall]"))
            continue;
        if (end - begin > kLargestRegion)
            continue;
        regions.push_back({begin, end});
    }
    std::fclose(maps);
    return regions;
}

// unit 1 for bytes, 2 for UTF-16 (each byte followed by a zero).
std::size_t Count(std::string_view masked, std::size_t unit)
{
    const std::size_t span = masked.size() * unit;
    if (span == 0)
        return 0;
    const int mem = ::open("/proc/self/mem", O_RDONLY);
    // The largest size_t marks a failed open, so that it cannot pass for zero copies.
    if (mem < 0)
        return std::size_t(-1);
    constexpr std::size_t kChunk = 1 << 20;
    std::vector<char> buffer(kChunk + span);
    std::size_t found = 0;
    for (const Region& region : WritableRegions())
    {
        for (std::uintptr_t at = region.begin; at < region.end; at += kChunk)
        {
            // Each chunk reaches into the next, so that a match across the
            // boundary is seen.
            const std::size_t want = std::size_t(std::min<std::uintptr_t>(kChunk + span - 1, region.end - at));
            const ssize_t got = ::pread(mem, buffer.data(), want, off_t(at));
            if (got <= 0)
                continue;
            const std::size_t n = std::size_t(got);
            const char first = char(masked[0] ^ kMask);
            // A match may start only in the first kChunk bytes; one that starts in the overlap
            // belongs to the next chunk and is not counted twice. With 8 characters in UTF-16 the
            // span is 16, and 15 extra bytes are enough for a match that starts at the chunk's
            // last byte.
            const char* end = buffer.data() + std::min(n, kChunk);
            for (const char* p = buffer.data(); p < end; ++p)
            {
                p = static_cast<const char*>(std::memchr(p, first, std::size_t(end - p)));
                if (!p)
                    break;
                // Later starts would have even less room, so the chunk is done.
                if (std::size_t(p - buffer.data()) + span > n)
                    break;
                std::size_t j = 0;
                for (; j < masked.size(); ++j)
                {
                    // Each character is unmasked only for its comparison, so the search never puts
                    // the whole plain secret together. With unit 2, "A" must appear as the bytes
                    // 41 00.
                    const char* q = p + j * unit;
                    if (q[0] != char(masked[j] ^ kMask) || (unit == 2 && q[1] != 0))
                        break;
                }
                if (j == masked.size())
                {
                    ++found;
                    Describe(at + std::uintptr_t(p - buffer.data()));
                }
            }
        }
    }
    ::close(mem);
    // The buffer held raw memory, perhaps with the secret in it, and is wiped before it is freed.
    qmv::WipeMemory(buffer.data(), buffer.size());
    return found;
}

} // namespace

std::string MakeMaskedSecret(std::size_t n)
{
    static constexpr char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::string masked;
    // The - 1 leaves out the terminating zero, and bounded() excludes its upper limit. Each
    // character is masked as it is drawn, so no plain string is built here.
    for (std::size_t i = 0; i < n; ++i)
        masked.push_back(char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))] ^ kMask));
    return masked;
}

qmv::SecretString Unmask(std::string_view masked)
{
    qmv::SecretString plain;
    for (const char c : masked)
    {
        // Only one plain character at a time lies outside the SecretString.
        const char p = char(c ^ kMask);
        plain.Append(std::string_view(&p, 1));
    }
    return plain;
}

std::size_t CountInMemory(std::string_view masked)
{
    return Count(masked, 1);
}

std::size_t CountInMemoryUtf16(std::string_view masked)
{
    return Count(masked, 2);
}

} // namespace testsupport
