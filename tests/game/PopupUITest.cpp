/*
 * Shows, hides and re-shows one popup type under chosen layouts, then reads its panel, dimmed
 * background and callbacks between explicit frame steps. Hiding takes effect at two moments:
 * isShowing turns false at once, while the object stays active until a close delay ends and the
 * close callback runs. Each test builds its own frame, and the layout passed to it picks the
 * animation and whether the popup is kept after closing. Tests that go on using a popup after it
 * has closed ask for a kept one, since the others are destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "support/UiFramework.h"

using testing_support::kDimAlpha;
using testing_support::kFrame;
using testing_support::kPanelPosition;
using testing_support::PopupLayout;
using testing_support::RecordingPopup;
using testing_support::UiFramework;

namespace {

class TestPopup : public RecordingPopup {};

struct Popup : UiFramework {
    explicit Popup(PopupLayout layout) {
        testing_support::RegisterPopup<TestPopup>(resources(), layout);
        ui->Initialize();
    }
    // The returned pointer is good only while the popup exists; with a layout that does not keep
    // it, it dangles once the close has finished.
    TestPopup* Show(std::function<void()> onClose = nullptr) { return ui->ShowPopup<TestPopup>(std::move(onClose)); }
    engine::RectTransform& Panel(TestPopup& popup) { return *popup.mainPopUp; }
    // Reads x alone as the whole scale. It goes through mainPopUp, so use it with layouts that
    // have .panel = true.
    float Scale(TestPopup& popup) { return Panel(popup).transform().localScale().x; }
};

// When onClose runs after Hide, by the panel's animation.
struct CloseCase {
    const char* name;
    PopupLayout layout;
    // Seconds from Hide to onClose, which the test turns into whole frames.
    float delay;
};

class CloseDelay : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseDelay, OnCloseRunsOnceAfterTheClosingAnimationInRealTime) {
    const CloseCase& c = GetParam();
    Popup frame(c.layout);
    engine::Time::SetTimeScale(0.5f);  // the close delay is not slowed
    int closes = 0;
    bool hiddenWhenCalled = false;
    // A handle, not a raw pointer, because it is tested after the popup is destroyed. The callback
    // captures it by reference and runs long after Show has returned, so it is already assigned by
    // then.
    engine::Handle<TestPopup> popup;
    popup = frame.Show([&] {
        ++closes;
        hiddenWhenCalled = !popup->gameObject().activeSelf();
    });
    frame.t.Step(3);
    popup->Hide();
    // A second Hide during the close must neither restart the delay nor run onClose twice.
    popup->Hide();
    EXPECT_FALSE(popup->isShowing());
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "still closing";

    // Rounded up, as the close comes on the first frame at or past the delay. At 64 frames a
    // second 0.42 s is 26.88 frames: nothing after 26, the callback on the 27th.
    int frames = static_cast<int>(std::ceil(c.delay / kFrame));
    frame.t.Step(frames - 1);
    EXPECT_EQ(closes, 0);
    frame.t.Step(1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(hiddenWhenCalled);
    EXPECT_FALSE(popup) << "not kept: destroyed";
    frame.t.StepSeconds(1);
    EXPECT_EQ(closes, 1);
}

using enum AnimShowPopUp;
// The longer delays need both a panel and a closing animation; when either is absent, both
// animated kinds fall back to the 0.3 s of None.
INSTANTIATE_TEST_SUITE_P(
    Animations, CloseDelay,
    ::testing::Values(CloseCase{"ScalePunch", {.animType = ScalePunch, .panel = true, .dim = true}, 0.42f},
                      CloseCase{"MoveMent", {.animType = MoveMent, .panel = true}, 0.32f},
                      CloseCase{"None", {.animType = None, .panel = true, .dim = true}, 0.3f},
                      CloseCase{"ScalePunchWithoutPanel", {.animType = ScalePunch, .dim = true}, 0.3f},
                      CloseCase{"ScalePunchWithoutClosingAnimation",
                                {.animType = ScalePunch, .isAniClose = false, .panel = true}, 0.3f},
                      CloseCase{"MoveMentWithoutClosingAnimation",
                                {.animType = MoveMent, .isAniClose = false, .panel = true}, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PopupAnimation, ScalePunchGrowsPastItsSizeSettlesAndFadesTheBackgroundIn) {
    // Kept, so the same object can be inspected after Hide and shown a second time.
    Popup frame({.animType = ScalePunch, .isCache = true, .panel = true, .dim = true});
    TestPopup& popup = *frame.Show();
    EXPECT_EQ(popup.currentAlpha, kDimAlpha);
    EXPECT_EQ(frame.Scale(popup), 0);
    EXPECT_EQ(popup.fadeBG->color(), (engine::Color{0, 0, 0, 0}));
    frame.t.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(frame.Scale(popup), 1.1f);
    EXPECT_FLOAT_EQ(popup.fadeBG->color().a, kDimAlpha);
    // Growing to 1.1 takes 0.3 s and settling to 1 takes 0.1 s more. Together that is 25.6 frames,
    // so one extra frame makes sure the end is reached.
    frame.t.StepSeconds(0.1f + kFrame);
    EXPECT_FLOAT_EQ(frame.Scale(popup), 1);

    popup.Hide();
    // Closing plays the two parts backwards: 0.1 s up to 1.1, then 0.3 s down to 0.
    frame.t.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(frame.Scale(popup), 1.1f);
    frame.t.StepSeconds(0.3f + kFrame);
    EXPECT_FLOAT_EQ(frame.Scale(popup), 0);
    EXPECT_FLOAT_EQ(popup.fadeBG->color().a, 0);

    // The last Hide left the background at alpha 0; a fade that took its target from the current
    // colour would now stay invisible.
    frame.Show();
    EXPECT_EQ(popup.fadeBG->color().a, 0) << "fades in again from transparent";
    frame.t.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(popup.fadeBG->color().a, kDimAlpha) << "to the template's alpha, every time";
}

TEST(PopupAnimation, MoveMentSlidesInFromTheLeftAndOutToIt) {
    Popup frame({.animType = MoveMent, .isCache = true, .panel = true, .dim = true});
    TestPopup& popup = *frame.Show();
    engine::RectTransform& panel = frame.Panel(popup);
    EXPECT_EQ(panel.anchoredPosition(), glm::vec2(PopupUI::kOffScreenX, kPanelPosition.y));
    frame.t.StepSeconds(0.15f);
    // kOffScreenX is negative, so being above a quarter of it means over three quarters of the way
    // is done; a linear slide would be at half.
    EXPECT_GT(panel.anchoredPosition().x, PopupUI::kOffScreenX / 4) << "eased out: most of the way at half time";
    frame.t.StepSeconds(0.15f);
    EXPECT_EQ(panel.anchoredPosition(), glm::vec2(0, kPanelPosition.y));
    EXPECT_FLOAT_EQ(popup.fadeBG->color().a, kDimAlpha) << "only ScalePunch fades the background";

    popup.Hide();
    frame.t.Step(16);  // 0.25 s
    EXPECT_NEAR(panel.anchoredPosition().x, PopupUI::kOffScreenX * 0.25f / 0.3f, 1e-2) << "linear on the way out";
    // 20 frames are 0.3125 s: past the 0.3 s slide, yet still before the 0.32 s close delay ends.
    frame.t.Step(4);
    EXPECT_EQ(panel.anchoredPosition(), glm::vec2(PopupUI::kOffScreenX, kPanelPosition.y));
}

TEST(PopupClose, AKeptPopupShownAgainWhileItClosesStaysOpen) {
    Popup frame({.animType = ScalePunch, .isCache = true, .panel = true, .dim = true});
    std::vector<std::string> closes;
    TestPopup* popup = frame.Show([&] { closes.push_back("first"); });
    frame.t.StepSeconds(0.5f);
    popup->Hide();
    // Lands inside the 0.42 s close delay, with the first close still pending.
    frame.t.StepSeconds(0.2f);
    EXPECT_EQ(frame.Show([&] { closes.push_back("second"); }), popup);

    // Longer than the rest of the old delay, so a close left running would have hidden the popup
    // by now.
    frame.t.StepSeconds(1);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(frame.Scale(*popup), 1) << "the closing animation stopped; the opening one ran";
    EXPECT_FLOAT_EQ(popup->fadeBG->color().a, kDimAlpha);
    EXPECT_TRUE(closes.empty()) << "the dropped callback never runs";

    popup->Hide();
    frame.t.StepSeconds(PopupUI::kScalePunchCloseDelay + kFrame);
    EXPECT_EQ(closes, std::vector<std::string>{"second"});
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST(PopupClose, TheCallbacksAndEventsComeInOrder) {
    // Not kept, so that closing also reaches OnDestroyPopup.
    Popup frame({.isCache = false});
    std::vector<std::string> order;
    auto shown = PopupUI::OnShow.Connect([&](PopupUI*) { order.push_back("OnShow"); });
    auto hidden = PopupUI::OnHide.Connect([&](PopupUI*) { order.push_back("OnHide"); });
    auto destroyed = PopupUI::OnDestroyPopup.Connect([&](PopupUI*) { order.push_back("OnDestroyPopup"); });
    TestPopup* popup = frame.Show([&] { order.push_back("onClose"); });
    popup->onHide = [&] { order.push_back("onHide"); };
    popup->Hide();
    frame.t.StepSeconds(PopupUI::kCloseDelay + kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"OnShow", "onClose", "onHide", "OnHide", "OnDestroyPopup"}));
    EXPECT_EQ(testing_support::ViewCalls().back(), "TestPopup Destroyed");
}

TEST(PopupClose, ACloseCallbackMayShowTheSamePopupAgain) {
    Popup frame({.isCache = true});
    int reopened = 0;
    // The inner Show runs while the first close is finishing. Clearing the stored callback after
    // calling it would lose the new one and leave reopened at 0.
    TestPopup* popup = frame.Show([&] { frame.Show([&] { ++reopened; }); });
    popup->Hide();
    frame.t.StepSeconds(PopupUI::kCloseDelay + kFrame);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    popup->Hide();
    frame.t.StepSeconds(PopupUI::kCloseDelay + kFrame);
    EXPECT_EQ(reopened, 1) << "the new callback was kept";
}

}  // namespace
