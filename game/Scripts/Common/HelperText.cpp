#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "Scripts/Common/Helper.h"
#include "engine/services/Hex.h"

namespace {
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string Helper::ConvertMoneyToString(int64_t money) {
    if (money >= 1'000'000'000) return std::to_string(money / 1'000'000'000) + "B";
    if (money >= 1'000'000) return std::to_string(money / 1'000'000) + "M";
    if (money >= 10'000) return std::to_string(money / 1'000) + "K";
    return std::to_string(money);
}

std::string Helper::HashUrl(std::string_view url) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    if (EVP_Digest(url.data(), url.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return engine::ToLowerHex(std::span<const uint8_t>(digest.data(), length));
}

std::string Helper::ToSnakeCase(std::string_view input) {
    // An underscore goes between a lowercase letter or digit and an uppercase letter
    // (loadJSON -> load_JSON), and inside a run of capitals before the last one when a lowercase
    // letter follows it (XMLParser -> XML_Parser). Neither rule can match twice over the same
    // letters, so one pass over the input does both.
    std::string output;
    output.reserve(input.size() + input.size() / 2);
    for (size_t i = 0; i < input.size(); ++i) {
        char c = input[i];
        output.push_back(ToLower(c));
        if (i + 1 >= input.size()) continue;
        char next = input[i + 1];
        bool wordEnds = (IsLower(c) || IsDigit(c)) && IsUpper(next);
        bool acronymEnds = IsUpper(c) && IsUpper(next) && i + 2 < input.size() && IsLower(input[i + 2]);
        if (wordEnds || acronymEnds) output.push_back('_');
    }
    return output;
}
