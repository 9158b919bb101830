/*
 * Loads audio catalogues from JSON, first the shipped data and then small files written to a
 * temporary folder, and checks the sounds or the exact error text. LoadError turns a load into a
 * string, empty when the file was accepted, and File builds the JSON around the entries under
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "Scripts/Common/Data/AudioFile.h"
#include "Scripts/Common/Data/DataReader.h"
#include "support/TempFolder.h"

namespace {

// Gives the loudest sample as a share of full scale, so a peak of 16384 is about 0.5 and a clip
// without samples is 0. Working in int matters for -32768, whose absolute value does not fit in 16
// bits.
float PeakLevel(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32767.0f;
}

TEST(AudioFile, TheShippedCataloguesHoldEverySoundTheGamePlays) {
    AudioCatalogues catalogues = LoadAudioCatalogues(GRIDCHARGE_DATA_DIR);

    auto bgm = catalogues.musics.GetClip("BGM");
    ASSERT_TRUE(bgm);
    EXPECT_GE(bgm->duration(), 8.0);
    EXPECT_LE(bgm->duration(), 16.0);

    std::vector<std::string> sounds = {"Impact_1", "Explosion", "Electric", "Laser", "Coin", "Merge", "Place", "Sell",
                                       "Click", "PowerBall", "Win", "Lose", "LevelUp", "Support_Loop"};
    for (int kind = 1; kind <= 10; ++kind) sounds.push_back("Shot_Character" + std::to_string(kind));
    for (const auto& name : sounds) {
        auto clip = catalogues.commonSound.GetClip(name);
        // Has to be an ASSERT, because the next line dereferences the clip.
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->duration(), 0.0) << name;
    }
    // Goes through every clip in both catalogues, so a sound added to the data is held to the
    // level and length limits even if it is not in the list above.
    for (const auto* catalogue : {&catalogues.commonSound, &catalogues.musics})
        for (const auto& clip : catalogue->clips) {
            EXPECT_LE(PeakLevel(*clip), 0.7f) << clip->name() << " is too loud";
            EXPECT_GE(PeakLevel(*clip), 0.05f) << clip->name() << " is too quiet";
            // The music and the support loop are exempt from the 2 s limit on the other sounds.
            if (clip->name() != "BGM" && clip->name() != "Support_Loop") {
                EXPECT_LT(clip->duration(), 2.0) << clip->name();
            }
        }
}

std::string LoadError(const std::string& json) {
    testing_support::TempFolder folder;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(folder.File("audio.json")) << json;
    try {
        LoadAudioCatalogues(folder.path());
    } catch (const DataError& e) {
        // Only DataError is turned into text; another kind of exception escapes and fails the
        // test.
        return e.what();
    }
    return "";
}

const std::string kTune = R"({"name":"BGM","voices":[{"wave":"sine","notes":"C4:1"}]})";

// Takes entries without the surrounding brackets, joined by commas if there are several. The
// default music is valid, so an error can only come from the sounds passed in.
std::string File(const std::string& sound, const std::string& music = kTune) {
    return R"({"commonSound":[)" + sound + R"(],"musics":[)" + music + "]}";
}

TEST(AudioFile, ABrokenFileIsRejectedNamingEntryAndField) {
    const std::string ok = R"({"name":"Coin","voices":[{"wave":"square","notes":"B5:0.07 E6:0.25"}]})";
    // Shows that the base entry and the wrapper load cleanly, so the errors below come from what
    // each case changes.
    EXPECT_EQ(LoadError(File(ok)), "");

    struct Case {
        std::string json;
        std::string message;
    };
    // Messages give a path whose indexes count from 0, while notes count from 1: in "C4:0.1
    // H4:0.2" the bad one is note 2 of voices[0]. The entry with both an empty name and no voices
    // must report the name, which fixes the order of those checks. The last case bypasses File to
    // leave out "musics" altogether.
    const Case cases[] = {
        {File(ok + "," + ok), R"(audio.json: commonSound[1]: field "name": "Coin" is already used in commonSound)"},
        {File(R"({"name":"X","voices":[{"wave":"organ","notes":"C4:1"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "wave": unknown waveform "organ" (sine, square, triangle, saw or noise))"},
        {File(R"({"name":"X","voices":[{"wave":"sine","notes":"C4:0.1 H4:0.2"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "notes": note 2 "H4:0.2": unknown pitch "H4")"},
        {File(R"({"name":"X","voices":[{"wave":"sine","notes":"C4:0"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "notes": note 1 "C4:0": the duration must be above 0)"},
        {File(R"({"name":"X","voices":[{"wave":"sine","notes":"-:-1"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "notes": note 1 "-:-1": the duration must be above 0)"},
        {File(R"({"name":"X","voices":[{"wave":"sine","notes":"C4:x"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "notes": note 1 "C4:x": expected a duration in seconds, got "x")"},
        {File(R"({"name":"X","voices":[{"wave":"sine","notes":"C4"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "notes": note 1 "C4": expected pitch:seconds)"},
        {File(R"({"name":"X","voices":[{"wave":"sine","notes":"  "}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "notes": no notes)"},
        {File(R"({"name":"X","voices":[]})"), R"(audio.json: commonSound[0]: field "voices": no voices)"},
        {File(R"({"name":"","voices":[]})"), R"(audio.json: commonSound[0]: field "name": must not be empty)"},
        {File(R"({"name":"X","voices":[{"wave":"sine","volume":1.5,"notes":"C4:1"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "volume": expected 0 to 1, got 1.5)"},
        {File(R"({"name":"X","voices":[{"wave":"sine","slide":0,"notes":"C4:1"}]})"),
         R"(audio.json: commonSound[0].voices[0]: field "slide": expected above 0, got 0)"},
        {File(R"({"name":"X","voices":[{"wave":"sine","envelope":{"sustain":2},"notes":"C4:1"}]})"),
         R"(audio.json: commonSound[0].voices[0].envelope: field "sustain": expected 0 to 1, got 2)"},
        {File(R"({"name":"X","voices":[{"wave":"sine","envelope":{"release":-0.1},"notes":"C4:1"}]})"),
         R"(audio.json: commonSound[0].voices[0].envelope: field "release": expected 0 to 60, got -0.1)"},
        {File(ok, ok + "," + ok), R"(audio.json: musics[1]: field "name": "Coin" is already used in musics)"},
        {R"({"commonSound":[]})", R"(audio.json: top level: field "musics": missing)"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadError(c.json), c.message) << c.json;
}

// Names have to be unique within one catalogue, not across the two.
TEST(AudioFile, TheSameNameMayBeInBothCatalogues) {
    const std::string coin = R"({"name":"Coin","voices":[{"wave":"square","notes":"B5:0.07"}]})";
    EXPECT_EQ(LoadError(File(coin, coin)), "");
}

}  // namespace
