/*
 * Loads the developer password from the environment or the data folder and checks entries against
 * it. Whichever source is used, the text goes through the same constructor, which keeps a digest
 * and marks the object as set. Load tells two cases apart: no setting at all yields an unset
 * object that matches nothing, while a settings file that is present but unusable throws a
 * DataError.
 */
#include "Scripts/Common/DebugSystem/DeveloperPassword.h"

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "Scripts/Common/Data/DataReader.h"
#include "engine/core/Log.h"
#include "engine/services/FileStore.h"
#include "engine/services/JsonText.h"

DeveloperPassword::DeveloperPassword(std::string_view password) : digest_(DigestOf(password)), set_(true) {}

DeveloperPassword DeveloperPassword::Load(const std::string& dataFolder) {
    const char* overridden = std::getenv(kEnvironmentVariable);
    // The variable takes precedence, and the file is then not even looked at. An empty variable
    // counts as not set.
    if (overridden && *overridden) return DeveloperPassword(overridden);
    if (!std::filesystem::exists(std::filesystem::path(dataFolder) / kFileName)) {
        engine::Log::Warning(std::string("No developer password: neither ") + kEnvironmentVariable + " nor " +
                             kFileName + " is set; developer mode stays locked");
        return {};
    }
    // The parser's own messages quote the text around a fault, which may be the password.
    auto text = engine::files::ReadAll(engine::files::Join(dataFolder, kFileName));
    if (!text) throw DataError(std::string(kFileName) + ": cannot read the file in " + dataFolder);
    nlohmann::json root;
    try {
        root = engine::json::Parse(*text);
    } catch (const engine::json::JsonTextError&) {
        throw DataError(std::string(kFileName) + ": not valid JSON");
    }
    // Anything but an object is mapped to end(), so a wrong root and a missing field share one
    // error.
    auto field = root.is_object() ? root.find("password") : root.end();
    if (field == root.end() || !field->is_string() || field->get_ref<const std::string&>().empty())
        throw DataError(std::string(kFileName) + ": field \"password\": expected a text that is not empty");
    return DeveloperPassword(field->get_ref<const std::string&>());
}

bool DeveloperPassword::Matches(std::string_view entered) const {
    Digest guess = DigestOf(entered);
    // The digests are compared before set_ is tested, so the comparison runs either way; set_ is
    // what makes an unset password refuse every entry.
    return CRYPTO_memcmp(guess.data(), digest_.data(), guess.size()) == 0 && set_;
}

DeveloperPassword::Digest DeveloperPassword::DigestOf(std::string_view text) {
    Digest digest{};
    unsigned int length = 0;
    // SHA-256 yields 32 bytes, exactly the size of Digest, so the reported length is not used.
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}
