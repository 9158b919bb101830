/*
 * Checks a typed key-value store kept in a file, the file helpers for whole-file writes and reads,
 * and a runtime that opens its store in a data folder. The tests mostly write through one object
 * and read through another on the same path, so what they see has been through the disk. Each one
 * that touches files works in a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/FileStore.h"
#include "engine/services/Preferences.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using engine::Preferences;
using testing_support::LogCapture;
using testing_support::TempFolder;

TEST(Preferences, TypedValuesAndDefaults) {
    Preferences prefs;
    EXPECT_EQ(prefs.GetInt("current_level", 1), 1);
    prefs.SetInt("current_level", 4);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("name", "hero");
    EXPECT_EQ(prefs.GetInt("current_level", 1), 4);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("name"), "hero");
    // The key exists but holds a string, so asking for an int gives the caller's default, with no
    // conversion.
    EXPECT_EQ(prefs.GetInt("name", 9), 9) << "another type reads as the default";
    EXPECT_TRUE(prefs.HasKey("name"));
    prefs.DeleteKey("name");
    EXPECT_FALSE(prefs.HasKey("name"));
}

TEST(Preferences, EveryChangeIsKeptIncludingDeletes) {
    TempFolder folder;
    std::string path = folder.File("preferences.json");
    {
        Preferences prefs(path);
        prefs.SetInt("music_setting", 0);
        prefs.SetString("gone", "soon");
        prefs.DeleteKey("gone");
    }  // no explicit save: the store writes through
    Preferences reopened(path);
    EXPECT_EQ(reopened.GetInt("music_setting", 1), 0);
    EXPECT_FALSE(reopened.HasKey("gone"));
    reopened.DeleteAll();
    // A second store opened on the path while the first is still open finds the key gone, so
    // DeleteAll reaches the file within the call as well.
    EXPECT_FALSE(Preferences(path).HasKey("music_setting"));
}

TEST(Preferences, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
    TempFolder folder;
    std::string path = folder.File("preferences.json");
    // Three kinds of damage: text that is not JSON, JSON that is not an object, and an entry whose
    // value does not fit its type.
    for (const char* damaged : {"{not json", "[1,2]", "{\"k\": {\"int\": \"x\"}}"}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the store opens it.
        std::ofstream(path) << damaged;
        // Made before the store, because the message is logged while the store is being
        // constructed.
        LogCapture logs;
        Preferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("k")) << damaged;
        EXPECT_TRUE(logs.Contains("damaged")) << damaged;
        EXPECT_FALSE(engine::files::Exists(path)) << damaged;
    }
    // Each damaged file gets a name of its own, so a later one does not overwrite an earlier one.
    EXPECT_TRUE(engine::files::Exists(path + ".damaged"));
    EXPECT_TRUE(engine::files::Exists(path + ".damaged-2"));
    EXPECT_TRUE(engine::files::Exists(path + ".damaged-3"));
}

TEST(FileStore, AtomicWriteReplacesWholeAndFailsCleanly) {
    TempFolder folder;
    std::string path = folder.File("save.gz");
    ASSERT_TRUE(engine::files::WriteAtomically(path, "first"));
    ASSERT_TRUE(engine::files::WriteAtomically(path, "second"));
    EXPECT_EQ(engine::files::ReadAll(path), "second");
    std::string error;
    // The folder in this path does not exist and is not created; the write reports failure and
    // fills in the error text.
    EXPECT_FALSE(engine::files::WriteAtomically(folder.File("missing/save.gz"), "x", &error));
    EXPECT_FALSE(error.empty());
    // A file that cannot be read gives no value, which keeps it apart from an empty file.
    EXPECT_EQ(engine::files::ReadAll(folder.File("missing/save.gz")), std::nullopt);
}

TEST(Runtime, DataFolderOpensItsPreferences) {
    TempFolder folder;
    {
        testing_support::TestRuntime t;
        // Nothing here creates the folder beforehand, so the value can survive only if it is made
        // along the way.
        t.runtime.SetDataFolder(folder.File("data"));
        t.runtime.preferences().SetInt("current_level", 3);
    }
    testing_support::TestRuntime t;
    t.runtime.SetDataFolder(folder.File("data"));
    EXPECT_EQ(t.runtime.preferences().GetInt("current_level", 1), 3);
}
