/*
 * Drives the developer tools through simulated touches, keys, taps and typing. A held gesture
 * opens the password request, the right password switches the mode on, and the mode then decides
 * whether the log writes and which of panel, open button and config window is shown. The mode
 * lives in the preferences under kModeKey, so a scene can start with it preset or take it from a
 * data folder used by an earlier scene. Most checks pair the stored value with what is visible,
 * since the two have to change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/services/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/DeveloperToolsScene.h"

using testing_support::DeveloperToolsScene;
using testing_support::kTestPassword;
using testing_support::LogCapture;

namespace {

constexpr const char* kModeKey = "enable_debug_system";
constexpr engine::Color kRed{1, 0, 0, 1};

// Tests the gate by its effect rather than by its flag: exactly one captured line counts as open.
// The capture is local, so repeated calls do not see each other's probes.
bool LogWrites() {
    LogCapture logs;
    DebugSystem::Log("probe");
    return logs.Count("probe") == 1;
}

// Uses the right shift key; the test in the running game holds the left one, so between them both
// are covered.
void HoldChord(engine::Input& input, bool down) {
    input.SetKey("Left Ctrl", down);
    input.SetKey("Right Shift", down);
    input.SetKey("D", down);
}

}  // namespace

TEST(DeveloperGesture, ThreeTouchesHeldFiveSecondsOpenTheRequest) {
    enum class Hand { Fingers, Chord };
    const struct {
        const char* name;
        Hand hand;
        // Read only for Hand::Fingers; the chord rows carry a 3 that has no effect.
        int touches;
        float firstHold;   // seconds held, then lifted for a frame
        float secondHold;  // seconds held again (0: not again)
        int storedMode;
        bool opens;
    } cases[] = {
        {"three fingers for 5 s", Hand::Fingers, 3, 5, 0, 0, true},
        {"4.9 s, lifted, 4.9 s again", Hand::Fingers, 3, 4.9f, 4.9f, 0, false},
        {"lifted at 4.9 s, then a whole 5 s", Hand::Fingers, 3, 4.9f, 5, 0, true},
        {"two fingers for 6 s", Hand::Fingers, 2, 6, 0, 0, false},
        {"four fingers for 6 s", Hand::Fingers, 4, 6, 0, 0, false},
        {"three fingers with developer mode on", Hand::Fingers, 3, 6, 0, 1, false},
        {"the key chord for 5 s", Hand::Chord, 3, 5, 0, 0, true},
        {"the key chord let go at 4.9 s", Hand::Chord, 3, 4.9f, 4.9f, 0, false},
    };
    // The hold must be unbroken. Two holds of 4.9 s add up to 9.8 s and still open nothing, while
    // 4.9 s followed by a whole 5 s opens the request during the second hold. The finger count has
    // to be exactly three, so four fail just as two do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeveloperToolsScene dev(c.storedMode);
        engine::Input& input = dev.t.runtime.input();
        // Returns whether the request was open at the end of the hold, before the release. The two
        // frames stepped afterwards let the gesture see the lift, so that the next hold starts
        // from zero.
        auto hold = [&](float seconds) {
            if (c.hand == Hand::Chord) HoldChord(input, true);
            else dev.FingersDown(c.touches);
            dev.t.StepSeconds(seconds);
            bool openWhileHeld = DeveloperToolsScene::Shown(dev.request());
            if (c.hand == Hand::Chord) HoldChord(input, false);
            else dev.FingersUp(c.touches);
            dev.t.Step(2);
            return openWhileHeld;
        };
        bool opened = hold(c.firstHold);
        // The call stands left of the || so that the second hold always runs; the other way round,
        // an early opening would skip it.
        if (c.secondHold > 0) opened = hold(c.secondHold) || opened;
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(DeveloperToolsScene::Shown(dev.request()), c.opens) << "lifting the fingers leaves it as it is";
    }
}

// Time already held keeps counting after the request opens, so with three fingers still down one
// more frame is enough to bring a closed request back.
TEST(DeveloperGesture, TheRequestClosedUnderHeldFingersOpensAgain) {
    DeveloperToolsScene dev;
    dev.FingersDown(3);
    dev.t.StepSeconds(DebugSystem::kGestureSeconds);
    ASSERT_TRUE(DeveloperToolsScene::Shown(dev.request()));
    dev.request().OnClose();
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.request()));
    dev.t.Step();
    EXPECT_TRUE(DeveloperToolsScene::Shown(dev.request())) << "the timer is not reset when the request opens";
}

TEST(DeveloperPasswordRequest, TheRightPasswordSwitchesTheModeOnAndIsNeverShown) {
    // Created before the scene so that it records everything logged from construction on, which
    // the password check at the end depends on.
    LogCapture logs;
    DeveloperToolsScene dev;
    ASSERT_FALSE(LogWrites());
    dev.FingersDown(3);
    dev.t.StepSeconds(DebugSystem::kGestureSeconds);
    dev.FingersUp(3);
    dev.t.Step();
    ASSERT_TRUE(DeveloperToolsScene::Shown(dev.request()));
    EXPECT_EQ(dev.request().text->text(), UIDeveloperConsoleRequest::kPrompt);

    engine::InputField& field = *dev.request().inputField;
    dev.Tap(field);
    dev.Keyboard({engine::KeyboardEvent::Type::Text, kTestPassword});
    // One star is expected for each byte of the password, and the plain text must not reach the
    // visible component.
    EXPECT_EQ(field.textComponent->text(), std::string(std::string(kTestPassword).size(), '*')) << "masked";
    dev.Tap(*dev.request().applyButton);  // the press ends the edit before the click

    EXPECT_EQ(dev.t.runtime.preferences().GetInt(kModeKey, -1), 1);
    EXPECT_EQ(DebugSystem::EnableCheat(), 1);
    EXPECT_TRUE(LogWrites());
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.request()));
    EXPECT_TRUE(DeveloperToolsScene::Shown(dev.panel()));
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.openButton()));
    // The canvas group has to become visible and take presses together; alpha alone would leave
    // the tools drawn but deaf to taps.
    EXPECT_EQ(dev.debug->canvasGroup->alpha, 1);
    EXPECT_TRUE(dev.debug->canvasGroup->blocksRaycasts);
    EXPECT_TRUE(dev.debug->fpsCounter->activeInHierarchy());
    EXPECT_TRUE(dev.debug->buttonLog->activeInHierarchy());
    EXPECT_FALSE(logs.Contains(kTestPassword)) << "the password reached the log";
}

TEST(DeveloperPasswordRequest, AWrongEntryLeavesTheModeOffAndSaysSoInRed) {
    // The last entry is the right password with one character added, so a comparison of the
    // beginning alone would let it through.
    for (std::string entry : {std::string(""), std::string("lantern 42"), std::string(kTestPassword) + "!"}) {
        // The trace names only the kind of entry, which keeps text derived from the password out
        // of the test output.
        SCOPED_TRACE(entry.empty() ? "empty" : "wrong");
        DeveloperToolsScene dev;
        dev.EnterPassword(entry);
        EXPECT_EQ(dev.t.runtime.preferences().GetInt(kModeKey, -1), 0);
        EXPECT_FALSE(LogWrites());
        EXPECT_TRUE(DeveloperToolsScene::Shown(dev.request())) << "the request stays open";
        EXPECT_FALSE(DeveloperToolsScene::Shown(dev.panel()));
        EXPECT_EQ(dev.request().text->text(), UIDeveloperConsoleRequest::kWrong);
        EXPECT_EQ(dev.request().text->color(), kRed);

        // Shown again, it starts afresh: no red prompt, no entry left to be checked unseen.
        engine::Color laidOut = dev.request().text->color();
        // laidOut holds the red that was just checked, so the later inequality means that showing
        // the request again took the red away.
        dev.request().OnClose();
        dev.request().Show(dev.debug);
        EXPECT_EQ(dev.request().text->text(), UIDeveloperConsoleRequest::kPrompt);
        EXPECT_NE(dev.request().text->color(), laidOut);
        EXPECT_EQ(dev.request().inputField->text(), "");
        EXPECT_EQ(dev.request().password, "");
    }
}

// A default-constructed password is unset and matches nothing. The empty entry is the one to try
// here, because a plain text comparison with an empty setting would accept it.
TEST(DeveloperPasswordRequest, WithoutAPasswordSettingNothingSwitchesTheModeOn) {
    DeveloperToolsScene dev;
    dev.debug->password = DeveloperPassword();
    dev.EnterPassword("");
    EXPECT_EQ(DebugSystem::EnableCheat(), 0);
    EXPECT_EQ(dev.request().text->text(), UIDeveloperConsoleRequest::kWrong);
}

// Panel and open button take turns: while the mode is on, closing one shows the other, and the
// tools stay reachable.
TEST(DeveloperMode, TheStoredModeOpensThePanelAtStartAndClosingItShowsTheOpenButton) {
    DeveloperToolsScene dev(1);
    EXPECT_TRUE(LogWrites());
    EXPECT_TRUE(DeveloperToolsScene::Shown(dev.panel()));
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.openButton()));
    dev.Tap(*dev.panel().closeButton);
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.panel()));
    EXPECT_TRUE(DeveloperToolsScene::Shown(dev.openButton()));
    dev.t.Step();  // the button takes its place when it first shows
    dev.Tap(dev.openButton());
    EXPECT_TRUE(DeveloperToolsScene::Shown(dev.panel()));
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.openButton()));
}

// The window replaces the panel instead of covering it, so its close button has to bring the panel
// back.
TEST(DeveloperMode, TheConfigButtonSwapsThePanelForTheWindowAndBack) {
    DeveloperToolsScene dev(1);
    dev.Tap(*dev.panel().openConfigWindowButton);
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.panel()));
    ASSERT_TRUE(DeveloperToolsScene::Shown(dev.window()));
    dev.Tap(*dev.window().closeButton);
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.window()));
    EXPECT_TRUE(DeveloperToolsScene::Shown(dev.panel()));
}

// Despite its name, enableLogButton here ends the whole mode: log, canvas group, panel, frame
// counter and log button all go.
TEST(DeveloperMode, TheSwitchButtonTurnsEverythingOffAndTheGestureWorksAgain) {
    DeveloperToolsScene dev(1);
    dev.Tap(*dev.panel().enableLogButton);
    EXPECT_EQ(dev.t.runtime.preferences().GetInt(kModeKey, -1), 0);
    EXPECT_FALSE(LogWrites());
    EXPECT_EQ(dev.debug->canvasGroup->alpha, 0);
    EXPECT_FALSE(dev.debug->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.panel()));
    // This differs from closing the panel, which would leave the open button on screen.
    EXPECT_FALSE(DeveloperToolsScene::Shown(dev.openButton()));
    EXPECT_FALSE(dev.debug->fpsCounter->activeInHierarchy());
    EXPECT_FALSE(dev.debug->buttonLog->activeInHierarchy());

    dev.EnterPassword(kTestPassword);
    EXPECT_EQ(DebugSystem::EnableCheat(), 1) << "the gesture and the password switch it on again";
}

TEST(DeveloperMode, TheStoredModeSurvivesARestart) {
    testing_support::TempFolder data;
    {
        DeveloperToolsScene dev(0, data.path());
        dev.EnterPassword(kTestPassword);
        ASSERT_EQ(DebugSystem::EnableCheat(), 1);
    }
    // No mode is preset here, so the 1 that is read back can come only from the folder the first
    // scene wrote. That scene is destroyed at the end of its block, before this one starts.
    DeveloperToolsScene restarted(std::nullopt, data.path());
    EXPECT_EQ(DebugSystem::EnableCheat(), 1);
    EXPECT_TRUE(LogWrites());
    EXPECT_TRUE(DeveloperToolsScene::Shown(restarted.panel()));
}

TEST(DeveloperOpenButton, StartsAtTheRightEdgeDragsWithinTheScreenAndOpensThePanelOnATap) {
    DeveloperToolsScene dev(1);
    // The open button appears only once the panel is closed, and it needs a frame to take its
    // place before its rectangle can be measured.
    dev.Tap(*dev.panel().closeButton);
    dev.t.Step();
    UIDeveloperOpenButton& button = dev.openButton();
    glm::vec2 screen = glm::vec2(dev.t.runtime.ScreenSize());
    glm::vec2 size = button.rectTransform->ScreenRect().size();
    // The limits below are computed from this size, so a button without a width would make them
    // meaningless.
    ASSERT_GT(size.x, 0);
    // The start lies half a width beyond the largest x a drag can reach, screen.x - size.x, so the
    // first drag to the right ends further left than the button began.
    EXPECT_FLOAT_EQ(button.ScreenPosition().x, screen.x - size.x / 2);
    EXPECT_FLOAT_EQ(button.ScreenPosition().y, 0.4f * screen.y);

    const struct {
        const char* name;
        glm::vec2 to;
        glm::vec2 stopsAt;
    } drags[] = {
        {"beyond the right edge", {screen.x + 300, 500}, {screen.x - size.x, 500}},
        {"beyond the top left", {-80, screen.y + 80}, {0, screen.y - size.y}},
        {"beyond the bottom", {200, -40}, {200, 0}},
    };
    using Type = engine::PointerEvent::Type;
    // Each axis is limited on its own between 0 and the screen size less the button size. A
    // coordinate within that range ends where the pointer does, as with y = 500 in the first row.
    // Every drag starts from where the one before it left the button.
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        glm::vec2 from = testing_support::ScreenCentreOf(button);
        dev.Pointer(Type::Down, from);
        // Five equal moves; the last has a factor of 1 and lands exactly on the target.
        for (int i = 1; i <= 5; ++i) dev.Pointer(Type::Move, from + (drag.to - from) * (i / 5.0f));
        EXPECT_TRUE(button.isDragging);
        dev.Pointer(Type::Up, drag.to);
        EXPECT_FALSE(button.isDragging);
        EXPECT_FLOAT_EQ(button.ScreenPosition().x, drag.stopsAt.x);
        EXPECT_FLOAT_EQ(button.ScreenPosition().y, drag.stopsAt.y);
        EXPECT_FALSE(DeveloperToolsScene::Shown(dev.panel())) << "a release that ends a drag is no tap";
        EXPECT_TRUE(DeveloperToolsScene::Shown(button));
    }

    // Press and release without a move between them still count as a tap after all the drags.
    dev.Tap(button);
    EXPECT_TRUE(DeveloperToolsScene::Shown(dev.panel()));
    EXPECT_FALSE(DeveloperToolsScene::Shown(button));
}
