/*
 * Checks the URL hash against known SHA-256 digests, as exact lowercase text.
 */
#include <gtest/gtest.h>

#include "Scripts/Common/Helper.h"

TEST(UrlHash, IsSha256InLowercaseHex) {
    struct Case {
        const char* url;
        const char* digest;
    };
    // The last input is 56 bytes, so with SHA-256's padding and length it needs a second 64-byte
    // block.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::HashUrl(c.url), c.digest) << c.url;
}
