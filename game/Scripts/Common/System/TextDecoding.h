#pragma once
// Bytes read back as text the way a text reader does: a leading byte-order mark selects UTF-8,
// UTF-16 or UTF-32 (little- or big-endian) and is dropped; without one the bytes are UTF-8. The
// result is always valid UTF-8: every malformed sequence becomes one U+FFFD, so the JSON readers
// that take the text never meet invalid bytes.
#include <string>
#include <string_view>

namespace TextDecoding {

std::string ToUtf8(std::string_view bytes);

}  // namespace TextDecoding
