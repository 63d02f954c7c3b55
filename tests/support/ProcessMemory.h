#pragma once

// Searches the process's own writable memory (heap, stacks, data), as a core
// dump of it would hold it, for a secret. The secret is given masked (each
// byte XORed with kMask) and unmasked only byte by byte in the comparison,
// so that the search itself leaves no plain copy for a later search to find.
#include "platform/Secret.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport
{

inline constexpr char kMask = 0x5A;

// A random secret of n letters and digits, masked.
std::string MakeMaskedSecret(std::size_t n);
// The plain text of a masked secret, in a text that wipes itself.
qmv::SecretString Unmask(std::string_view masked);

// Occurrences of the secret as bytes (ASCII or GB18030 alike for letters and
// digits) and as UTF-16, the form of a QString.
std::size_t CountInMemory(std::string_view masked);
std::size_t CountInMemoryUtf16(std::string_view masked);

} // namespace testsupport
