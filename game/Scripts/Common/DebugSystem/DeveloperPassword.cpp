#include "Scripts/Common/DebugSystem/DeveloperPassword.h"

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "Scripts/Common/Data/DataReader.h"
#include "engine/core/Log.h"
#include "engine/services/FileStore.h"
#include "engine/services/JsonText.h"
#include "engine/services/Sha256.h"

DeveloperPassword::DeveloperPassword(std::string_view password) : digest_(engine::Sha256(password)), set_(true) {}

DeveloperPassword DeveloperPassword::Load(const std::string& dataFolder) {
    const char* overridden = std::getenv(kEnvironmentVariable);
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
    auto field = root.is_object() ? root.find("password") : root.end();
    if (field == root.end() || !field->is_string() || field->get_ref<const std::string&>().empty())
        throw DataError(std::string(kFileName) + ": field \"password\": expected a text that is not empty");
    return DeveloperPassword(field->get_ref<const std::string&>());
}

bool DeveloperPassword::Matches(std::string_view entered) const {
    return engine::EqualInConstantTime(engine::Sha256(entered), digest_) && set_;
}
