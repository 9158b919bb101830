/*
 * Drives the UI manager through showing, finding, hiding and destroying screens and popups, and
 * through fitting its canvases to the screen. The view classes differ only in type and in how
 * their templates are registered, so each test picks the behaviour it needs: kept, not kept, or
 * without a template. Views registers the templates and StartedViews also calls Initialize, which
 * leaves room for tests that must act before it. The recorded view calls show the order of a
 * view's life, and handles show whether it was destroyed. The last test covers the press animation
 * of a button.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Scripts/UI/Base/ButtonScaler.h"
#include "support/UiFramework.h"
#include "support/UiScene.h"

using testing_support::LogCapture;
using testing_support::RecordingPopup;
using testing_support::RecordingScreen;
using testing_support::UiFramework;
using testing_support::ViewCalls;
using Calls = std::vector<std::string>;

namespace {

// These classes add nothing to their bases; they exist because views are shown, looked up and
// logged by type. The two Bare ones are never registered, so no template is found for them.
class KeptScreen : public RecordingScreen {};
class PlainScreen : public RecordingScreen {};
class BareScreen : public RecordingScreen {};
class KeptPopup : public RecordingPopup {};
class PlainPopup : public RecordingPopup {};
class BarePopup : public RecordingPopup {};

// Seconds from Hide until a popup without a closing animation is gone, in whole frames.
constexpr float kClosed = PopupUI::kCloseDelay + testing_support::kFrame;

struct Views : ::testing::Test, UiFramework {
    // Registers the templates but does not initialise the manager, so a test can first put its own
    // views into the scene.
    Views() {
        testing_support::RegisterScreen<KeptScreen>(resources(), true);
        testing_support::RegisterScreen<PlainScreen>(resources(), false);
        testing_support::RegisterPopup<KeptPopup>(resources(), {.isCache = true});
        testing_support::RegisterPopup<PlainPopup>(resources(), {});
    }
};

struct StartedViews : Views {
    // The base constructor has already registered the templates when this runs.
    StartedViews() { ui->Initialize(); }
};

TEST_F(StartedViews, AKeptScreenIsReusedAndDrawnAboveTheOthers) {
    KeptScreen* kept = ui->ShowScreen<KeptScreen>();
    // Held by a handle because showing the next screen destroys this one; the kept screen can be
    // held by a plain pointer.
    engine::Handle<PlainScreen> plain = ui->ShowScreen<PlainScreen>();
    EXPECT_FALSE(kept->gameObject().activeSelf());
    EXPECT_EQ(ui->ShowScreen<KeptScreen>(), kept);
    EXPECT_FALSE(plain) << "a screen that is not kept is destroyed when it is deactivated";
    EXPECT_EQ(ui->CurrentScreen.Get(), kept);
    EXPECT_TRUE(kept->gameObject().activeSelf());
    // Later siblings are drawn over earlier ones, so the last place puts the screen on top.
    EXPECT_EQ(kept->transform().GetSiblingIndex(), screens->transform().childCount() - 1);
    // The old screen is deactivated, and destroyed if it is not kept, before the next becomes
    // active. The kept screen is initialised once, though it is shown twice.
    EXPECT_EQ(ViewCalls(), (Calls{"KeptScreen Initialize", "KeptScreen Active", "KeptScreen Deactive",
                                  "PlainScreen Initialize", "PlainScreen Active", "PlainScreen Deactive",
                                  "PlainScreen Destroyed", "KeptScreen Active"}));
}

TEST_F(StartedViews, ShowingTheCurrentScreenAgainDeactivatesItFirst) {
    KeptScreen* kept = ui->ShowScreen<KeptScreen>();
    // Deactivating a kept screen leaves it alive, so the same object comes back active.
    EXPECT_EQ(ui->ShowScreen<KeptScreen>(), kept);
    EXPECT_TRUE(kept->gameObject().activeSelf());

    engine::Handle<PlainScreen> first = ui->ShowScreen<PlainScreen>();
    // The current screen is not kept, so deactivating it destroys it and the same call has to make
    // a new one.
    PlainScreen* second = ui->ShowScreen<PlainScreen>();
    EXPECT_FALSE(first);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(ui->CurrentScreen.Get(), second);
    // The destroyed screen must have left the list; otherwise three entries would stand here.
    ASSERT_EQ(ui->listScreenExist.size(), 2u) << "the kept screen and the new one";
    EXPECT_EQ(ui->listScreenExist[1].Get(), second);
    EXPECT_EQ(ui->listScreenCached.size(), 1u);
}

TEST_F(StartedViews, PopupsStackAndAKeptOneIsReused) {
    int closes = 0;
    // The callback runs when a popup closes; this popup stays open throughout, which is why the
    // count is still 0 at the end.
    PlainPopup* first = ui->ShowPopup<PlainPopup>([&] { ++closes; });
    PlainPopup* second = ui->ShowPopup<PlainPopup>(nullptr);
    EXPECT_NE(first, second) << "a popup that is not kept is never found again";
    EXPECT_TRUE(first->isShowing());
    EXPECT_TRUE(second->isShowing());
    EXPECT_EQ(ui->CurrentPopup.Get(), second);
    // Sibling places count from 0, so the second popup stands at 1, above the first.
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
    EXPECT_TRUE(ui->HasPopupShowing());

    KeptPopup* kept = ui->ShowPopup<KeptPopup>(nullptr);
    EXPECT_EQ(kept->transform().GetSiblingIndex(), 2) << "the newest on top";
    kept->Hide();
    // Hiding takes effect on the object only after the close delay, so the state is read once that
    // has passed.
    t.StepSeconds(kClosed);
    EXPECT_FALSE(kept->gameObject().activeSelf());
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(ui->ShowPopup<KeptPopup>(nullptr), kept);
    EXPECT_EQ(kept->transform().GetSiblingIndex(), 2);

    first->transform().SetAsFirstSibling();
    // Asked for while it is already showing, a kept popup is returned and not made a second time.
    EXPECT_EQ(ui->ShowPopup<KeptPopup>(nullptr), kept);
    EXPECT_EQ(closes, 0);
}

TEST_F(StartedViews, APopupThatIsNotKeptIsDestroyedAfterItHides) {
    // The popup is destroyed below, so it is watched through a handle that turns empty with it.
    engine::Handle<PlainPopup> popup = ui->ShowPopup<PlainPopup>(nullptr);
    popup->Hide();
    t.StepSeconds(kClosed);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(ui->listPopupExist.empty());
    EXPECT_FALSE(ui->CurrentPopup) << "the last shown popup is gone with it";
    // Destruction comes after Hide and the close delay, as the last call in its life.
    EXPECT_EQ(ViewCalls(), (Calls{"PlainPopup Initialize", "PlainPopup Show", "PlainPopup Hide",
                                  "PlainPopup Destroyed"}));
    PlainPopup* fresh = ui->ShowPopup<PlainPopup>(nullptr);
    EXPECT_TRUE(fresh->isShowing());
    EXPECT_EQ(ui->listPopupExist.size(), 1u);
}

TEST_F(StartedViews, AViewWithoutATemplateIsMadeBareAndTheMissingTemplateLogged) {
    LogCapture log;
    BareScreen* screen = ui->ShowScreen<BareScreen>();
    EXPECT_EQ(screen->gameObject().name(), "BareScreen");
    EXPECT_TRUE(screen->transform().IsChildOf(screens->transform()));
    // Moves on to another screen, so the bare one is deactivated and has to prove that it survives
    // that.
    ui->ShowScreen<KeptScreen>();
    EXPECT_EQ(ui->ShowScreen<BareScreen>(), screen) << "screens without templates are kept, as before";

    engine::Handle<BarePopup> first = ui->ShowPopup<BarePopup>(nullptr);
    BarePopup* second = ui->ShowPopup<BarePopup>(nullptr);
    EXPECT_NE(first.Get(), second);
    EXPECT_TRUE(second->transform().IsChildOf(popups->transform()));
    first->Hide();
    t.StepSeconds(kClosed);
    EXPECT_FALSE(first) << "popups without templates are not kept";
    // Counts the error lines that name a path. The quotes around it keep a longer path that
    // contains this one from being counted.
    auto missing = [&](const std::string& path) {
        return std::count_if(log.lines.begin(), log.lines.end(), [&](const LogCapture::Line& line) {
            return line.level == engine::LogLevel::Error && line.text.find('"' + path + '"') != std::string::npos;
        });
    };
    EXPECT_EQ(missing("UI/Screens/BareScreen"), 1) << "the kept screen is made once";
    EXPECT_EQ(missing("UI/Popups/BarePopup"), 2) << "each new popup is";
    // One line for the screen and two for the popups, so nothing else was logged in the meantime.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(Views, InitializeTakesOverTheViewsTheSceneHolds) {
    engine::GameObject* hidden = t.scene().CreateGameObject("Held", &screens->gameObject());
    engine::Handle<PlainScreen> heldScreen = hidden->AddComponent<PlainScreen>();
    // Switched off before Initialize, to show that inactive views are taken over as well.
    hidden->SetActive(false);
    auto* keptScreen = t.scene().CreateGameObject("Kept", &screens->gameObject())->AddComponent<KeptScreen>();
    engine::Handle<PlainPopup> heldPopup =
        t.scene().CreateGameObject("Held", &popups->gameObject())->AddComponent<PlainPopup>();
    ui->Initialize();

    ASSERT_EQ(ui->listScreenCached.size(), 2u);
    EXPECT_EQ(ui->listScreenCached[0], heldScreen) << "hierarchy order, inactive ones included";
    EXPECT_EQ(ui->listScreenCached[1].Get(), keptScreen);
    // A held view enters both the list of existing screens and the list of kept ones.
    EXPECT_EQ(ui->listScreenExist, ui->listScreenCached);
    ASSERT_EQ(ui->listPopupCached.size(), 1u);
    EXPECT_FALSE(heldPopup->gameObject().activeSelf()) << "initialised popups are hidden";
    // Taking over only initialises the views: no screen is made active and no popup is shown.
    // Screens come before popups.
    EXPECT_EQ(ViewCalls(),
              (Calls{"PlainScreen Initialize", "KeptScreen Initialize", "PlainPopup Initialize"}));

    // Held views are kept at first, whatever their own setting: a popup until it first hides.
    EXPECT_EQ(ui->ShowPopup<PlainPopup>(nullptr), heldPopup.Get());
    // The first hide brings the popup's own setting into force. It is registered as not kept, so
    // it is destroyed and also leaves the kept list.
    heldPopup->Hide();
    t.StepSeconds(kClosed);
    EXPECT_FALSE(heldPopup);
    EXPECT_TRUE(ui->listPopupCached.empty());
    EXPECT_NE(ui->ShowPopup<PlainPopup>(nullptr), nullptr) << "then made from the template";

    EXPECT_EQ(ui->ShowScreen<PlainScreen>(), heldScreen.Get());
    // The same holds for a held screen: it was reused once, and is destroyed when another screen
    // replaces it.
    ui->ShowScreen<KeptScreen>();
    EXPECT_FALSE(heldScreen);
}

TEST_F(StartedViews, LookupsFindLiveOrKeptViewsWithoutShowingThem) {
    EXPECT_EQ(ui->GetScreenActive<PlainScreen>(), nullptr);
    // GetScreen makes the screen when none exists, while GetScreenActive only looks, as the null
    // before this line and the match after it show.
    PlainScreen* screen = ui->GetScreen<PlainScreen>();
    EXPECT_EQ(ui->GetScreen<PlainScreen>(), screen);
    EXPECT_EQ(ui->GetScreenActive<PlainScreen>(), screen);
    // Making a screen through a lookup does not make it the current one.
    EXPECT_FALSE(ui->CurrentScreen);

    EXPECT_EQ(ui->GetPopupActive<KeptPopup>(), nullptr);
    KeptPopup* popup = ui->GetPopup<KeptPopup>();
    EXPECT_FALSE(popup->isShowing());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(ui->GetPopupActive<KeptPopup>(), popup);
    EXPECT_EQ(ui->GetPopup<KeptPopup>(), popup);
    // Each call makes another popup, because one that is not kept is not found again.
    EXPECT_NE(ui->GetPopup<PlainPopup>(), ui->GetPopup<PlainPopup>()) << "only kept popups are found";
}

TEST_F(StartedViews, CloseAllPopupHidesEachOnce) {
    int kept = 0, plain = 0;
    ui->ShowPopup<KeptPopup>([&] { ++kept; });
    ui->ShowPopup<PlainPopup>([&] { ++plain; });
    ui->CloseAllPopup();
    // The popups stop counting as showing at once, while their closing is finished only after the
    // delay below.
    EXPECT_FALSE(ui->HasPopupShowing());
    t.StepSeconds(kClosed);
    // Exactly one call each: a popup closed twice would count 2, and one passed over 0.
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(plain, 1);
}

TEST_F(StartedViews, NotifyContentRisesAndFades) {
    engine::Text& label = engine::widgets::MakeLabel(canvas->gameObject(), "Notify", "");
    // Starts inactive, so NotifyContent itself has to switch the label on.
    label.gameObject().SetActive(false);
    ui->notifyText = &label;
    ui->NotifyContent("Saved");
    EXPECT_TRUE(label.gameObject().activeSelf());
    EXPECT_EQ(label.text(), "Saved");
    // The toast starts transparent and 300 below its anchor. It is opaque at height 600 after half
    // a second, and transparent again by 1.5 s.
    EXPECT_EQ(label.color().a, 0);
    EXPECT_EQ(label.rectTransform().anchoredPosition(), glm::vec2(0, -300));
    t.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(label.color().a, 1);
    EXPECT_FLOAT_EQ(label.rectTransform().anchoredPosition().y, 600);
    t.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(label.color().a, 0);
    // The faded label is left switched on; only its alpha hides it.
    EXPECT_TRUE(label.gameObject().activeSelf());

    ui->NotifyContent("Again");
    t.StepSeconds(0.9f);
    ui->NotifyContent("Third");  // the earlier toast's fade-out never comes
    // Now 1.8 s after "Again", whose fade would have ended at 1.5 s, but only 0.9 s after "Third".
    // A fade left over from the earlier toast would make the label transparent here.
    t.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(label.color().a, 1);
}

// The canvas's fit to the screen's shape.
struct FitCase {
    const char* name;
    glm::vec2 size;
    // Expected result of isiPad, which also decides the match: 1 fits the canvas to the height, 0
    // to the width.
    bool tablet;
    bool fold;
};

class ScreenShape : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenShape, TabletsMatchTheHeightPhonesTheWidth) {
    const FitCase& c = GetParam();
    UiFramework frame;
    // Set before Initialize, so that the fit made there already sees this size.
    frame.t.backend.SetScreenSize(glm::ivec2(c.size));
    frame.ui->Initialize();
    EXPECT_EQ(UIManager::isiPad(c.size), c.tablet);
    EXPECT_EQ(frame.ui->canvasScaler[0]->matchWidthOrHeight, c.tablet ? 1 : 0);
    EXPECT_EQ(UIManager::IsFoldScreen(), c.fold);
    EXPECT_EQ(frame.ui->currentScreenSize, c.size);
}

// The longer side over the shorter decides, whichever way the screen is turned: 2048 / 1536 and
// 1024 / 768 are both 1.33, a tablet, and 1920 / 1080 is 1.78, a phone. Exactly 1.65 is still a
// phone. A size of zero has no ratio and counts as neither tablet nor fold.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShape,
                         ::testing::Values(FitCase{"Phone", {1080, 1920}, false, false},
                                           FitCase{"Tablet", {1536, 2048}, true, false},
                                           FitCase{"Fold", {1800, 2000}, true, true},
                                           FitCase{"ExactlyTheTabletLimitIsAPhone", {1000, 1650}, false, false},
                                           FitCase{"LandscapeTablet", {1024, 768}, true, false},
                                           FitCase{"Square", {1000, 1000}, true, false},
                                           FitCase{"NoSize", {0, 0}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The size is given at construction and Initialize is never called, so a match of 1 can only come
// from the manager's start.
TEST(ScreenShape, TheScalersAreFittedFromTheStartBeforeInitialize) {
    UiFramework tablet({768, 1024});
    EXPECT_EQ(tablet.ui->canvasScaler[0]->matchWidthOrHeight, 1);
    EXPECT_FALSE(tablet.ui->ready);
}

TEST_F(StartedViews, TheWatchRefitsOnAnyChangeOfSize) {
    std::vector<glm::vec2> changes;
    auto connection = UIManager::OnChangeScreen.Connect([&](glm::vec2 size) { changes.push_back(size); });
    engine::CanvasScaler& scaler = *ui->canvasScaler[0];
    struct Case {
        const char* what;
        glm::vec2 size;
        float match;  // 0 for a phone's shape, 1 for a tablet's
    };
    // Each case starts from the size the one before it left, and each changes the shape or the
    // orientation: 960 / 540 is 1.78, 960 / 720 is 1.33 and 1280 / 720 is 1.78 again.
    const Case cases[] = {
        {"turned: both change, still a phone", {960, 540}, 0},
        {"the height alone, now a tablet", {960, 720}, 1},
        {"the width alone, a phone again", {1280, 720}, 0},
    };
    std::vector<glm::vec2> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.backend.SetScreenSize(glm::ivec2(c.size));
        t.Step();
        expected.push_back(c.size);
        // The whole list is compared, so a second notice for the same change would fail as surely
        // as a missing one.
        EXPECT_EQ(changes, expected);
        EXPECT_EQ(ui->currentScreenSize, c.size);
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match);
    }
    t.Step(3);
    EXPECT_EQ(changes, expected) << "an unchanged size refits nothing";
    t.backend.SetScreenSize({1024, 768});
    t.Step();
    // Matching the height fixes it at 1920 units. The scale is then 768 / 1920 = 0.4, which makes
    // the width 1024 / 0.4 = 2560.
    EXPECT_EQ(ui->GetCanvasSize(), glm::vec2(1024.0f / 768 * 1920, 1920)) << "laid out for the tablet at once";
}

TEST(ScreenShape, NothingIsWatchedBeforeInitialize) {
    UiFramework frame;
    int changes = 0;
    auto connection = UIManager::OnChangeScreen.Connect([&](glm::vec2) { ++changes; });
    frame.t.backend.SetScreenSize({768, 1024});
    // A frame has to run for a watch to notice the new size, so the count of 0 means that none is
    // running yet.
    frame.t.Step();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(frame.ui->ready);
}

TEST(ButtonScalerTest, ShrinksWhilePressedAndGrowsBack) {
    testing_support::UiScene scene;
    engine::Image& button = scene.Box("Button", scene.root(), {270, 480}, {200, 100});
    engine::GameObject& icon = scene.Place("Icon", button.gameObject(), {270, 480}, {50, 50});
    auto* scaler = button.gameObject().AddComponent<ButtonScaler>();
    scene.Down({270, 480});
    // The shrinking runs over kSeconds, so the scale is read when it has finished.
    scene.StepSeconds(ButtonScaler::kSeconds);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(0.95f));
    EXPECT_EQ(scaler->target.Get(), &button.gameObject()) << "its own object, taken at the first press";
    // The release is far from the button, yet the button must still grow back.
    scene.Up({0, 0});  // released anywhere
    scene.StepSeconds(ButtonScaler::kSeconds);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1));

    // With a target set beforehand, the press on the button scales the icon alone and the button
    // keeps its size.
    scaler->target = &icon;
    scene.Down({270, 480});
    scene.StepSeconds(ButtonScaler::kSeconds);
    EXPECT_EQ(icon.transform().localScale(), glm::vec3(0.95f));
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1));
}

}  // namespace
