/*
 * Fills 16 bytes from four random 32-bit words, then fixes the version and variant bits.
 */
#include "engine/services/Guid.h"

#include <array>
#include <random>

#include "engine/services/Hex.h"

namespace engine {

std::string NewGuid() {
    std::random_device entropy;
    std::array<uint8_t, 16> bytes;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t word = entropy();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // The high half becomes 4, so the thirteenth digit of the text is always 4.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // the standard variant
    return ToLowerHex(bytes);
}

}  // namespace engine
