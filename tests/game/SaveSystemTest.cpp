/*
 * Drives the save system against real files: it writes compressed saves into a temporary data
 * folder, reads them back through the loader and its async twin, and checks the bytes with zlib
 * and the gzip program. The fixture points the runtime's data folder at a new directory for each
 * test, and GetSavePath resolves inside it. Bad or foreign input is planted straight on a save's
 * path with WriteBytes or GzipWithTool, and LoadFault turns what the loaders throw into a kind
 * that can be compared. LogCapture is created just before the calls whose lines a test counts.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <zlib.h>

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Common/System/SaveSystem.h"
#include "engine/core/GameObject.h"
#include "engine/services/FileStore.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::TestRuntime;
using Kind = SaveFileError::Kind;
namespace files = engine::files;

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed when the statement ends and the file
    // can be read at once. Binary mode keeps line ends as they are.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that gives no value becomes the text "<missing>", so a comparison fails with something
// readable instead of an exception.
std::string ReadBytes(const std::string& path) { return files::ReadAll(path).value_or("<missing>"); }

// The gzip program, an implementation independent of ours.
std::string GunzipWithTool(const std::string& path, const TempFolder& scratch) {
    const std::string out = scratch.File("gunzipped");
    // The quotes keep a path with spaces in one piece. Exit status 0 also means that gzip found
    // the CRC and length in the trailer to match the data.
    EXPECT_EQ(std::system(("gzip -dc < '" + path + "' > '" + out + "'").c_str()), 0);
    return ReadBytes(out);
}

// A gzip file made by the gzip program from a named file, so its header carries a name and a time.
void GzipWithTool(const std::string& bytes, const std::string& target, const TempFolder& scratch) {
    const std::string source = scratch.File("note.txt");
    WriteBytes(source, bytes);
    // With -c the result goes to standard output, so the target may have any name. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_EQ(std::system(("gzip -c '" + source + "' > '" + target + "'").c_str()), 0);
}

// Text that deflate can hardly shrink, so its member spans many 4096-byte blocks.
std::string NoisyText(size_t size) {
    // The fixed seed gives the same text on every run. The 90 symbols, '!' to 'z', carry about 6.5
    // bits each, so 40000 characters still take some 32000 bytes when compressed.
    std::mt19937 random(7);
    std::string text(size, ' ');
    for (char& c : text) c = static_cast<char>('!' + random() % 90);
    return text;
}

// A set, because a directory is listed in no particular order; comparing the whole set also shows
// files nobody expected.
std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Counts by level, not by wording, so the text of an error can change without breaking the tests.
int ErrorLines(const LogCapture& logs) {
    return static_cast<int>(std::count_if(logs.lines.begin(), logs.lines.end(),
                                          [](const LogCapture::Line& l) { return l.level == engine::LogLevel::Error; }));
}

class SaveSystemTest : public ::testing::Test {
protected:
    // Runs after all the members are built, so the folder exists before the runtime is pointed at
    // it.
    SaveSystemTest() { t.runtime.SetDataFolder(data.path()); }

    // The kind of SaveFileError that loading name raises, through both loaders; nothing when they load.
    std::optional<Kind> LoadFault(const std::string& name) {
        // Two separate results, so that a fault raised by only one of the loaders shows up as a
        // difference.
        std::optional<Kind> syncKind, asyncKind;
        try {
            SaveSystem::LoadFile(name);
        } catch (const SaveFileError& e) {
            syncKind = e.kind();
            // The message must hold the full path of the save, so that a log or dialog showing it
            // tells which file is at fault.
            EXPECT_NE(std::string(e.what()).find(SaveSystem::GetSavePath(name)), std::string::npos) << e.what();
        }
        try {
            // An exception from the load is kept in the future and thrown again by get(); without
            // that call the fault would go unseen.
            SaveSystem::LoadFileAsync(name).get();
        } catch (const SaveFileError& e) {
            asyncKind = e.kind();
        }
        EXPECT_EQ(syncKind, asyncKind) << "the async loader reports what the loader raises";
        return syncKind;
    }

    // Members are destroyed in reverse order, so the runtime goes first, while its data folder
    // still stands. Keep the folders declared above it.
    TempFolder data;
    TempFolder scratch;
    TestRuntime t;
};

}  // namespace

TEST_F(SaveSystemTest, AbcIsOneStandardGzipMemberWithTheFixedHeader) {
    ASSERT_TRUE(SaveSystem::SaveFile("t", "abc"));
    const std::string path = SaveSystem::GetSavePath("t");
    EXPECT_EQ(path, data.File("t.gz"));

    const std::string bytes = ReadBytes(path);
    // Ten bytes of header and eight of trailer. Stopping here on a shorter file also keeps
    // bytes.size() - 8 below from wrapping round.
    ASSERT_GE(bytes.size(), 18u);
    // The length 10 is given because the literal holds zero bytes; built without it, the string
    // would end at the first one.
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03", 10));
    // Trailer: CRC-32 and length of "abc", little-endian.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>("abc"), 3);
    std::string trailer;
    for (int i = 0; i < 4; ++i) trailer.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    trailer += std::string("\x03\x00\x00\x00", 4);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), trailer);
    EXPECT_EQ(GunzipWithTool(path, scratch), "abc");
}

TEST_F(SaveSystemTest, TextsRoundTripAsUtf8WithoutByteOrderMark) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"json", R"({"userID":"x","listItem":[1,2,3]})"},
        {"non-ASCII", "Grüße, 日本語, 🎮"},
        {"starts with a byte-order mark character", "\xEF\xBB\xBFkept"},
        {"large", NoisyText(300 * 1024)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case saves under the same name, so each save but the first also replaces the one
        // before.
        ASSERT_TRUE(SaveSystem::SaveFile("round", c.text));
        const std::string path = SaveSystem::GetSavePath("round");
        if (c.text.empty()) {
            // The empty text is not wrapped in a gzip member at all, so the gzip program cannot be
            // asked to unpack it.
            EXPECT_EQ(std::filesystem::file_size(path), 0u) << "the empty text is a file of zero bytes";
        } else {
            EXPECT_EQ(GunzipWithTool(path, scratch), c.text) << "stored as the text's own bytes, no mark added";
        }
        if (c.text.rfind("\xEF\xBB\xBF", 0) == 0) {
            // A text that itself begins with U+FEFF reads back without it, as any text reader would.
            EXPECT_EQ(SaveSystem::LoadFile("round"), c.text.substr(3));
        } else {
            EXPECT_EQ(SaveSystem::LoadFile("round"), c.text);
        }
    }
}

TEST_F(SaveSystemTest, ForeignGzipFilesAreDecodedByTheirByteOrderMark) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literals. Some literals are split because a hex
    // escape takes in every hex digit after it: \xFF followed by b would be one escape. The UTF-32
    // LE mark begins with the two bytes of the UTF-16 LE mark, so a decoder has to try the longer
    // one first. A sequence cut short, E6 97, gives one U+FFFD, while an encoded surrogate, ED A0
    // 80, gives three.
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-8 with mark", "\xEF\xBB\xBFhello"s, "hello"},
        {"UTF-8 without mark", "h\xC3\xA9llo"s, "héllo"},
        {"UTF-16 LE", "\xFF\xFEh\0\xE9\0\x3C\xD8\xAE\xDF"s, "hé🎮"},
        {"UTF-16 BE", "\xFE\xFF\0h\0\xE9\xD8\x3C\xDF\xAE"s, "hé🎮"},
        {"UTF-32 LE", "\xFF\xFE\0\0h\0\0\0\xAE\xF3\x01\0"s, "h🎮"},
        {"UTF-32 BE", "\0\0\xFE\xFF\0\0\0h\0\x01\xF3\xAE"s, "h🎮"},
        {"invalid UTF-8 becomes U+FFFD", "a\xFF" "b\xE6\x97" "c\xED\xA0\x80"s, "a\uFFFDb\uFFFDc\uFFFD\uFFFD\uFFFD"},
        {"unpaired UTF-16 surrogate and an odd last byte", "\xFF\xFE\x3C\xD8h\0x"s, "\uFFFDh\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The header written by the gzip program has fields that the game's own saves lack, so
        // each case also has the loader step over them.
        GzipWithTool(c.bytes, SaveSystem::GetSavePath("foreign"), scratch);
        EXPECT_EQ(SaveSystem::LoadFile("foreign"), c.text);
    }
}

TEST_F(SaveSystemTest, MissingFileGivesTheDefaultAndLogsNothing) {
    LogCapture logs;
    EXPECT_EQ(SaveSystem::LoadFile("never"), "");
    EXPECT_EQ(SaveSystem::LoadFile("never", "{}"), "{}");
    EXPECT_EQ(SaveSystem::LoadFileAsync("never").get(), "");
    EXPECT_EQ(SaveSystem::LoadFileAsync("never", "{}").get(), "{}");
    // Zero bytes is what saving an empty text leaves, so the loader must not mistake this for a
    // missing file and hand out the default.
    WriteBytes(SaveSystem::GetSavePath("zero"), "");
    EXPECT_EQ(SaveSystem::LoadFile("zero", "{}"), "") << "an existing empty file is the empty text";
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(SaveSystemTest, SavingTwiceKeepsOnlyTheSecondAndNoTemporaryFile) {
    // The first save is much the longer one: if the second were written over it in place without
    // cutting the file, its tail would still be there.
    ASSERT_TRUE(SaveSystem::SaveFile("t", NoisyText(20000)));
    ASSERT_TRUE(SaveSystem::SaveFile("t", "second"));
    EXPECT_EQ(SaveSystem::LoadFile("t"), "second");
    EXPECT_EQ(GunzipWithTool(SaveSystem::GetSavePath("t"), scratch), "second");
    EXPECT_EQ(FolderEntries(data.path()), std::set<std::string>{"t.gz"});
}

TEST_F(SaveSystemTest, EverySaveLogsFileSavedWithItsPathThroughTheGate) {
    LogCapture logs;
    ASSERT_TRUE(SaveSystem::SaveFile("t", "abc"));
    // get() waits for the save to finish, so its line is in the log before the lines are counted.
    ASSERT_TRUE(SaveSystem::SaveFileAsync("t", "abc").get());
    const std::string line = "File Saved:" + data.File("t.gz");
    EXPECT_EQ(logs.Count(line), 2);

    // With no DebugSystem in the scene the line gets through. Adding one silences it, while the
    // save itself still succeeds.
    t.scene().CreateGameObject("DebugSystem")->AddComponent<DebugSystem>();  // developer mode off
    ASSERT_TRUE(SaveSystem::SaveFile("t", "abc"));
    EXPECT_EQ(logs.Count(line), 2) << "silent outside developer mode";
}

TEST_F(SaveSystemTest, DamagedAndTruncatedFilesRaiseTheirKind) {
    ASSERT_TRUE(SaveSystem::SaveFile("good", NoisyText(40000)));
    const std::string good = ReadBytes(SaveSystem::GetSavePath("good"));
    // Also puts the cut at 2 * 4096 bytes inside the member, well before its trailer.
    ASSERT_GT(good.size(), 3 * 4096u) << "the member must span several input blocks";
    auto flipped = [&](size_t at) {
        std::string bytes = good;
        // XOR with a value other than zero changes the byte whatever it was, so no flip can leave
        // the file intact.
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        return bytes;
    };
    std::string zlibFormat(compressBound(3), '\0');
    uLongf zlibSize = zlibFormat.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(zlibFormat.data()), &zlibSize,
                        reinterpret_cast<const Bytef*>("abc"), 3, 6),
              Z_OK);
    // compressBound gives an upper limit and compress2 puts the real size in zlibSize. The unused
    // tail has to go, or the case would test trailing zeros as well.
    zlibFormat.resize(zlibSize);

    // Damaged means that the bytes present are wrong, Truncated that they are right but end too
    // soon. The last eight bytes are the CRC and then the length, four each: size - 6 falls in the
    // CRC and size - 2 in the length.
    const struct {
        const char* name;
        std::string bytes;
        Kind kind;
    } cases[] = {
        {"random bytes", NoisyText(5000), Kind::Damaged},
        {"zlib format instead of gzip", zlibFormat, Kind::Damaged},
        {"wrong CRC", flipped(good.size() - 6), Kind::Damaged},
        {"wrong length", flipped(good.size() - 2), Kind::Damaged},
        {"flipped deflate byte", flipped(good.size() / 2), Kind::Damaged},
        {"bytes after the member", good + "x", Kind::Damaged},
        {"cut inside the header", good.substr(0, 5), Kind::Truncated},
        {"cut in the deflate data", good.substr(0, good.size() / 2), Kind::Truncated},
        {"cut at a block boundary", good.substr(0, 2 * 4096), Kind::Truncated},
        {"trailer missing", good.substr(0, good.size() - 8), Kind::Truncated},
        {"trailer cut short", good.substr(0, good.size() - 1), Kind::Truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(SaveSystem::GetSavePath("bad"), c.bytes);
        EXPECT_EQ(LoadFault("bad"), c.kind);
    }
    // The unedited file loads, so the faults above come from the edits and not from the source
    // they were made from.
    EXPECT_EQ(LoadFault("good"), std::nullopt);
}

TEST_F(SaveSystemTest, KeepAsideMovesADamagedSaveWithoutOverwritingEarlierOnes) {
    const std::string path = SaveSystem::GetSavePath("user_data");
    // Not gzip data at all: KeepAside moves the file whatever it holds.
    WriteBytes(path, "first damage");
    const std::string firstAside = SaveSystem::KeepAside("user_data");
    EXPECT_FALSE(files::Exists(path));
    EXPECT_EQ(SaveSystem::LoadFile("user_data", "fresh"), "fresh");

    WriteBytes(path, "second damage");
    const std::string secondAside = SaveSystem::KeepAside("user_data");
    EXPECT_NE(firstAside, secondAside);
    EXPECT_EQ(ReadBytes(firstAside), "first damage");
    EXPECT_EQ(ReadBytes(secondAside), "second damage");
    // The second KeepAside has already moved the file away, and an empty path tells the caller
    // that nothing was moved.
    EXPECT_EQ(SaveSystem::KeepAside("user_data"), "") << "nothing to move";
}

TEST_F(SaveSystemTest, AFileThatCannotBeReadIsReportedNotTakenAsMissing) {
    // A directory in the save's place exists but cannot be read as a file, even by a user whom
    // file permissions would not stop.
    std::filesystem::create_directory(SaveSystem::GetSavePath("folder"));
    EXPECT_EQ(LoadFault("folder"), Kind::Unreadable);
}

TEST_F(SaveSystemTest, DataFolderThatCannotExistFailsTheSaveAndLogsAnError) {
    WriteBytes(data.File("plain"), "a regular file");
    // A regular file stands where the parent folder should be, so the data folder cannot be
    // created under it.
    t.runtime.SetDataFolder(data.File("plain") + "/data");
    LogCapture logs;
    EXPECT_FALSE(SaveSystem::SaveFile("t", "abc"));
    EXPECT_FALSE(SaveSystem::SaveFileAsync("t", "abc").get());
    EXPECT_EQ(ErrorLines(logs), 2);
    EXPECT_FALSE(logs.Contains("File Saved:"));
}

TEST_F(SaveSystemTest, FullDiskKeepsTheOldSave) {
    ASSERT_TRUE(SaveSystem::SaveFile("t", "old"));
    LogCapture logs;
    // Both start as true, so the checks below fail if the callback never runs.
    bool saved1 = true, saved2 = true;
    ASSERT_TRUE(testing_support::WithFullDisk(4096, [&] {
        // About 53000 bytes once compressed, far more than the 4096 the disk is given, so the
        // write fails part of the way through.
        saved1 = SaveSystem::SaveFile("t", NoisyText(64 * 1024));
        saved2 = SaveSystem::SaveFileAsync("t", NoisyText(64 * 1024)).get();
    }));
    EXPECT_FALSE(saved1);
    EXPECT_FALSE(saved2);
    EXPECT_EQ(ErrorLines(logs), 2);
    EXPECT_FALSE(logs.Contains("File Saved:"));
    EXPECT_EQ(SaveSystem::LoadFile("t"), "old");
    EXPECT_EQ(FolderEntries(data.path()), std::set<std::string>{"t.gz"}) << "no temporary file left behind";
}

TEST_F(SaveSystemTest, CrashBeforeTheNewSaveReplacesTheOldKeepsTheOld) {
    ASSERT_TRUE(SaveSystem::SaveFile("t", "old"));
    // The block runs in a child process, so neither the hook nor the kill reaches this one. If the
    // hook never ran, the child would leave through _Exit(0), which does not count as killed by
    // the signal.
    EXPECT_EXIT(
        {
            files::SetBeforeReplaceHook([] { std::raise(SIGKILL); });
            SaveSystem::SaveFile("t", NoisyText(64 * 1024));
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SaveSystem::LoadFile("t"), "old");
    // The dead process had written its whole temporary file here, so the crash came at the worst moment.
    EXPECT_EQ(FolderEntries(data.path()).size(), 2u);
    // Setting the data folder is what sweeps it, so the same path is set again; the two entries,
    // the old save and the temporary file, become one.
    t.runtime.SetDataFolder(data.path());  // the next start
    EXPECT_EQ(FolderEntries(data.path()), std::set<std::string>{"t.gz"}) << "what the crash left is swept";
    EXPECT_EQ(SaveSystem::LoadFile("t"), "old");
}

TEST_F(SaveSystemTest, WithoutADataFolderASaveOrLoadIsAnErrorAndWritesNothing) {
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working folder becomes an empty one: a save that fell back to a relative path would
    // leave its file here.
    std::filesystem::current_path(scratch.path());
    t.runtime.SetDataFolder("");
    LogCapture logs;
    EXPECT_FALSE(SaveSystem::SaveFile("t", "abc"));
    EXPECT_FALSE(SaveSystem::SaveFileAsync("t", "abc").get());
    EXPECT_EQ(SaveSystem::LoadFile("t", "default"), "default");
    EXPECT_EQ(SaveSystem::LoadFileAsync("t", "default").get(), "default");
    EXPECT_EQ(SaveSystem::KeepAside("t"), "");
    // Put back for the tests that follow. Only EXPECTs stand in between, since a failed ASSERT
    // would return before this line.
    std::filesystem::current_path(previous);
    // One error for each of the two saves and two loads; KeepAside adds none.
    EXPECT_EQ(ErrorLines(logs), 4);
    EXPECT_TRUE(FolderEntries(scratch.path()).empty()) << "nothing in the working folder";
}

TEST_F(SaveSystemTest, AsyncLoadReadsTheFileBeforeItReturns) {
    ASSERT_TRUE(SaveSystem::SaveFileAsync("t", "first").get());
    // The future is held across the second save. A load that put off its reading until get() would
    // give "second".
    std::future<std::string> loading = SaveSystem::LoadFileAsync("t");
    ASSERT_TRUE(SaveSystem::SaveFile("t", "second"));
    EXPECT_EQ(loading.get(), "first");
    EXPECT_EQ(SaveSystem::LoadFileAsync("t", "default").get(), "second");
}
