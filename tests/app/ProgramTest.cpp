/*
 * Runs the program and its start-up helpers against real folders, files and environment variables,
 * then checks what they leave behind: a picture, a save, a folder or an error's text. Each test
 * first declares a TempFolder and puts its files below it, so guards declared later are undone
 * before the folder goes. The Program tests fill an Options, hand it to RunProgram and look at the
 * results once that call has returned or thrown. A saved game is read back through a second
 * runtime pointed at the same data folder.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Scripts/Common/System/SaveSystem.h"
#include "Scripts/Manager/PlayerData.h"
#include "DataFolder.h"
#include "Program.h"
#include "Scene/GameScene.h"
#include "SdlModuleLoader.h"
#include "UsageError.h"
#include "support/Pixels.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;
using testing_support::TestRuntime;

namespace {

// The process id keeps test processes running side by side apart, the test's name the tests within
// one process. The name comes from the running test, so a TempFolder has to be built inside a
// test's body. The folder itself is not created here: a test that writes straight into it calls
// create_directories first.
struct TempFolder {
    fs::path path = fs::path(testing::TempDir()) / ("gridcharge-" + std::to_string(::getpid()) + "-" +
                                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers of an earlier process with the same id that ended before its destructor
    // ran; a missing folder is no error.
    TempFolder() { fs::remove_all(path); }
    ~TempFolder() { fs::remove_all(path); }
};

// Compares an item's whole text, so a label that merely contains the words does not count.
bool HasText(const engine::DrawList& list, const std::string& text) {
    for (const auto& item : list.Items())
        if (item.kind == engine::PrimitiveKind::Text && list.TextOf(item) == text) return true;
    return false;
}

}  // namespace

TEST(GameScene, StartsUnderTheSplashThenShowsTheFirstLevel) {
    TempFolder temp;
    // Declared before the runtime and so destroyed after it: whatever in the scene refers to the
    // data stays valid to the end.
    const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    TestRuntime t;
    t.runtime.SetDataFolder((temp.path / "data").string());
    BuildGameScene(t.runtime, data);
    // Three frames are still under the splash; the two seconds after them outlast it. Checking
    // both texts at both moments shows that one replaces the other.
    t.Step(3);
    EXPECT_TRUE(HasText(t.backend.LastFrame(), "GRIDCHARGE"));
    EXPECT_FALSE(HasText(t.backend.LastFrame(), "Wave 1/3"));
    t.StepSeconds(2);
    EXPECT_FALSE(HasText(t.backend.LastFrame(), "GRIDCHARGE"));
    EXPECT_TRUE(HasText(t.backend.LastFrame(), "Wave 1/3"));
    EXPECT_TRUE(HasText(t.backend.LastFrame(), "50/50"));
}

TEST(DataFolder, MakesTheRequestedFolder) {
    TempFolder temp;
    fs::path folder = temp.path / "nested" / "data";
    // Neither the folder nor its parents exist yet, so the whole chain has to be made. A requested
    // path comes back exactly as given, without the closing slash the default folder's path has.
    EXPECT_EQ(PrepareDataFolder(folder.string()), folder.string());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(PrepareDataFolder(folder.string()), folder.string());  // already there
}

TEST(DataFolder, AFileInTheWayIsAnError) {
    TempFolder temp;
    // Needed for the file to be written at all: an ofstream does not make folders and fails
    // silently, and then nothing would be in the way.
    fs::create_directories(temp.path);
    std::ofstream(temp.path / "file") << "x";
    EXPECT_THROW(PrepareDataFolder((temp.path / "file").string()), std::runtime_error);
}

// Sets an environment variable for the test's length.
struct ScopedEnvironment {
    std::string name;
    // Empty when the variable was not set at all, which differs from being set to an empty string.
    std::optional<std::string> old;
    ScopedEnvironment(std::string variable, const std::optional<std::string>& value) : name(std::move(variable)) {
        // Copied into a string before Set runs, because changing the environment may invalidate
        // the pointer getenv returned.
        if (const char* was = std::getenv(name.c_str())) old = was;
        Set(value);
    }
    ~ScopedEnvironment() { Set(old); }
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

TEST(DataFolder, WithoutARequestTheUsersDataFolderIsMadeForTheUserAlone) {
    TempFolder temp;
    struct Case {
        std::optional<std::string> dataHome;
        fs::path expected;
    };
    // An empty XDG_DATA_HOME counts as unset, and both fall back to .local/share under HOME. The
    // last two cases share a folder, so the third finds it already made by the second. Paths are
    // compared as strings, so the closing slash matters.
    for (const Case& c : {Case{(temp.path / "xdg").string(), temp.path / "xdg" / "gridcharge/"},
                          Case{"", temp.path / "home" / ".local" / "share" / "gridcharge/"},
                          Case{std::nullopt, temp.path / "home" / ".local" / "share" / "gridcharge/"}}) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironment home("HOME", (temp.path / "home").string());
        EXPECT_EQ(PrepareDataFolder(""), c.expected.string());
        EXPECT_TRUE(fs::is_directory(c.expected));
        // The mask leaves the nine read, write and execute bits, which must be 0700: all for the
        // owner, none for group or others.
        EXPECT_EQ(fs::status(c.expected).permissions() & fs::perms::all, fs::perms::owner_all);
        EXPECT_EQ(PrepareDataFolder(""), c.expected.string());  // already there
    }
    // The loop's guards have put the old values back by now. With both variables gone there is no
    // place to derive a folder from, which must be an error.
    ScopedEnvironment dataHome("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);
    EXPECT_THROW(PrepareDataFolder(""), std::runtime_error);
}

TEST(SdlModule, AMissingOrBrokenModuleIsNamed) {
    TempFolder temp;
    fs::create_directories(temp.path);
    std::ofstream(temp.path / "not-a-module.so") << "text";
    struct Case {
        fs::path file;
        std::string says;
    };
    // The first path does not exist, the second exists but holds plain text, so the two ways of
    // failing are told apart by the message. Each message must also contain the path.
    for (const Case& c : {Case{temp.path / "gridcharge-sdl.so", "is missing"},
                          Case{temp.path / "not-a-module.so", "cannot load the SDL backend"}}) {
        try {
            LoadSdlModule(c.file.string());
            // ADD_FAILURE records the failure and goes on to the next case, where FAIL would leave
            // the test.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

// The window with SDL's dummy video driver, which draws into memory: the run opens, plays its
// frames and saves what it showed.
TEST(Program, WindowedRunWritesTheLastFrame) {
    TempFolder temp;
    // SDL reads both variables when it starts video and audio, so they have to be set before
    // RunProgram. With them the test needs neither a display nor a sound device.
    ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    Options options;
    options.frames = 5;
    options.dt = 1.0f / 60.0f;
    options.size = {120, 200};
    options.seed = 7;
    options.dataDir = (temp.path / "data").string();
    options.screenshot = (temp.path / "out.png").string();
    RunProgram(options);
    engine::sdl::SurfacePtr png(IMG_Load(options.screenshot.c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 120);
    EXPECT_EQ(png->h, 200);
}

TEST(Program, HeadlessRunWritesTheLastFrame) {
    TempFolder temp;
    fs::create_directories(temp.path);
    fs::path script = temp.path / "taps.txt";
    {
        // The inner block closes the stream, which writes the taps out before RunProgram opens the
        // file. The loop runs from frame 124 to 164 in steps of 4, which makes 11 taps: two for
        // each of five lines and one to close. They land on (100, 150), the centre of the 200x300
        // screen.
        std::ofstream taps(script);
        taps << "2 down 0 10 10\n3 up 0 10 10\n";
        // The first level's dialogue tapped through, two taps a line and one to close it.
        for (int frame = 124; frame < 168; frame += 4) taps << frame << " down 0 100 150\n" << frame + 1 << " up 0 100 150\n";
    }
    Options options;
    options.headless = true;
    options.frames = 200;  // past the splash and the dialogue
    options.size = {200, 300};
    options.seed = 7;
    options.dataDir = (temp.path / "data").string();
    options.screenshot = (temp.path / "out.png").string();
    options.script = script.string();
    RunProgram(options);

    EXPECT_TRUE(fs::is_directory(temp.path / "data"));
    engine::sdl::SurfacePtr png(IMG_Load(options.screenshot.c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 300);
    // The corner shows the ground around the board, the centre the board.
    auto pixels = testing_support::AsRgba32(png.get());
    EXPECT_EQ(testing_support::PixelAt(pixels.get(), 0, 0), (testing_support::Rgba{0x14, 0x1B, 0x2D, 255}));
    // The centre is checked just for differing from the corner, so the board's look may change
    // without breaking the test.
    EXPECT_NE(testing_support::PixelAt(pixels.get(), 100, 150), testing_support::PixelAt(pixels.get(), 0, 0));
}

TEST(Program, BadScriptStopsBeforeRunning) {
    TempFolder temp;
    fs::create_directories(temp.path);
    fs::path script = temp.path / "bad.txt";
    // The first line is valid and the second is not, so the error has to carry line number 2 and
    // quote the bad line.
    std::ofstream(script) << "1 down 0 1 2\nnonsense\n";
    Options options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = (temp.path / "data").string();
    options.script = script.string();
    try {
        RunProgram(options);
        FAIL() << "no error";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()),
                  script.string() + ":2: expected 'FRAME down|move|up ID X Y', got 'nonsense'");
    }
    // The script is parsed before the data folder is made, so a bad one leaves nothing on disk.
    EXPECT_FALSE(fs::exists(temp.path / "data"));
}

namespace {
Options HeadlessRun(const TempFolder& temp) {
    Options options;
    options.headless = true;
    // At 60 frames a second 70 frames last about 1.17 s, a little past that moment.
    options.frames = 70;  // the record is read at 1 s
    options.dataDir = (temp.path / "data").string();
    return options;
}

// Call it after RunProgram has returned. Reading through a fresh runtime shows that the record
// reached the disk and was not just held in memory.
PlayerData SavedRecord(const Options& options) {
    TestRuntime t;
    t.runtime.SetDataFolder(options.dataDir);
    return PlayerData::FromJson(SaveSystem::LoadFile("user_data"));
}
}  // namespace

TEST(Program, FirstStartSavesTheStartHeroes) {
    TempFolder temp;
    Options options = HeadlessRun(temp);
    RunProgram(options);
    PlayerData record = SavedRecord(options);
    const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    // An assertion, since the loop below indexes the record by the start list's positions. The
    // line-up must hold the heroes' IDs in that list's order.
    ASSERT_EQ(record.listItem.size(), data.startCharacters.size());
    for (size_t i = 0; i < data.startCharacters.size(); ++i)
        EXPECT_EQ(record.lineUpCharacter[i], data.startCharacters[i]->ID);
}

TEST(Program, DamagedSaveIsKeptAsideAndANewRecordStarts) {
    TempFolder temp;
    Options options = HeadlessRun(temp);
    fs::create_directories(options.dataDir);
    // The save named "user_data" is stored as user_data.gz; plain text under that name cannot be
    // unpacked.
    std::ofstream(fs::path(options.dataDir) / "user_data.gz") << "not a save";
    testing_support::LogCapture logs;
    RunProgram(options);
    EXPECT_TRUE(logs.Contains("The saved game cannot be read"));
    EXPECT_TRUE(fs::exists(fs::path(options.dataDir) / "user_data.gz.damaged"));
    // Reads user_data.gz again, so a new readable record must have taken the damaged file's name.
    // Its line-up has five places.
    EXPECT_EQ(SavedRecord(options).lineUpCharacter.size(), 5u);
}

TEST(Program, BrokenDataFileStopsTheStartNamingFileAndField) {
    TempFolder temp;
    fs::create_directories(temp.path / "assets");
    // Works on a copy of the shipped files, so that one can be replaced while the others stay
    // valid and the shipped folder is untouched.
    for (const auto& file : fs::directory_iterator(GRIDCHARGE_DATA_DIR))
        fs::copy(file.path(), temp.path / "assets" / file.path().filename());
    std::ofstream(temp.path / "assets" / "data_manager.json") << R"({"startCharacters": ["one"]})";
    Options options = HeadlessRun(temp);
    options.assetsDir = (temp.path / "assets").string();
    try {
        RunProgram(options);
        FAIL() << "started";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), R"(data_manager.json: startCharacters[0]: expected an integer, got "one")");
    }
    // Checks for the save and not the folder: a start that fails on its data must not have written
    // a record.
    EXPECT_FALSE(fs::exists(temp.path / "data" / "user_data.gz"));
}
