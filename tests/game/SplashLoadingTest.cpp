/*
 * Checks a splash screen that fills a bar over a given time, then hides and calls back. The
 * fixture builds the splash on a canvas inside a test runtime; each test starts the loading, steps
 * frames of chosen length and reads the fill, the marker's position and the percent text.
 * Restarts, overshooting frames and a zero duration are covered too.
 */
#include <gtest/gtest.h>

#include "Scene/SplashLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {

// The order of the members matters: the runtime must exist before the canvas is made, and the
// splash is built on the canvas's object.
struct Splash : ::testing::Test {
    TestRuntime t;
    engine::Canvas& canvas = engine::widgets::MakeCanvas("Canvas");
    UISplashLoading& splash = BuildSplash(canvas.gameObject());

    Splash() { t.runtime.clock().maximumDeltaTime = 1; }  // frames of half a second count whole

    std::string Percent() const { return splash.percentext->text(); }
    float MarkerX() const { return splash.rect->anchoredPosition().x; }
    bool Shown() const { return splash.gameObject().activeSelf(); }
};

TEST_F(Splash, FillsOverTheDurationThenHidesAndCallsBack) {
    int calls = 0;
    // Starts as true so that the check below also fails if the callback never runs.
    bool shownAtCallback = true;
    splash.StartLoading(2, [&] {
        ++calls;
        shownAtCallback = Shown();
    });
    EXPECT_TRUE(splash.IsActive);
    EXPECT_EQ(splash.fillImg->fillAmount(), 0);
    float markerY = splash.rect->anchoredPosition().y;

    struct Expected {
        float fill, markerX;
        const char* percent;
    };
    // Half a second of two fills a quarter, and the marker moves in step with it: 0.25 of 715 is
    // 178.75.
    for (const Expected& e : {Expected{0.25f, 178.75f, "25%"}, Expected{0.5f, 357.5f, "50%"},
                              Expected{0.75f, 536.25f, "75%"}}) {
        t.Step(1, 0.5f);
        EXPECT_FLOAT_EQ(splash.fillImg->fillAmount(), e.fill);
        EXPECT_FLOAT_EQ(MarkerX(), e.markerX);
        EXPECT_EQ(splash.rect->anchoredPosition().y, markerY);
        EXPECT_EQ(Percent(), e.percent);
        EXPECT_EQ(calls, 0);
    }
    t.Step(1, 0.5f);  // 2 s
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shownAtCallback) << "hidden before the callback runs";
    EXPECT_FALSE(splash.IsActive);
    // Further frames must not call back again.
    t.Step(4, 0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Splash, AFrameThatOvershootsStillCompletesOnce) {
    int calls = 0;
    splash.StartLoading(2, [&] { ++calls; });
    t.Step(3, 0.5f);
    t.Step(1, 0.53f);  // 2.03 s
    EXPECT_EQ(calls, 1);
    // Progress stops at full: 2.03 s of 2 would otherwise give 1.015 and push the marker past the
    // end of the bar.
    EXPECT_EQ(splash.fillImg->fillAmount(), 1);
    EXPECT_EQ(MarkerX(), UISplashLoading::kBarLength);
}

TEST_F(Splash, ARestartDropsTheEarlierCallback) {
    std::vector<std::string> calls;
    splash.StartLoading(2, [&] { calls.push_back("first"); });
    t.Step(3, 0.5f);
    // Restarted at 1.5 s, so the next half second would have completed the first loading. It must
    // show 50% of the new one instead.
    splash.StartLoading(1, [&] { calls.push_back("second"); });
    EXPECT_EQ(splash.fillImg->fillAmount(), 0);
    t.Step(1, 0.5f);
    EXPECT_EQ(Percent(), "50%");
    t.Step(1, 0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// Both the duration and the frame are zero long, so zero of zero must count as complete, and the
// null callback must be skipped.
TEST_F(Splash, NoDurationCompletesOnTheFirstFrameWithoutACallback) {
    splash.StartLoading(0, nullptr);
    t.Step(1, 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(splash.fillImg->fillAmount(), 1);
}

// The marker's travel is the bar's length, so it rides on the end of the fill wherever the screen.
TEST_F(Splash, TheMarkerRidesOnTheEndOfTheFill) {
    t.backend.SetScreenSize({768, 1024});
    splash.StartLoading(2, nullptr);
    // Three frames reach 75%; a fourth would complete the loading and hide the splash.
    for (int i = 0; i < 3; ++i) {
        t.Step(1, 0.5f);
        engine::Rect bar = splash.fillImg->rectTransform().ScreenRect();
        float fillEnd = bar.xMin() + bar.width * splash.fillImg->fillAmount();
        EXPECT_NEAR(splash.rect->transform().position().x, fillEnd, 1e-3);
        EXPECT_NEAR(splash.rect->transform().position().y, bar.center().y, 1e-3);
    }
}

}  // namespace
