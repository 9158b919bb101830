/*
 * Drives the developer tools' configuration window through its fields, dropdown and buttons, and
 * checks the overrides it manages. An added entry goes to three places: the preference store the
 * game reads, the window's list and rows, and a compressed list file written by SaveSystem. Tests
 * compare these after adding, editing and deleting, and build a second scene on the same data
 * folder to act as a restart. The last tests open the window over list files it cannot use and
 * expect them to be put aside under a ".damaged" name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Scripts/Common/DebugSystem/UIConfigElement.h"
#include "Scripts/Common/System/SaveSystem.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/core/Runtime.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "support/DeveloperToolsScene.h"
#include "support/HostileFiles.h"

using testing_support::DeveloperToolsScene;
using testing_support::TempFolder;

namespace {

// The save name of the list, without the ".gz" that the file on disk carries. It must match the
// name the window uses, or savedList and the planted files would miss the window's own file.
constexpr const char* kFile = "xconfigwindowdatax";
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
// The numbers matter twice: they are written as "type" in the saved list, and they are the row
// positions in the dropdown. The first value that is not a type is 3.
enum TypeOption { kInt = 0, kString = 1, kFloat = 2 };

struct Entry {
    const char* key;
    const char* value;
    TypeOption type;
};

// The developer tools in developer mode with the configuration window open.
struct ConfigWindowScene : DeveloperToolsScene {
    // The window is opened during construction, and that is when the saved list is read. A test
    // that plants a file or captures the log must do so before it creates this scene.
    explicit ConfigWindowScene(const std::string& dataFolder = "") : DeveloperToolsScene(1, dataFolder) {
        Tap(*panel().openConfigWindowButton);
    }

    void ChooseType(TypeOption type) {
        engine::Dropdown& dropdown = *window().typeDropdown;
        // When the type is already selected there is nothing to choose, and the list is not
        // opened.
        if (dropdown.value() == type) return;
        Tap(dropdown);
        // Looked up after the tap, which opens the list. The row is then tapped at its centre on
        // the screen, as a user would do it.
        auto& row = *dropdown.list()->transform().GetChild(type)->gameObject().GetComponent<engine::RectTransform>();
        Tap(row.ScreenRect().center());
    }
    // Clears the field (the fields keep their text) and enters the new text.
    void Retype(engine::InputField& field, const std::string& text) {
        // Cleared without notifying, because in a row's field an empty value would count as an
        // edit and be refused with its own message.
        field.SetTextWithoutNotify("");
        Enter(field, text);
    }
    // Composes the entry in the window's fields and presses Add.
    void Add(const Entry& entry) {
        Retype(*window().keyInputField, entry.key);
        ChooseType(entry.type);
        Retype(*window().valueInputField, entry.value);
        Tap(*window().addButton);
    }
    // Uses at(), so a missing row throws and fails the test instead of reading past the end.
    UIConfigElement& row(size_t i) { return *window().configElements.at(i); }
    void EditRow(size_t i, const std::string& value) { Retype(*row(i).valueField, value); }
    std::string message() { return window().notifyText->text(); }
    engine::Color messageColor() { return window().notifyText->color(); }
    // Reads the file again at each call, so it shows what was really saved and not what the window
    // holds in memory.
    std::string savedList() { return SaveSystem::LoadFile(kFile); }
    engine::Preferences& store() { return t.runtime.preferences(); }
    // The store as a restart would read it from disk.
    engine::Preferences storeOnDisk() { return engine::Preferences(store().filePath()); }
    // Skips hidden rows, which stay in configElements after a deletion. The keys come in the order
    // of the rows.
    std::vector<std::string> keysShown() {
        std::vector<std::string> keys;
        for (auto& handle : window().configElements)
            if (handle && Shown(*handle)) keys.push_back(handle->keyNameText->text());
        return keys;
    }
};

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Bytes(const std::string& path) {
    // Opened as binary so that no line ends are translated. A file that cannot be opened gives an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(ConfigWindow, AddingAnIntOverrideStoresItListsItAndSavesIt) {
    ConfigWindowScene dev;
    dev.Add({"current_level", "12", kInt});
    EXPECT_EQ(dev.message(), UIConfigWindow::kAdded);
    EXPECT_EQ(dev.messageColor(), kGreen);
    // The default of -1 differs from the value expected, so a key that was not stored cannot pass.
    // The next line repeats the check on a store read back from the file.
    EXPECT_EQ(dev.store().GetInt("current_level", -1), 12);
    EXPECT_EQ(dev.storeOnDisk().GetInt("current_level", -1), 12);
    EXPECT_EQ(DataManager::Level(), 12) << "the game reads the overridden level";
    // The value is saved as text even for an Int. The number under "type" tells how to read it.
    EXPECT_EQ(dev.savedList(), R"({"configElements":[{"key":"current_level","value":"12","type":0}]})");
    ASSERT_EQ(dev.window().configElements.size(), 1u);
    EXPECT_EQ(dev.row(0).paramTypeText->text(), "Int");
    EXPECT_EQ(dev.row(0).keyNameText->text(), "current_level");
    EXPECT_EQ(dev.row(0).valueField->text(), "12");
}

TEST(ConfigWindow, AddChecksKeyThenValueThenDuplicates) {
    // The first row leaves both fields empty and expects the key message, which fixes the order of
    // the checks. The last shows that keys are compared with case: "Current_Level" is a new entry
    // beside "current_level".
    const struct {
        const char* name;
        Entry entry;
        const char* message;
        size_t entriesAfter;
    } cases[] = {
        {"key and value empty", {"", "", kInt}, UIConfigWindow::kKeyEmpty, 1},
        {"value empty", {"speed", "", kInt}, UIConfigWindow::kValueEmpty, 1},
        {"a key already listed", {"current_level", "3", kInt}, UIConfigWindow::kKeyExists, 1},
        {"the key in other case", {"Current_Level", "3", kInt}, UIConfigWindow::kAdded, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigWindowScene dev;
        dev.Add({"current_level", "12", kInt});
        dev.Add(c.entry);
        EXPECT_EQ(dev.message(), c.message);
        // A count of 2 marks the one case that is accepted, so it also selects the colour.
        EXPECT_EQ(dev.messageColor(), c.entriesAfter == 2 ? kGreen : kRed);
        EXPECT_EQ(dev.window().configData.configElements.size(), c.entriesAfter);
        EXPECT_EQ(dev.store().GetInt("current_level", -1), 12) << "a rejected add changes nothing";
    }
}

TEST(ConfigWindow, ASecondPressOfAddFindsTheKeyListed) {
    ConfigWindowScene dev;
    dev.Add({"music_setting", "0", kInt});
    // The fields still hold the key and value of the first press, so this sends the same entry
    // again.
    dev.Tap(*dev.window().addButton);
    EXPECT_EQ(dev.message(), UIConfigWindow::kKeyExists);
    EXPECT_EQ(dev.window().configData.configElements.size(), 1u);
}

TEST(ConfigWindow, EachTypeIsStoredAsItsKindAndTextWhenItIsNoNumber) {
    ConfigWindowScene dev;
    dev.Add({"ratio", "1.5", kFloat});
    dev.Add({"name", "12", kString});
    // Rows follow the order of adding, so ratio is row 0, name row 1 and offset row 2 in the edits
    // below.
    dev.Add({"offset", "-3", kInt});
    EXPECT_FLOAT_EQ(dev.store().GetFloat("ratio", -1), 1.5f);
    EXPECT_EQ(dev.store().GetString("name", "?"), "12") << "a String stays text even when it reads as a number";
    EXPECT_EQ(dev.store().GetInt("offset", 0), -3);
    EXPECT_EQ(dev.row(0).paramTypeText->text(), "Float");
    EXPECT_EQ(dev.row(1).paramTypeText->text(), "String");

    // A row's field takes any text; an Int or Float that is no number is stored as text.
    dev.EditRow(2, "abc");
    // A comma is not taken as a decimal point, and the leading "1" is not used by itself: the
    // whole text "1,5" is stored. The entry keeps its type 2 in the saved list.
    dev.EditRow(0, "1,5");
    EXPECT_EQ(dev.store().GetString("offset", "?"), "abc");
    EXPECT_EQ(dev.store().GetInt("offset", 99), 99) << "read as a whole number, text gives the default";
    EXPECT_EQ(dev.store().GetString("ratio", "?"), "1,5");
    EXPECT_EQ(dev.savedList(),
              R"({"configElements":[{"key":"ratio","value":"1,5","type":2},{"key":"name","value":"12","type":1},)"
              R"({"key":"offset","value":"abc","type":0}]})");
}

TEST(ConfigWindow, ARowEditRewritesItsEntryInPlaceAndAnEmptyValueIsRefused) {
    ConfigWindowScene dev;
    // Three entries, so that editing the middle one shows both its neighbours and the order
    // unchanged.
    for (const char* key : {"a", "b", "c"}) dev.Add({key, "1", kInt});
    dev.EditRow(1, "7");
    EXPECT_EQ(dev.message(), UIConfigWindow::kChanged);
    EXPECT_EQ(dev.messageColor(), kGreen);
    EXPECT_EQ(dev.store().GetInt("b", -1), 7);
    EXPECT_EQ(dev.storeOnDisk().GetInt("b", -1), 7);
    EXPECT_EQ(dev.keysShown(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dev.savedList(), R"({"configElements":[{"key":"a","value":"1","type":0},)"
                               R"({"key":"b","value":"7","type":0},{"key":"c","value":"1","type":0}]})");

    // Taken before the refused edit. The list in memory, the store and the file must all still
    // hold the 7.
    std::string before = dev.savedList();
    dev.EditRow(1, "");
    EXPECT_EQ(dev.message(), UIConfigWindow::kValueEmpty);
    EXPECT_EQ(dev.messageColor(), kRed);
    EXPECT_EQ(dev.window().configData.configElements[1].value, "7");
    EXPECT_EQ(dev.store().GetInt("b", -1), 7);
    EXPECT_EQ(dev.savedList(), before);
}

TEST(ConfigWindow, DeletingAnEntryRemovesItsOverrideForGoodAndHidesASpareRow) {
    ConfigWindowScene dev;
    for (const char* key : {"a", "b", "c"}) dev.Add({key, "1", kInt});
    // Deletes the first of three, so the rest move up: rows 0 and 1 now show b and c, and row 2 is
    // the one hidden.
    dev.Tap(*dev.row(0).deleteButton);

    EXPECT_FALSE(dev.store().HasKey("a"));
    EXPECT_FALSE(dev.storeOnDisk().HasKey("a")) << "an abrupt exit now must not bring the override back";
    EXPECT_EQ(dev.keysShown(), (std::vector<std::string>{"b", "c"}));
    ASSERT_EQ(dev.window().configElements.size(), 3u) << "rows are never destroyed";
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.row(2)));
    EXPECT_EQ(dev.savedList(),
              R"({"configElements":[{"key":"b","value":"1","type":0},{"key":"c","value":"1","type":0}]})");

    // Fills the hidden row 2 instead of creating a fourth. Code that walks configElements must
    // therefore expect rows that show no entry.
    dev.Add({"d", "4", kInt});
    EXPECT_EQ(dev.window().configElements.size(), 3u) << "the hidden row is used again";
    EXPECT_EQ(dev.keysShown(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST(ConfigWindow, TheListComesBackWhenShownAgainAndAfterARestart) {
    TempFolder data;
    {
        ConfigWindowScene dev(data.path());
        dev.Add({"current_level", "12", kInt});
        dev.Add({"ratio", "0.25", kFloat});
        dev.Tap(*dev.window().closeButton);
        dev.Tap(*dev.panel().openConfigWindowButton);
        EXPECT_EQ(dev.message(), "") << "showing again clears the message";
        EXPECT_EQ(dev.window().keyInputField->text(), "ratio") << "and keeps the composing fields";
        EXPECT_EQ(dev.keysShown(), (std::vector<std::string>{"current_level", "ratio"}));
    }
    ConfigWindowScene restarted(data.path());
    EXPECT_EQ(restarted.keysShown(), (std::vector<std::string>{"current_level", "ratio"}));
    EXPECT_EQ(restarted.row(1).valueField->text(), "0.25");
    EXPECT_EQ(restarted.store().GetInt("current_level", -1), 12) << "the override itself lives in the store";
}

TEST(ConfigWindow, ASavedListThatCannotBeReadIsKeptAsideAndTheWindowStartsEmpty) {
    const struct {
        const char* name;
        std::string text;  // saved as the list's text; empty: the raw bytes below instead
        std::string rawBytes;
    } cases[] = {
        {"not gzip", "", "plain bytes"},
        {"cut-off gzip", "", std::string("\x1f\x8b\x08\x00", 4)},
        {"not JSON", "{\"configElements\":[", ""},
        {"another shape", "[1,2,3]", ""},
        {"an entry of another shape", R"({"configElements":[{"key":"a","value":1,"type":0}]})", ""},
        {"an unknown type", R"({"configElements":[{"key":"a","value":"1","type":3}]})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        std::string path;
        {
            testing_support::TestRuntime t;
            t.runtime.SetDataFolder(data.path());
            path = SaveSystem::GetSavePath(kFile);
            // Raw bytes go straight to the path and skip the compression. SaveFile instead writes
            // a well-formed file whose content is the problem.
            if (c.text.empty()) std::ofstream(path, std::ios::binary) << c.rawBytes;
            else ASSERT_TRUE(SaveSystem::SaveFile(kFile, c.text));
        }
        // Read before the window opens, because opening it moves the file away from this path.
        std::string damaged = Bytes(path);
        testing_support::LogCapture logs;
        ConfigWindowScene dev(data.path());
        EXPECT_TRUE(DeveloperToolsScene::Shown(dev.window()));
        EXPECT_TRUE(dev.window().configData.configElements.empty());
        EXPECT_TRUE(dev.keysShown().empty());
        EXPECT_EQ(dev.message(), UIConfigWindow::kDamaged);
        EXPECT_EQ(dev.messageColor(), kRed);
        EXPECT_TRUE(logs.Contains("could not be read"));

        // Saving a new list uses the original path again. The copy put aside must still match the
        // damaged bytes afterwards.
        dev.Add({"current_level", "2", kInt});
        EXPECT_EQ(dev.savedList(), R"({"configElements":[{"key":"current_level","value":"2","type":0}]})");
        std::string aside = path + ".damaged";
        EXPECT_EQ(Bytes(aside), damaged) << "the damaged file is kept, not overwritten";
    }
}

TEST(ConfigWindow, ASavedNullIsAnEmptyListAndNothingIsKeptAside) {
    TempFolder data;
    {
        testing_support::TestRuntime t;
        t.runtime.SetDataFolder(data.path());
        // The text null is valid JSON, so it counts as a list with nothing in it and not as
        // damage: no message and no file put aside.
        ASSERT_TRUE(SaveSystem::SaveFile(kFile, "null"));
    }
    ConfigWindowScene dev(data.path());
    EXPECT_TRUE(dev.keysShown().empty());
    EXPECT_EQ(dev.message(), "");
    // Looks through the whole folder, so a file put aside under a differently built name would be
    // noticed as long as it contains "damaged".
    for (const std::string& name : FilesIn(data.path())) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

TEST(ConfigWindow, LoadConfigWritesTheParsableEntriesAgain) {
    ConfigWindowScene dev;
    dev.Add({"level", "12", kInt});
    dev.Add({"ratio", "1.5", kFloat});
    dev.Add({"name", "mira", kString});
    dev.Add({"broken_int", "5", kInt});
    dev.Add({"broken_float", "5", kFloat});
    // Both entries are added with a number and then edited, so each keeps its Int or Float type
    // with text that does not parse.
    dev.EditRow(3, "five");
    dev.EditRow(4, "half");
    // Empties the store but not the window's list, so whatever is found below was written by
    // LoadConfig.
    dev.store().DeleteAll();

    dev.window().LoadConfig();
    EXPECT_EQ(dev.store().GetInt("level", -1), 12);
    EXPECT_FLOAT_EQ(dev.store().GetFloat("ratio", -1), 1.5f);
    EXPECT_EQ(dev.store().GetString("name", "?"), "mira");
    // This differs from a row edit, which stores such text as a string. LoadConfig writes nothing
    // for it, so the key stays absent.
    EXPECT_FALSE(dev.store().HasKey("broken_int")) << "an Int that does not parse is skipped";
    EXPECT_FALSE(dev.store().HasKey("broken_float")) << "so is a Float";
}

TEST(ConfigWindow, AHostileListFileIsKeptAsideWholeWithOneLineAndTheWindowStartsEmpty) {
    for (const testing_support::HostileFile& c : testing_support::HostileSaves()) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        // Adds the ".gz" by hand, because the file is planted before there is a runtime to ask for
        // the save path.
        const std::string path = data.File(std::string(kFile) + ".gz");
        c.Plant(path);
        testing_support::LogCapture logs;
        ConfigWindowScene dev(data.path());
        // Exactly one problem line is expected, however the file is broken. The capture starts
        // before the scene because the list is read during its construction.
        EXPECT_EQ(logs.Problems(), 1);
        EXPECT_TRUE(c.IsAt(path + ".damaged"));
        EXPECT_TRUE(dev.keysShown().empty());
        EXPECT_EQ(dev.message(), UIConfigWindow::kDamaged);
        // Shows that the original path is free again: a new list can be saved there once the
        // planted file has been moved.
        dev.Add({"current_level", "2", kInt});
        EXPECT_EQ(dev.savedList(), R"({"configElements":[{"key":"current_level","value":"2","type":0}]})");
    }
}
