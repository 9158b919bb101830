#pragma once
// The password that switches developer mode on. It is a setting, not part of the code: the
// environment variable GRIDCHARGE_DEVELOPER_PASSWORD when it is set and not empty, else the field
// "password" of developer.json in the game's data folder. Only its SHA-256 digest is kept, and a
// guess is checked by comparing digests in constant time, so neither the text nor the timing of a
// check gives it away. It is never written to the log.
#include <array>
#include <string>
#include <string_view>

class DeveloperPassword {
public:
    static constexpr const char* kFileName = "developer.json";
    static constexpr const char* kEnvironmentVariable = "GRIDCHARGE_DEVELOPER_PASSWORD";

    // Unset: no entry matches.
    DeveloperPassword() = default;
    explicit DeveloperPassword(std::string_view password);

    // The setting as described above. Without either, the password is unset and one warning is
    // logged. A developer.json that is not an object with a non-empty text "password" is a
    // DataError (which never quotes the file's content).
    static DeveloperPassword Load(const std::string& dataFolder);

    bool IsSet() const { return set_; }
    // Exact comparison, case included; the empty entry is compared like any other.
    bool Matches(std::string_view entered) const;

private:
    using Digest = std::array<unsigned char, 32>;
    static Digest DigestOf(std::string_view text);

    Digest digest_{};
    bool set_ = false;
};
