/*
 * Checks that a device id is 32 lowercase hex digits, is kept in a device_id file in the data
 * folder and comes back unchanged from there. Some tests hand LoadOrCreate a folder of their own;
 * others call Get, which takes the folder set on the TestRuntime, so SetDataFolder has to come
 * first. LogCapture counts the lines a load writes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "engine/services/DeviceId.h"
#include "engine/services/Guid.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using engine::DeviceId;
using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::TestRuntime;

namespace {

// regex_match has to cover the whole text, so 31 or 33 digits fail as surely as a wrong character.
bool IsHexId(const std::string& text) { return std::regex_match(text, std::regex("[0-9a-f]{32}")); }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

}  // namespace

TEST(Guid, IsARandomVersion4GuidIn32LowercaseHexDigits) {
    std::string a = engine::NewGuid();
    std::string b = engine::NewGuid();
    EXPECT_TRUE(IsHexId(a)) << a;
    // Without hyphens the groups of 8, 4 and 4 digits run together, so the version digit sits at 8
    // + 4 = 12 and the variant digit at 8 + 4 + 4 = 16.
    EXPECT_EQ(a[12], '4') << a;                              // version
    EXPECT_NE(std::string("89ab").find(a[16]), std::string::npos) << a;  // variant
    EXPECT_NE(a, b);
}

TEST(DeviceId, IsMadeOnceAndReadBackFromTheDataFolder) {
    TempFolder folder;
    LogCapture log;
    std::string first = DeviceId::LoadOrCreate(folder.path());
    EXPECT_TRUE(IsHexId(first)) << first;
    EXPECT_EQ(ReadFile(std::filesystem::path(folder.path()) / "device_id"), first);
    EXPECT_EQ(DeviceId::LoadOrCreate(folder.path()), first);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DeviceId, MakesTheDataFolderWhenItIsMissing) {
    TempFolder folder;
    std::filesystem::path nested = std::filesystem::path(folder.path()) / "new" / "data";
    std::string id = DeviceId::LoadOrCreate(nested);
    EXPECT_EQ(ReadFile(nested / "device_id"), id);
}

TEST(DeviceId, DamagedOrEmptyFileGetsANewIdWrittenWithOneLogLine) {
    // The last two come close: one has 32 digits in upper case, the other 31 in lower case.
    for (std::string damaged : {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde"}) {
        SCOPED_TRACE("file holds \"" + damaged + "\"");
        TempFolder folder;
        WriteFile(std::filesystem::path(folder.path()) / "device_id", damaged);
        LogCapture log;
        std::string id = DeviceId::LoadOrCreate(folder.path());
        EXPECT_TRUE(IsHexId(id)) << id;
        EXPECT_EQ(ReadFile(std::filesystem::path(folder.path()) / "device_id"), id);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(DeviceId::LoadOrCreate(folder.path()), id);
    }
}

TEST(DeviceId, UnwritableFolderStillGivesAnIdForThisRunWithOneLogLine) {
    TempFolder folder;
    // A plain file stands where a parent folder is needed, so the data folder cannot be created,
    // whatever rights the test runs with.
    WriteFile(std::filesystem::path(folder.path()) / "blocker", "a file where the data folder should be");
    TestRuntime t;
    t.runtime.SetDataFolder((std::filesystem::path(folder.path()) / "blocker" / "data").string());
    LogCapture log;
    std::string id = DeviceId::Get();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(DeviceId::Get(), id);  // the same for the rest of the run, without retrying
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DeviceId, IsTheSameAcrossRuntimesSharingADataFolder) {
    TempFolder folder;
    std::string first;
    {
        // This runtime is gone before the next one starts, so the match has to come through the
        // shared folder.
        TestRuntime t;
        t.runtime.SetDataFolder(folder.path());
        first = DeviceId::Get();
    }
    TestRuntime t;
    t.runtime.SetDataFolder(folder.path());
    EXPECT_EQ(DeviceId::Get(), first);

    // Changing the folder within one runtime changes the id, so an id remembered by Get must not
    // outlive its folder.
    TempFolder otherUser;
    t.runtime.SetDataFolder(otherUser.path());
    EXPECT_NE(DeviceId::Get(), first);
}
