// Damaged and hostile files in the data folder never stop the game and never lose what they hold:
// each reader keeps the file aside whole, logs one line and starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/DeviceId.h"
#include "engine/services/FileStore.h"
#include "engine/services/JsonText.h"
#include "engine/services/Preferences.h"
#include "engine/services/live/RemoteConfig.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;
using testing_support::HostileFile;
using testing_support::LogCapture;
using testing_support::TempFolder;

namespace {

// The first list is taken by value and extended, so the caller's lists stay as they were.
std::vector<HostileFile> Concat(std::vector<HostileFile> a, const std::vector<HostileFile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Everything every JSON reader of the folder must survive.
std::vector<HostileFile> HostileJsonFiles() {
    return Concat(testing_support::HostileTexts(), testing_support::UnreadableFiles());
}

// Plants each case as fileName in a fresh folder, runs the reader's checks with the log captured,
// and checks that the reader kept the file aside whole.
void ForEachPlanted(const std::vector<HostileFile>& cases, const std::string& fileName,
                    const std::function<void(const TempFolder&, const std::string& path, const LogCapture&)>& check) {
    // A fresh folder for each case keeps the file set aside by one case from being taken for that
    // of the next.
    for (const HostileFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File(fileName);
        c.Plant(path);
        LogCapture logs;
        check(folder, path, logs);
        // Checked after the reader's own checks, so the copy must also survive the second read and
        // any new file they write at the old path.
        EXPECT_TRUE(c.IsAt(path + ".damaged")) << "kept aside whole";
    }
}

// Directory order is not fixed; a set lets the names be compared whatever order they come in.
std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(HostileDataFolder, PreferencesKeepADamagedOrUnreadableFileAsideAndStartEmpty) {
    std::vector<HostileFile> cases = HostileJsonFiles();
    cases.push_back(testing_support::EmptyFile());
    // These are valid JSON but do not fit the store. A plain narrowing cast would turn the three
    // integers into -2147483648, 0 and -1, and 1e39 is beyond the largest float, about 3.4e38.
    // They must be refused as damage and not loaded as other numbers.
    for (HostileFile extra : std::vector<HostileFile>{
             {"an integer beyond 32 bits", R"({"current_level":{"int":2147483648}})"},
             {"an integer far below 32 bits", R"({"current_level":{"int":-9223372036854775808}})"},
             {"an integer beyond 64 bits", R"({"current_level":{"int":18446744073709551615}})"},
             {"a float beyond a float", R"({"volume":{"float":1e39}})"},
             {"a value of no known kind", R"({"current_level":{"bool":true}})"},
             {"a kind holding the wrong type", R"({"current_level":{"int":"12"}})"},
         })
        cases.push_back(extra);
    ForEachPlanted(cases, "preferences.json", [](const TempFolder&, const std::string& path, const LogCapture& logs) {
        engine::Preferences prefs(path);
        EXPECT_EQ(logs.Problems(), 1);
        // The default comes back because nothing of the damaged file was taken over.
        EXPECT_EQ(prefs.GetInt("current_level", 1), 1);
        EXPECT_TRUE(prefs.SetInt("current_level", 3)) << "a fresh store is written where the file was";
        // A second store reads the same path while the first is still open, so the value must be
        // on disk by the time SetInt returns.
        EXPECT_EQ(engine::Preferences(path).GetInt("current_level", 1), 3);
    });
}

TEST(HostileDataFolder, PreferencesReadIntegersAtTheEdgesOfTheirRange) {
    TempFolder folder;
    const std::string path = folder.File("preferences.json");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the store opens it. The integers are the lowest and highest an int holds, and 3.4e38 lies
    // just under the largest float.
    std::ofstream(path) << R"({"low":{"int":-2147483648},"high":{"int":2147483647},"f":{"float":3.4e38}})";
    LogCapture logs;
    engine::Preferences prefs(path);
    EXPECT_EQ(prefs.GetInt("low"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("high"), INT_MAX);
    EXPECT_FLOAT_EQ(prefs.GetFloat("f"), 3.4e38f);
    EXPECT_TRUE(logs.lines.empty());
}

TEST(HostileDataFolder, RemoteValuesKeepADamagedOrUnreadableFileAsideAndFailTheFetchOnce) {
    std::vector<HostileFile> cases = HostileJsonFiles();
    cases.push_back(testing_support::EmptyFile());
    ForEachPlanted(cases, engine::RemoteConfig::kFileName,
                   [](const TempFolder& folder, const std::string& path, const LogCapture& logs) {
                       engine::RemoteConfig config;
                       config.SetFolder(folder.path());
                       // The first fetch meets the damaged file, moves it aside and fails. The
                       // second finds no file at that path, which counts as success, and adds no
                       // further log line.
                       EXPECT_EQ(config.Fetch(std::chrono::seconds(0)).Result(), engine::FetchStatus::Failure);
                       EXPECT_EQ(logs.Problems(), 1);
                       EXPECT_NE(logs.lines.at(0).text.find(path), std::string::npos) << logs.lines[0].text;
                       EXPECT_EQ(config.Fetch(std::chrono::seconds(0)).Result(), engine::FetchStatus::Success)
                           << "once kept aside, the service has no values";
                       EXPECT_EQ(logs.Problems(), 1);
                   });
}

TEST(HostileDataFolder, DeviceIdKeepsADamagedOrUnreadableFileAsideAndWritesANewOne) {
    std::vector<HostileFile> cases = HostileJsonFiles();
    cases.push_back(testing_support::EmptyFile());
    // These are proper hex digits but only 16 of the 32, so the length has to be checked as well
    // as the characters.
    cases.push_back({"half an id", "0123456789abcdef"});
    ForEachPlanted(cases, "device_id", [](const TempFolder& folder, const std::string&, const LogCapture& logs) {
        std::string id = engine::DeviceId::LoadOrCreate(folder.path());
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(logs.Problems(), 1);
        // Loading again must find the new file good: the same id comes back and the count of
        // problems stays at 1.
        EXPECT_EQ(engine::DeviceId::LoadOrCreate(folder.path()), id) << "the new id was written";
        EXPECT_EQ(logs.Problems(), 1);
    });
}

// EXPECT_EXIT runs its block in a child process, so the hook and the kill do not touch this one,
// while the folder's state stays on disk to be looked at. The block reaches _Exit(0) only if the
// hook never ran, and then the test fails, as the child was not killed.
TEST(HostileDataFolder, DeviceIdIsWrittenInOneStep) {
    TempFolder folder;
    const std::string path = folder.File("device_id");
    std::ofstream(path) << "damaged";
    // A kill between writing the new id and putting it in place leaves the old file whole.
    EXPECT_EXIT(
        {
            engine::files::SetBeforeReplaceHook([] { std::raise(SIGKILL); });
            engine::DeviceId::LoadOrCreate(folder.path());
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The old file is moved aside before the new one is put in place, so a kill in between leaves
    // the copy and no device_id. The next load starts from that state and makes a new id.
    EXPECT_EQ(engine::files::ReadAll(path + ".damaged"), "damaged");
    EXPECT_FALSE(engine::files::Exists(path)) << "no half-written id";
    EXPECT_EQ(engine::DeviceId::LoadOrCreate(folder.path()).size(), 32u);
}

// An entry is the path down to the last array index, and a field is the member name after it: the
// second level's size is entry "levels[1]", field "size". 1e400 and 1e999 are well-formed numbers
// too large for a double. A text cut off after a comma is blamed on the element that should
// follow, so [{"a":[true, gives [0].a[1].
TEST(HostileDataFolder, JsonFaultsTellWhereTheyCame) {
    const struct {
        const char* text;
        const char* entry;
        const char* field;
    } cases[] = {
        {R"({"levels":[{"size":3},{"size":1e400}]})", "levels[1]", "size"},
        {R"({"levels":[1, 2, 1e999]})", "levels[2]", ""},
        {R"([{"a":[true,)", "[0].a[1]", ""},
        {"1e400", "", ""},
        {R"({"k":)", "", "k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            engine::json::Parse(c.text);
            // Without this a text that parsed without an exception would pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const engine::json::JsonTextError& error) {
            EXPECT_EQ(error.entry(), c.entry);
            EXPECT_EQ(error.field(), c.field);
        }
    }
    // 64 opening and 64 closing brackets make the 128 characters; one more level is refused.
    EXPECT_EQ(engine::json::Parse(testing_support::Nested(64, '[', ']')).dump().size(), 128u) << "64 levels are allowed";
    EXPECT_THROW(engine::json::Parse(testing_support::Nested(65, '[', ']')), engine::json::JsonTextError);
    // Brackets inside a string are not nesting, so 1000 of them must not count towards the limit
    // of 64.
    EXPECT_NO_THROW(engine::json::Parse(R"({"text":")" + std::string(1000, '[') + R"("})")) << "brackets in a text";
}

TEST(HostileDataFolder, OpeningTheFolderSweepsTemporaryFilesOfCrashedWrites) {
    TempFolder folder;
    // The child ends at once through _Exit, without running the test program's exit handlers.
    // waitpid then reaps it, which leaves a process number that belonged to a real process and is
    // no longer running.
    pid_t dead = fork();
    if (dead == 0) std::_Exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    // This process is running, so a fresh temporary file with its number looks like a write still
    // under way.
    const std::string live = std::to_string(getpid());
    const std::string crashed = "user_data.gz.tmp-" + std::to_string(dead);
    for (const std::string& name : {crashed, "preferences.json.tmp-" + live, "old.json.tmp-" + live,
                                    std::string("notes.tmp-abc"), std::string("user_data.gz")})
        std::ofstream(folder.File(name)) << "x";
    // The number in the name belongs to a running process, so only the age of two hours marks this
    // file as left over.
    fs::last_write_time(folder.File("old.json.tmp-" + live), fs::file_time_type::clock::now() - std::chrono::hours(2));

    testing_support::TestRuntime t;
    LogCapture logs;
    t.runtime.SetDataFolder(folder.path());
    // notes.tmp-abc stays because what follows its .tmp- is not a process number.
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"preferences.json.tmp-" + live, "notes.tmp-abc",
                                                                    "user_data.gz"}))
        << "the crashed write's and the hours-old file go; a write that may be running and other files stay";
    EXPECT_TRUE(logs.Contains("Removed 2 temporary file(s)"));
}

TEST(HostileDataFolder, WithoutADataFolderNothingIsWrittenToTheWorkingFolder) {
    TempFolder working;
    const fs::path previous = fs::current_path();
    // The working folder belongs to the whole process, so it is put back below for the tests that
    // follow and before the temporary folder is removed.
    fs::current_path(working.path());
    {
        testing_support::TestRuntime t;
        t.runtime.SetDataFolder("");
        // The runtime is destroyed at the end of this block, still inside the temporary working
        // folder, so a file written by a relative path on the way out would be found as well.
        t.runtime.preferences().SetInt("current_level", 4);
        EXPECT_EQ(t.runtime.preferences().GetInt("current_level"), 4) << "kept in memory";
    }
    fs::current_path(previous);
    EXPECT_TRUE(FolderEntries(working.path()).empty());
}
