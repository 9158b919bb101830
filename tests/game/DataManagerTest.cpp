/*
 * Tests the player's saved record through DataManager: its creation on a first start, changes to
 * line-up and items, the stored level, string preferences, and recovery from unusable files. A
 * restart is simulated by replacing the runtime while keeping the data folder, so whatever a later
 * manager knows must have come from disk. An unusable save is moved aside under a ".damaged" name,
 * and a fresh record with the start heroes is written in its place. Managers belong to the current
 * runtime's scene, so a reference to one must be fetched again after a restart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "Scripts/Common/System/SaveSystem.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/Base/UIManager.h"
#include "engine/services/FileStore.h"
#include "Scene/UiParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using testing_support::HostileFile;
using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::TestRuntime;

namespace {

// A data folder, a level catalogue of two levels and start heroes 4 and 7.
class DataManagerTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the runtime goes first, then the objects its
    // managers point to, and the folder last.
    TempFolder folder;
    LevelContainerSO levels;
    CharacterObjectSO hero4, hero7;
    std::vector<DialogueSO> dialogues{{3, {Dialogue{}}}};
    std::unique_ptr<TestRuntime> t;

    DataManagerTest() {
        // The two levels differ in size (3 and 5) and in axisX (30 and 50), so a lookup result
        // shows which entry it came from.
        for (int size : {3, 5}) {
            LevelInfoObjectSO entry;
            entry.levelInfo.sizeX = size;
            entry.spawnInfo.axisX = size * 10;
            levels.levelInfos.push_back(entry);
        }
        hero4.ID = 4;
        hero7.ID = 7;
        Restart();
    }

    // A new run on the same data folder.
    void Restart() {
        // The old runtime is torn down before the next one is built. Assigning the new one
        // directly would construct it while the old one was still alive.
        t.reset();
        t = std::make_unique<TestRuntime>();
        t->runtime.SetDataFolder(folder.path());
    }

    // The manager receives addresses of fixture members, not copies. Passing false skips LoadData,
    // which lets a test fill the record by hand without a save file being read.
    DataManager& Manager(bool load = true) {
        auto* manager = t->scene().CreateGameObject("DataManager")->AddComponentWith<DataManager>([&](DataManager& m) {
            m.levelContainerSO = &levels;
            m.startCharacters = {&hero4, &hero7};
            m.dialogues = &dialogues;
        });
        if (load) manager->LoadData();
        return *manager;
    }

    // SaveSystem adds the ending itself: the name "user_data" used in the tests is this file on
    // disk.
    std::string SavePath() const { return folder.File("user_data.gz"); }
};

}  // namespace

TEST_F(DataManagerTest, FirstStartWritesTheStartHeroesAtOnce) {
    DataManager& data = Manager();
    ASSERT_TRUE(data.userData.userID.has_value());
    EXPECT_EQ(data.userData.userID->size(), 64u);
    EXPECT_EQ(data.GetLineUp(), (std::vector<int>{4, 7}));
    // Comparing the whole text pins the saved format: prefData is the string "null" and not a JSON
    // null, Character is stored as type 0, and the line-up is padded to five slots with -1.
    // GetLineUp above returns only the filled slots.
    EXPECT_EQ(SaveSystem::LoadFile("user_data"),
              R"({"userID":")" + *data.userData.userID +
                  R"(","prefData":"null","listItem":[{"itemID":4,"itemType":0,"quantity":1},{"itemID":7,"itemType":0,"quantity":1}],"lineUpCharacter":[4,7,-1,-1,-1]})");
}

TEST_F(DataManagerTest, RecordSurvivesARestart) {
    std::string id;
    {
        DataManager& data = Manager();
        id = *data.userData.userID;
        // The start line-up {4, 7, -1, -1, -1} loses slot 0 and then gets hero 7 in slot 3, giving
        // {-1, 7, -1, 7, -1}. A hero may therefore stand in two slots at once. The enclosing block
        // ends the use of this manager before the restart destroys it.
        data.RemoveCharacterFromLineUp(0);
        data.AddCharacterToLineUp(7, 3);
    }
    Restart();
    DataManager& data = Manager();
    EXPECT_EQ(*data.userData.userID, id);
    EXPECT_EQ(data.userData.lineUpCharacter, (std::vector<int>{-1, 7, -1, 7, -1}));
    // The lowest free slot is returned: 0, although 2 and 4 are free as well.
    EXPECT_EQ(data.GetSlotEmpty(), 0);
}

TEST_F(DataManagerTest, ModifyItemDataReplacesAndFillsEmptySlots) {
    struct Case {
        std::vector<int> lineUp;
        std::vector<ItemData> owned;
        std::vector<ItemData> added;
        std::vector<int> lineUpAfter;
        std::vector<std::pair<int, int>> quantities;  // (id, quantity) of the Character entries after
    };
    // In the first case quantity 3 is replaced by 1, not raised to 4, and the hero also takes slot
    // 1 although it already stands in slot 0.
    const Case cases[] = {
        // An owned hero is replaced whole (not added up) and takes a second free slot.
        {{4, -1, -1, -1, -1}, {{4, ItemType::Character, 3}}, {{4, ItemType::Character, 1}}, {4, 4, -1, -1, -1}, {{4, 1}}},
        // A full line-up only changes the list.
        {{4, 7, 4, 7, 4}, {}, {{9, ItemType::Character, 1}}, {4, 7, 4, 7, 4}, {{9, 1}}},
        // A connector part never touches the line-up.
        {{-1, -1, -1, -1, -1}, {}, {{9, ItemType::Connector, 2}}, {-1, -1, -1, -1, -1}, {}},
    };
    for (const auto& c : cases) {
        // Left unloaded so that the record holds just what the case sets, whatever an earlier case
        // saved in the same folder.
        DataManager& data = Manager(false);
        data.userData.lineUpCharacter = c.lineUp;
        data.userData.listItem = c.owned;
        data.ModifyItemData(0, c.added);
        EXPECT_EQ(data.userData.lineUpCharacter, c.lineUpAfter);
        std::vector<std::pair<int, int>> quantities;
        for (const ItemData& item : data.userData.listItem)
            if (item.itemType == ItemType::Character) quantities.emplace_back(item.itemID, item.quantity);
        EXPECT_EQ(quantities, c.quantities);
        // No save is requested here, so matching sizes show that ModifyItemData wrote the file
        // itself. This also covers the connector case, whose entry the filter above leaves out.
        EXPECT_EQ(PlayerData::FromJson(SaveSystem::LoadFile("user_data")).listItem.size(), data.userData.listItem.size());
    }
}

TEST_F(DataManagerTest, LookupsOfItemsAndSlots) {
    DataManager& data = Manager();
    // An item that is not owned comes back as a value with the requested ID and type and quantity
    // 0, so there is no failure for the caller to handle.
    ItemData missing = data.GetItemData(9, ItemType::Connector);
    EXPECT_EQ(missing.itemID, 9);
    EXPECT_EQ(missing.itemType, ItemType::Connector);
    EXPECT_EQ(missing.quantity, 0);
    EXPECT_EQ(data.GetItemData(7, ItemType::Character).quantity, 1);
    // Empty slots hold -1, so asking for -1 is true while a slot is free. It tells nothing about a
    // hero.
    EXPECT_TRUE(data.IsInLineUp(-1));
    EXPECT_EQ(data.GetCharacterInSlot(1), 7);
    EXPECT_EQ(data.GetDialogue(3), &dialogues[0]);
    EXPECT_EQ(data.GetDialogue(1), nullptr);
}

TEST_F(DataManagerTest, LevelIsStoredAndLookupsUseTheNearestLevel) {
    DataManager& data = Manager();
    EXPECT_EQ(DataManager::Level(), 1);
    DataManager::SetLevel(3);
    Restart();
    // Read before the new runtime has a DataManager: the level is stored apart from the player
    // record and needs no LoadData.
    EXPECT_EQ(DataManager::Level(), 3);
    struct Case {
        int level;
        int sizeX;
    };
    DataManager& again = Manager();
    for (auto [level, sizeX] : {Case{1, 3}, Case{2, 5}, Case{3, 5}, Case{99, 5}, Case{0, 3}, Case{-4, 3}}) {
        EXPECT_EQ(again.GetLevelInfo(level).sizeX, sizeX) << level;
        // Levels count from 1, but GetSpawnInfo takes an index from 0. Level 2 gives size 5 and
        // index 1 gives axisX 50; level 99 falls back to the last entry and level -4 to the first.
        EXPECT_EQ(again.GetSpawnInfo(level - 1)->axisX, sizeX * 10) << level;
    }
    (void)data;
}

TEST_F(DataManagerTest, UnusableSavesAreKeptAsideAndTheRecordRebuilt) {
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> write;
    };
    // Wraps bad text in a valid compressed file, so unpacking succeeds and it is the reading of
    // the record that has to refuse it.
    auto gzipOf = [](const std::string& text) {
        return [text](const std::string& path) {
            ASSERT_TRUE(SaveSystem::SaveFile("user_data", text));
            (void)path;
        };
    };
    const Case cases[] = {
        {"not gzip", [](const std::string& path) { std::ofstream(path) << "hello, world"; }},
        {"truncated", [](const std::string& path) {
             // Cutting the compressed bytes in half leaves a file that begins correctly and ends
             // in the middle of its data.
             ASSERT_TRUE(SaveSystem::SaveFile("user_data", std::string(2000, 'x') + "{}"));
             std::string bytes = *engine::files::ReadAll(path);
             std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
         }},
        {"not JSON", gzipOf("{\"userID\":")},
        {"four slots", gzipOf(R"({"userID":"a","prefData":"null","listItem":[],"lineUpCharacter":[1,2,3,4]})")},
        {"wrong type", gzipOf(R"({"userID":5,"prefData":"null","listItem":[],"lineUpCharacter":[1,2,3,4,5]})")},
        {"bad item type", gzipOf(R"({"listItem":[{"itemID":1,"itemType":9,"quantity":1}]})")},
        {"bad prefData", gzipOf(R"({"prefData":"{oops","lineUpCharacter":[1,2,3,4,5]})")},
    };
    // The folder is not emptied between cases, so the kept files pile up. The first is named
    // ".damaged", the second ".damaged-2", and so on, and none may replace an earlier one.
    int kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(SavePath());
        // Starts after the bad file is written, so the message searched for comes from loading.
        LogCapture logs;
        DataManager& data = Manager();
        ++kept;
        EXPECT_TRUE(logs.Contains("kept as")) << c.name;
        EXPECT_EQ(data.userData.lineUpCharacter, (std::vector<int>{4, 7, -1, -1, -1}));
        EXPECT_EQ(PlayerData::FromJson(SaveSystem::LoadFile("user_data")).lineUpCharacter, data.userData.lineUpCharacter);
        std::string aside = SavePath() + (kept == 1 ? ".damaged" : ".damaged-" + std::to_string(kept));
        EXPECT_TRUE(engine::files::Exists(aside)) << aside;
    }
}

TEST_F(DataManagerTest, ShortSaveTextIsAFirstStart) {
    // A single character counts as having no save at all, not as damage, so nothing is set aside.
    ASSERT_TRUE(SaveSystem::SaveFile("user_data", "x"));
    LogCapture logs;
    DataManager& data = Manager();
    EXPECT_EQ(data.GetLineUp(), (std::vector<int>{4, 7}));
    EXPECT_FALSE(engine::files::Exists(SavePath() + ".damaged"));
}

TEST_F(DataManagerTest, StringPreferencesLiveInTheRecord) {
    // prefData is a string that itself contains JSON, hence the escaped quotes. Its values are
    // strings too: GetInt turns "12" into 12 and falls back to the default for "Kai".
    ASSERT_TRUE(SaveSystem::SaveFile(
        "user_data", R"({"userID":"u","prefData":"{\"name\":\"Kai\",\"coins\":\"12\"}","listItem":[],"lineUpCharacter":[-1,-1,-1,-1,-1]})"));
    DataManager& data = Manager();
    EXPECT_EQ(DataManager::GetString("name", "?"), "Kai");
    EXPECT_EQ(DataManager::GetInt("coins", 0), 12);
    EXPECT_EQ(DataManager::GetInt("name", 5), 5) << "not a number: the default";
    DataManager::SetInt("coins", 13);
    Restart();
    // After a restart the preferences are available only once a manager has loaded the record that
    // contains them.
    Manager();
    EXPECT_EQ(DataManager::GetInt("coins", 0), 13);
    (void)data;
}

TEST_F(DataManagerTest, WithoutAStoredMapStringPreferencesDoNothing) {
    Manager();
    // A first start stores prefData as "null", so there is no map to write to and the value is
    // dropped; the read below then returns its default.
    DataManager::SetString("name", "Kai");
    EXPECT_EQ(DataManager::GetString("name", "?"), "?");
}

TEST_F(DataManagerTest, HostileSavesAreKeptAsideWholeWithOneLineAndTheRecordRebuilt) {
    // A valid line-up shared by most of the cases, so that the fault named in a case is what gets
    // its record refused.
    const std::string slots = R"("lineUpCharacter":[-1,-1,-1,-1,-1])";
    std::vector<HostileFile> cases = testing_support::HostileSaves();
    // The numeric cases sit just past a type's limit. 4294967297 is 2^32 + 1 and would turn into a
    // plausible 1 if cut to 32 bits, 18446744073709551615 is beyond a signed 64-bit value, and
    // 1e400 exceeds the largest double. The 100000 nested brackets would exhaust the stack of a
    // parser that recurses without a depth limit.
    for (const HostileFile& junk : std::vector<HostileFile>{
             {"an empty object", "{}"},
             {"a misspelled field", R"({"userID":"u","prefData":"null","listItems":[],)" + slots + "}"},
             {"no prefData", R"({"userID":"u","listItem":[],)" + slots + "}"},
             {"an item without its quantity", R"({"userID":"u","prefData":"null","listItem":[{"itemID":1,"itemType":0}],)" + slots + "}"},
             {"a slot beyond 32 bits", R"({"userID":"u","prefData":"null","listItem":[],"lineUpCharacter":[4294967297,-1,-1,-1,-1]})"},
             {"a quantity beyond 64 bits",
              R"({"userID":"u","prefData":"null","listItem":[{"itemID":1,"itemType":0,"quantity":18446744073709551615}],)" + slots + "}"},
             {"prefData nested deep", R"({"userID":"u","prefData":")" + testing_support::Nested(100000, '[', ']') + R"(","listItem":[],)" + slots + "}"},
             {"prefData beyond a double", R"({"userID":"u","prefData":"{\"a\":1e400}","listItem":[],)" + slots + "}"},
         })
        cases.push_back({junk.name, testing_support::Gzip(junk.bytes)});
    for (const HostileFile& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::error_code ec;
        // The folder is emptied for each case so that the file set aside gets the plain ".damaged"
        // name and not a numbered one.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry, ec);
        c.Plant(SavePath());
        LogCapture logs;
        DataManager& data = Manager();
        // One bad file must give exactly one reported problem, even though loading it fails, moves
        // it and rebuilds the record.
        EXPECT_EQ(logs.Problems(), 1);
        EXPECT_TRUE(c.IsAt(SavePath() + ".damaged")) << "kept aside whole";
        EXPECT_EQ(data.userData.lineUpCharacter, (std::vector<int>{4, 7, -1, -1, -1})) << "a fresh start";
        EXPECT_EQ(PlayerData::FromJson(SaveSystem::LoadFile("user_data")).lineUpCharacter, data.userData.lineUpCharacter);
    }
}

TEST_F(DataManagerTest, ARecordWithoutAPlayerIdGetsOneAtOnce) {
    for (const char* idField : {"", R"("userID":"",)"}) {
        SCOPED_TRACE(idField);
        Restart();
        ASSERT_TRUE(SaveSystem::SaveFile(
            "user_data", std::string("{") + idField + R"("prefData":"null","listItem":[],"lineUpCharacter":[7,-1,-1,-1,-1]})"));
        LogCapture logs;
        std::string id = *Manager().userData.userID;
        EXPECT_EQ(id.size(), 64u);
        EXPECT_EQ(logs.Problems(), 0) << "no damage: the record is kept";
        EXPECT_EQ(PlayerData::FromJson(SaveSystem::LoadFile("user_data")).userID, id) << "saved at once";
        // The start line-up would put hero 4 in this slot. Finding 7 shows that the loaded record
        // was completed and not replaced by a fresh one.
        EXPECT_EQ(DataManager::Instance()->userData.lineUpCharacter[0], 7);
    }
}

TEST_F(DataManagerTest, StoredLevelsOutsideTheRangeCannotOverflowTheLevelArithmetic) {
    DataManager& data = Manager();
    // Stored values are brought into the range from 1 to kHighestLevel when they are read, so
    // INT_MIN, -5 and 0 all become level 1.
    const struct {
        int stored;
        int level;
    } cases[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {INT_MAX, DataManager::kHighestLevel}};
    for (auto [stored, level] : cases) {
        SCOPED_TRACE(stored);
        t->runtime.preferences().SetInt("current_level", stored);  // as the configuration window can
        EXPECT_EQ(DataManager::Level(), level);
        EXPECT_EQ(data.GetLevelInfo(DataManager::Level()).sizeX, level == 1 ? 3 : 5);
        // Adding 1 to an unlimited INT_MAX would be signed overflow, which is undefined. Because
        // Level() is already limited, the sum stays within int.
        DataManager::SetLevel(DataManager::Level() + 1);  // the win's raise
        EXPECT_GT(DataManager::Level(), 1);
    }
    // GetLevelInfo has to limit its argument before subtracting 1 for the index, since INT_MIN - 1
    // would overflow too.
    EXPECT_EQ(data.GetLevelInfo(INT_MIN).sizeX, 3);
}

TEST_F(DataManagerTest, AFailedSaveIsShownOnceUntilASaveSucceedsAgain) {
    engine::Canvas& canvas = engine::widgets::MakeCanvas("Canvas");
    engine::Text& label = MakeTitle(canvas.gameObject(), "Notify", "", {0, 0}, 56, engine::colors::White);
    // The notice is shown through the UIManager's label, so both must exist before the first save
    // fails.
    t->scene().CreateGameObject("UIManager")->AddComponentWith<UIManager>([&](UIManager& m) { m.notifyText = &label; });
    DataManager& data = Manager();
    // Clears the text after looking at it, so a call reports only a notice that appeared since the
    // previous call.
    auto noticeShown = [&] {
        bool shown = label.gameObject().activeSelf() && label.text() == DataManager::kSaveFailedNotice;
        label.SetText("");
        return shown;
    };
    // A folder where a write's temporary file goes fails that write, as a full disk or a
    // read-only folder does.
    const std::string pid = std::to_string(getpid());
    // The temporary names contain the process ID, so they are built at run time. The record and
    // the level are separate files, and each needs its own block.
    const std::string saveBlock = SavePath() + ".tmp-" + pid, levelBlock = folder.File("preferences.json.tmp-" + pid);
    auto block = [](const std::string& path) { std::filesystem::create_directory(path); };
    auto unblock = [](const std::string& path) { std::filesystem::remove(path); };

    block(saveBlock);
    block(levelBlock);
    data.AddCharacterToLineUp(7, 2);
    EXPECT_TRUE(noticeShown());
    // The line-up save above already showed the notice. This level save and the item save after it
    // fail as well but stay silent, because both kinds of save count toward the same run of
    // failures.
    DataManager::SetLevel(3);
    data.ModifyItemData(0, {{9, ItemType::Character, 1}});
    EXPECT_FALSE(noticeShown()) << "once per run of failures";

    unblock(saveBlock);
    unblock(levelBlock);
    // With the blocks gone, the record and the level are both saved successfully, which ends the
    // run and lets the next failure be announced.
    data.RemoveCharacterFromLineUp(2);
    DataManager::SetLevel(3);
    EXPECT_FALSE(noticeShown()) << "saves that succeed show nothing";
    block(levelBlock);
    // Only the level file is blocked now, so a failing level save is enough by itself to bring the
    // notice back.
    DataManager::SetLevel(4);
    EXPECT_TRUE(noticeShown()) << "a new run of failures is shown again";
}
