// The pause popup over the whole game scene, shown as the in-game screen's pause button shows it
// and pressed with the pointer.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Common/AudioManager.h"
#include "Scripts/UI/Popup/UIPausePopup.h"
#include "support/DialogueTaps.h"
#include "support/GameSceneRun.h"
#include "support/Pointer.h"

using testing_support::GameSceneRun;
using testing_support::Press;

namespace {

constexpr float kStartUp = 3;
constexpr float kOpened = 0.5f;

// A whole game scene that has got past its opening dialogue, with a count of how often the pause
// popup's close callback ran.
struct PausedGame {
    GameSceneRun run;
    int resumes = 0;

    PausedGame() {
        run.t.StepSeconds(kStartUp);
        testing_support::TapThroughDialogue(run.t);
    }

    // Pauses first and then shows the popup, whose callback counts and resumes, and waits until it
    // has opened so that presses can follow. The callback holds this object's address, so the
    // object must stay in place while the popup can still close.
    UIPausePopup& Open() {
        run.game().PauseGame();
        UIPausePopup* popup = run.ui().ShowPopup<UIPausePopup>([this] {
            ++resumes;
            run.game().ResumeGame();
        });
        run.t.StepSeconds(kOpened);
        return *popup;
    }
    engine::Preferences& preferences() { return run.t.runtime.preferences(); }
    // An option that was never stored reads as 1, which is on. The button tests rely on this when
    // they expect 1 for keys they have not touched.
    int Stored(const char* key) { return preferences().GetInt(key, 1); }
    float MusicVolume() { return AudioManager::Instance()->musicPlayer->volume(); }
};

// Relies on the off mark being the button's first child; another child put before it would be read
// instead.
bool MarkShown(engine::Button& button) { return button.transform().GetChild(0)->gameObject().activeSelf(); }

struct MarksCase {
    const char* name;
    int music, sound, vibrate;  // stored before the popup opens
    bool musicOff, soundOff, vibrateOff;
};

class PauseMarks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(PauseMarks, TheOffMarksShowTheOptionsThatAreOff) {
    const MarksCase& c = GetParam();
    PausedGame game;
    // The values are stored before the popup opens, because the marks are expected to follow what
    // is stored when it is shown.
    game.preferences().SetInt("music_setting", c.music);
    game.preferences().SetInt("sound_setting", c.sound);
    game.preferences().SetInt("vibrate_setting", c.vibrate);
    UIPausePopup& popup = game.Open();
    EXPECT_EQ(MarkShown(*popup.musicSetting), c.musicOff);
    EXPECT_EQ(MarkShown(*popup.soundSetting), c.soundOff);
    EXPECT_EQ(MarkShown(*popup.vibrateSetting), c.vibrateOff);
}

INSTANTIATE_TEST_SUITE_P(Options, PauseMarks,
                         ::testing::Values(MarksCase{"MusicOff", 0, 1, 1, true, false, false},
                                           MarksCase{"AllOn", 1, 1, 1, false, false, false},
                                           MarksCase{"AnyValueButOneIsOff", 2, 0, 1, true, true, false},
                                           MarksCase{"VibrateOff", 1, 1, 0, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each option button turns its own option over, and only its own.
struct OptionCase {
    const char* name;
    // A pointer to the popup's member, so one test body can serve all three buttons through
    // popup.*c.button.
    engine::Handle<engine::Button> UIPausePopup::*button;
    const char* key;
};

class PauseOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(PauseOption, APressStoresTheOppositeAndShowsItsMarkAtOnce) {
    const OptionCase& c = GetParam();
    PausedGame game;
    UIPausePopup& popup = game.Open();
    engine::Button& button = *(popup.*c.button);
    // Starting at half volume lets the later check tell an untouched channel, 0.5, from one that
    // was switched back on, 1.
    ASSERT_FLOAT_EQ(game.MusicVolume(), 0.5f) << "the level's music, as started";
    const char* keys[] = {"music_setting", "sound_setting", "vibrate_setting"};

    // The option starts on, so the first press must store 0 and the second 1. For music this means
    // mark shown and volume 0, then mark hidden and volume 1; for sound the volume stays at 0.5
    // both times.
    for (int expected : {0, 1}) {
        SCOPED_TRACE(expected);
        Press(game.run.t, button);
        for (const char* key : keys) EXPECT_EQ(game.Stored(key), std::string(key) == c.key ? expected : 1) << key;
        EXPECT_EQ(MarkShown(button), expected == 0);
        bool music = std::string(c.key) == "music_setting";
        // Music silences its channel at once and comes back at full volume; the others leave it.
        EXPECT_FLOAT_EQ(game.MusicVolume(), music ? static_cast<float>(expected) : 0.5f);
    }
    // Changing options neither closes the popup nor resumes the game.
    EXPECT_TRUE(popup.isShowing());
    EXPECT_TRUE(game.run.game().isGamePaused());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseOption,
                         ::testing::Values(OptionCase{"Music", &UIPausePopup::musicSetting, "music_setting"},
                                           OptionCase{"Sound", &UIPausePopup::soundSetting, "sound_setting"},
                                           OptionCase{"Vibrate", &UIPausePopup::vibrateSetting, "vibrate_setting"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PauseOption, AStoredValueOtherThanOneCountsAsOffSoAPressTurnsItOn) {
    PausedGame game;
    // With 2 stored the option counts as off, so the press must write 1. Flipping by subtraction,
    // 1 - 2, would store -1 and leave it off.
    game.preferences().SetInt("sound_setting", 2);
    UIPausePopup& popup = game.Open();
    Press(game.run.t, *popup.soundSetting);
    EXPECT_EQ(game.Stored("sound_setting"), 1);
    EXPECT_FALSE(MarkShown(*popup.soundSetting));
}

TEST(PauseClose, TheGameResumesOnlyOnceThePopupHasHidden) {
    PausedGame game;
    // A handle and not a reference, since the test later asks whether the popup still exists after
    // it has closed.
    engine::Handle<UIPausePopup> popup = &game.Open();
    Press(game.run.t, *popup->closeButton);
    EXPECT_FALSE(popup->isShowing());
    // Stops four frames short of the close delay and then steps those four, which pins the
    // callback to the end of the closing and not to the press.
    game.run.t.StepSeconds(PopupUI::kScalePunchCloseDelay - 4 * testing_support::kFrame);
    EXPECT_TRUE(game.run.game().isGamePaused()) << "still closing";
    EXPECT_EQ(game.resumes, 0);
    game.run.t.StepSeconds(4 * testing_support::kFrame);
    EXPECT_EQ(game.resumes, 1);
    EXPECT_FALSE(game.run.game().isGamePaused());
    ASSERT_TRUE(popup) << "kept for the next pause";
    EXPECT_FALSE(popup->gameObject().activeSelf());

    // The second opening must give back the same object, so a hidden popup is reused and not built
    // again.
    EXPECT_EQ(&game.Open(), popup.Get());
    EXPECT_TRUE(popup->isShowing());
}

TEST(PauseClose, ShownAgainWhileClosingItStaysOpenAndTheGameStaysPaused) {
    PausedGame game;
    UIPausePopup& popup = game.Open();
    Press(game.run.t, *popup.closeButton);
    // The popup is still closing at this point. Open then steps half a second and the next line
    // one more, so the time at which the first close would have ended is well past when the checks
    // run.
    game.run.t.StepSeconds(0.2f);
    EXPECT_EQ(&game.Open(), &popup);
    game.run.t.StepSeconds(1);
    EXPECT_TRUE(popup.isShowing());
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(game.resumes, 0) << "the cancelled close runs no callback";
    EXPECT_TRUE(game.run.game().isGamePaused());
}

}  // namespace
