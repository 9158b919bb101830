/*
 * Digests a text in one go and compares digests through Nettle.
 */
#include "engine/services/Sha256.h"

#include <nettle/memops.h>
#include <nettle/sha2.h>

namespace engine {

Sha256Digest Sha256(std::string_view text) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    Sha256Digest digest;
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

bool EqualInConstantTime(const Sha256Digest& a, const Sha256Digest& b) {
    // memeql_sec goes through the full length instead of stopping at the first difference as
    // memcmp may.
    return memeql_sec(a.data(), b.data(), a.size()) != 0;
}

}  // namespace engine
