/*
 * Checks how the developer password is compared and where it is loaded from. Load prefers a
 * non-empty environment variable, then the settings file in the given folder; with neither, it
 * returns an unset password and logs one line. A file that exists but cannot be used throws
 * DataError instead. The environment belongs to the whole process, so tests that load set or clear
 * it through EnvironmentOverride, which restores it at the end of the scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "Scripts/Common/Data/DataReader.h"
#include "Scripts/Common/DebugSystem/DeveloperPassword.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using testing_support::LogCapture;
using testing_support::TempFolder;

namespace {

constexpr const char* kFilePassword = "Copper-Kettle 7";
constexpr const char* kOverride = "tin whistle";

// Sets or clears the override for the lifetime of the object, and restores what was there.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(std::optional<std::string> value) {
        // The old value is copied into a string before Apply runs, because setenv and unsetenv may
        // invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(DeveloperPassword::kEnvironmentVariable)) previous_ = old;
        Apply(value);
    }
    // Runs on every way out of the scope, exceptions included; if the variable was not set before,
    // it is removed again.
    ~EnvironmentOverride() { Apply(previous_); }

private:
    static void Apply(const std::optional<std::string>& value) {
        // The 1 makes setenv replace an existing value; with 0 it would keep the old one.
        if (value) setenv(DeveloperPassword::kEnvironmentVariable, value->c_str(), 1);
        else unsetenv(DeveloperPassword::kEnvironmentVariable);
    }
    std::optional<std::string> previous_;
};

void WriteSettings(const TempFolder& folder, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load opens it.
    std::ofstream(folder.File(DeveloperPassword::kFileName)) << text;
}

}  // namespace

TEST(DeveloperPassword, MatchesOnlyTheExactText) {
    DeveloperPassword password(kFilePassword);
    EXPECT_TRUE(password.Matches(kFilePassword));
    // The wrong entries differ by being empty, by letter case, by a trailing space, by a missing
    // end and by an extra character.
    for (const char* wrong : {"", "copper-kettle 7", "Copper-Kettle 7 ", "Copper-Kettle", "Copper-Kettle 77"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(password.Matches(wrong));
    }
    DeveloperPassword unset;
    EXPECT_FALSE(unset.IsSet());
    EXPECT_FALSE(unset.Matches("")) << "an unset password matches nothing, the empty entry included";
}

TEST(DeveloperPassword, ComesFromTheOverrideElseTheSettingsFile) {
    const struct {
        const char* name;
        std::optional<std::string> environment;
        std::optional<std::string> file;
        std::optional<std::string> accepted;  // nothing: the password is unset
    } cases[] = {
        {"the file", std::nullopt, std::string("{\"password\": \"") + kFilePassword + "\"}", kFilePassword},
        {"the override wins", kOverride, std::string("{\"password\": \"") + kFilePassword + "\"}", kOverride},
        {"the override without a file", kOverride, std::nullopt, kOverride},
        {"an empty override is no override", std::string(""), std::string("{\"password\": \"") + kFilePassword + "\"}",
         kFilePassword},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.file) WriteSettings(folder, *c.file);
        EnvironmentOverride environment(c.environment);
        LogCapture logs;
        DeveloperPassword password = DeveloperPassword::Load(folder.path());
        EXPECT_EQ(password.IsSet(), c.accepted.has_value());
        if (c.accepted) {
            EXPECT_TRUE(password.Matches(*c.accepted));
        }
        // When the override wins, the file's password must stop working rather than be accepted
        // beside it.
        if (c.accepted && c.environment && !c.environment->empty()) {
            EXPECT_FALSE(password.Matches(kFilePassword));
        }
        EXPECT_EQ(logs.lines.size(), c.accepted ? 0u : 1u) << "only a missing setting is logged";
    }
}

TEST(DeveloperPassword, ABrokenSettingsFileStopsTheStartWithoutQuotingIt) {
    const char* broken[] = {
        "{\"password\": \"Copper-Kettle 7",  // cut off
        "[\"Copper-Kettle 7\"]",
        "{\"password\": 7}",
        "{\"password\": \"\"}",
        "{\"secret\": \"Copper-Kettle 7\"}",
    };
    // Cleared so that a variable set on the machine running the tests cannot take the place of the
    // file.
    EnvironmentOverride environment(std::nullopt);
    for (const char* text : broken) {
        TempFolder folder;
        WriteSettings(folder, text);
        try {
            DeveloperPassword::Load(folder.path());
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "a broken settings file was accepted";
        } catch (const DataError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(DeveloperPassword::kFileName), std::string::npos);
            // DataReader messages normally quote the offending value, which here would print the
            // password. Searching for its first word also catches a message that quotes only part
            // of it.
            EXPECT_EQ(message.find("Copper"), std::string::npos) << "the message quotes the file";
        }
    }
}

TEST(DeveloperPassword, TheShippedDataSetsOne) {
    // With the variable cleared, only the settings file in the data folder can make the password
    // set.
    EnvironmentOverride environment(std::nullopt);
    EXPECT_TRUE(DeveloperPassword::Load(GRIDCHARGE_DATA_DIR).IsSet());
}
