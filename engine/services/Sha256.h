#pragma once
// SHA-256 through Nettle, a small library that is ready at once (the program makes a digest while
// it starts, and a larger library's loading and first-use set-up would cost more than the rest of
// the digesting together).
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::string_view text);
// Whether two digests are equal, in a time that does not depend on where they differ.
bool EqualInConstantTime(const Sha256Digest& a, const Sha256Digest& b);

}  // namespace engine
