/*
 * Drives tweens and delayed calls frame by frame through a TestRuntime and checks the values
 * written, the callbacks made and the handles' state. Most of the float tweens come from FloatTo,
 * which reads and writes the fixture's single value, so two of them in one test compete for it and
 * the later one has the last word in a frame. Sixty-four default frames make one second, which
 * lets many expectations be exact binary fractions. The later tests end tweens from inside
 * callbacks, where creation order decides what still runs in that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::kFrame;
using testing_support::TestRuntime;

namespace {

struct Counter : Component {
    int hits = 0;
};

class TweenTest : public ::testing::Test {
protected:
    TweenHandle FloatTo(float to, float duration) {
        // Both lambdas go through the fixture, so a test may change value between steps and the
        // tween reads it when it sets off.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }

    TestRuntime t;
    float value = 0;
    int updates = 0;
    int completions = 0;
};

}  // namespace

TEST_F(TweenTest, DefaultEaseReachesTheExactEndValue) {
    value = 0.1f;
    TweenHandle tween = FloatTo(0.7f, 1.0f).OnComplete([this] { ++completions; });
    t.Step(32);
    EXPECT_NEAR(value, 0.1f + 0.6f * 0.75f, 1e-6f);  // OutQuad at half time
    EXPECT_TRUE(tween.IsActive());
    t.Step(32);
    // Compared exactly: the last write has to be the target itself, since start plus difference
    // could round to a neighbouring float.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    t.Step(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SetsOffFromTheValueItFindsWhenTheDelayEnds) {
    FloatTo(4, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnUpdate([this] { ++updates; });
    t.Step(8);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(updates, 0);
    // Changed during the delay to show when the start is read. From 2 to 4, half the duration
    // gives 3; a start of 0 taken at creation would give 2.
    value = 2;
    t.Step(8);  // the delay ends on this frame: progress 0
    EXPECT_EQ(value, 2);
    EXPECT_EQ(updates, 1);
    t.Step(16);
    EXPECT_EQ(value, 3);
    t.Step(16);
    EXPECT_EQ(value, 4);
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayCountsAtOnce) {
    // The delay is 16.5 frames, so it ends in the middle of the 17th step and the other half of
    // that step already moves the value.
    FloatTo(2, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f + kFrame / 2);
    t.Step(16);
    EXPECT_EQ(value, 0);
    t.Step();  // half a frame of delay left, half a frame of movement
    EXPECT_EQ(value, 2 * (kFrame / 2) / 0.5f);
}

TEST_F(TweenTest, StepsInCreationOrderSoTheLaterTweenWins) {
    std::string writes;
    auto writer = [&](char name, float to) {
        // name is captured by copy because the parameter is gone once writer returns, long before
        // the setter runs.
        Tweens::To([this] { return value; }, [&, name](float v) { writes += name; value = v; }, to, 1.0f)
            .SetEase(Ease::Linear);
    };
    writer('A', 10);
    writer('B', -10);
    writer('C', 20);
    t.Step(2);
    EXPECT_EQ(writes, "ABCABC");
    // All three reach their targets in this last frame, writing 10, -10 and then 20, so C's value
    // remains.
    t.Step(62);
    EXPECT_EQ(value, 20);
}

TEST_F(TweenTest, ZeroDurationAndZeroDelayCompleteAtTheNextUpdate) {
    bool called = false;
    FloatTo(5, 0).OnComplete([this] { ++completions; });
    Tweens::DelayedCall(0, [&] { called = true; });
    // Nothing runs inside the creating call, even with no time to wait. Callers can therefore
    // still attach callbacks to the returned handle.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(called);
    t.Step();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DelayedCallWaitsItsGameSeconds) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // 31 frames are 0.484 seconds, one frame short of the half second.
    t.Step(31);
    EXPECT_EQ(calls, 0);
    t.Step();
    EXPECT_EQ(calls, 1);
    t.Step(40);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float realValue = 0;
    bool gameCall = false, realCall = false;
    FloatTo(1, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return realValue; }, [&](float v) { realValue = v; }, 1.0f, 0.5f).SetRealTime();
    Tweens::DelayedCall(0.25f, [&] { gameCall = true; });
    Tweens::DelayedCall(0.25f, [&] { realCall = true; }).SetRealTime();

    Time::SetTimeScale(0);
    // Half a real second passes while game time stands still, so only the two real-time tweens
    // finish.
    t.Step(32);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(gameCall);
    EXPECT_EQ(realValue, 1);
    EXPECT_TRUE(realCall);

    Time::SetTimeScale(0.5f);
    // At half scale these 32 frames add 0.25 game seconds: half of the float tween's duration and
    // exactly the wait of the game-time call.
    t.Step(32);
    EXPECT_EQ(value, 0.5f);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, IntTweenWritesWholeValuesRoundedToNearest) {
    struct Case {
        int from, to, frames, expected;
    };
    // The values after each case are the unrounded ones, 10 * frames / 64. The 0.78 case rules out
    // truncation, 2.5 rules out halves to even, and -2.5 rules out adding a half and flooring,
    // which would give -2.
    const Case cases[] = {
        {0, 10, 3, 0},     // 0.47
        {0, 10, 5, 1},     // 0.78
        {0, 10, 16, 3},    // 2.5: halves away from zero
        {0, 10, 48, 8},    // 7.5
        {0, -10, 16, -3},  // -2.5
        {0, 10, 64, 10},
    };
    for (const Case& c : cases) {
        TestRuntime run;
        int count = c.from;
        Tweens::To([&] { return count; }, [&](int v) { count = v; }, c.to, 1.0f).SetEase(Ease::Linear);
        run.Step(c.frames);
        EXPECT_EQ(count, c.expected) << c.from << " to " << c.to << " after " << c.frames << " frames";
    }
}

TEST_F(TweenTest, KillByTagStopsOnlyThatTagWithoutCompleting) {
    // Both ints hold 0, so what tells the two tags apart is their address.
    int tagA = 0, tagB = 0;
    bool tagACall = false;
    float other = 0;
    TweenHandle a = FloatTo(1, 1.0f).SetTag(&tagA).OnComplete([this] { ++completions; });
    Tweens::DelayedCall(0.5f, [&] { tagACall = true; }).SetTag(&tagA);
    TweenHandle b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTag(&tagB);
    TweenHandle untagged = Tweens::DelayedCall(2.0f, [] {});
    t.Step(8);
    float valueAtKill = value;

    Tweens::Kill(&tagA);
    Tweens::Kill(nullptr);  // the untagged are not a tag
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_TRUE(untagged.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 2);

    // 72 frames in all, or 1.125 seconds. The killed call would have fired at 0.5, b finishes at
    // 1, and the untagged call, due at 2, is the one left active.
    t.Step(64);
    EXPECT_EQ(value, valueAtKill);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tagACall);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
    bool called = false;
    TweenHandle tween = FloatTo(3, 1.0f).SetDelay(0.5f).OnComplete([this] { ++completions; });
    TweenHandle call = Tweens::DelayedCall(10, [&] { called = true; });
    t.Step(4);  // still inside the delay
    // The tween has not set off yet, but completing it still writes the end value and calls back.
    tween.Kill(true);
    call.Kill(true);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(called);
    // Completing a finished tween again does nothing, so callers need not check the handle first.
    tween.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectWithoutCallingBack) {
    GameObject* object = t.scene().CreateGameObject("owner");
    Counter* counter = object->AddComponent<Counter>();
    TweenHandle tween = FloatTo(1, 1.0f)
                            .SetLink(counter)
                            .OnUpdate([counter] { ++counter->hits; })
                            .OnComplete([counter] { counter->hits += 100; });
    // No SetLink here: a tween on a transform dies with that transform's object by itself.
    TweenHandle move = Tweens::Move(object->transform(), glm::vec3(5, 0, 0), 1.0f);
    t.Step(4);
    EXPECT_EQ(counter->hits, 4);

    t.scene().Destroy(object);
    EXPECT_FALSE(tween.IsActive());  // at once, before the object is freed
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    t.Step(70);  // the object is freed: any later callback or write would touch freed memory
    // The handle outlives the object. If this still completed the tween, its callback would write
    // to the freed counter.
    tween.Kill(true);
    EXPECT_EQ(t.scene().ObjectCount(), 0u);
}

TEST_F(TweenTest, TweenLinkedToADeadObjectIsNeverStepped) {
    GameObject* object = t.scene().CreateGameObject("gone");
    t.scene().Destroy(object);
    // No step has run since Destroy, so the object is not yet freed and can still be passed as a
    // link. With duration 0 a living tween would finish at the next step, which makes the
    // untouched value telling.
    TweenHandle tween = FloatTo(1, 0).SetLink(object).OnUpdate([this] { ++updates; });
    EXPECT_FALSE(tween.IsActive());
    t.Step();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, TweenDiesWhenAPooledObjectStartsANewLife) {
    GameObject* object = t.scene().CreateGameObject("pooled");
    TweenHandle tween = Tweens::Scale(object->transform(), glm::vec3(2), 1.0f);
    t.Step(2);
    object->StartNewLife();
    // Read after the new life begins, so the comparison catches any write the old tween makes in
    // the ten frames that follow.
    glm::vec3 scale = object->transform().localScale();
    t.Step(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(object->transform().localScale(), scale);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    float later = 0;
    int madeUpdates = 0;
    // Declared ahead of the tweens because the callbacks hold them by reference, and victim gets
    // its tween only after self's callback is set.
    TweenHandle victim;
    TweenHandle self;
    self = FloatTo(1, 2 * kFrame).OnUpdate([&] { victim.Kill(); }).OnComplete([&] {
        // A delayed call reports updates while it waits, unlike a tween inside its SetDelay, so
        // madeUpdates shows the first frame in which this one is stepped.
        Tweens::DelayedCall(10, [] {}).OnUpdate([&] { ++madeUpdates; });
    });
    victim = Tweens::To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f);
    TweenHandle suicide = FloatTo(5, 1.0f).OnUpdate([&] { suicide.Kill(); }).OnComplete([this] { ++completions; });

    t.Step();
    EXPECT_EQ(later, 0);  // killed before its first step
    EXPECT_FALSE(suicide.IsActive());
    t.Step();
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(madeUpdates, 0);  // made during this update: starts at the next
    t.Step();
    EXPECT_EQ(madeUpdates, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompletingFromItsOwnUpdateCompletesOnce) {
    TweenHandle tween;
    tween = FloatTo(2, 1.0f)
                .OnUpdate([&] {
                    ++updates;
                    // Completing writes the end value, which calls this callback a second time
                    // from within itself. The nested Kill must have no effect, or the two would
                    // call each other without end.
                    tween.Kill(true);
                })
                .OnComplete([this] { ++completions; });
    t.Step(3);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(updates, 2);  // the step's write and the end value's
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TransformAndCameraTargets) {
    GameObject* parent = t.scene().CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = t.scene().CreateGameObject("child", parent);
    GameObject* other = t.scene().CreateGameObject("other");
    Camera* camera = t.scene().CreateGameObject("camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;

    Tweens::Move(child->transform(), {0, 2, 0}, 0.5f);
    Tweens::Scale(child->transform(), glm::vec3(3), 0.5f);
    Tweens::MoveLocal(other->transform(), {1, 2, 3}, 0.5f);
    // Twice as long as the others, so the first check finds it halfway, at 5 + 3 / 2 = 6.5.
    Tweens::OrthographicSize(*camera, 8, 1.0f).SetEase(Ease::Linear);
    t.Step(32);
    EXPECT_EQ(camera->orthographicSize, 6.5f);
    EXPECT_EQ(child->transform().position(), glm::vec3(0, 2, 0));
    // The parent stands at x = 10, so world x = 0 is local x = -10.
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(-10, 2, 0));  // the move is in world space
    EXPECT_EQ(child->transform().localScale(), glm::vec3(3));
    EXPECT_EQ(other->transform().localPosition(), glm::vec3(1, 2, 3));
    t.Step(32);
    EXPECT_EQ(camera->orthographicSize, 8);
}

TEST_F(TweenTest, ColourTweensAndFadesKeepingTheOtherChannels) {
    Color color = colors::White;
    Color tint = Color::Rgb(0xFF0000);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, colors::Black, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade([&] { return tint; }, [&](Color c) { tint = c; }, 0, 1.0f).SetEase(Ease::Linear);
    t.Step(32);
    EXPECT_EQ(color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(tint, (Color{1, 0, 0, 0.5f}));
    // The hue is swapped in mid-fade. Green survives to the end only if the fade reads the current
    // colour at each step and replaces nothing but its alpha.
    tint = Color::Rgb(0x00FF00, tint.a);
    t.Step(32);
    EXPECT_EQ(tint, (Color{0, 1, 0, 0}));
}

TEST_F(TweenTest, OwnerDestroyedMidStepStopsEveryTweenLinkedToIt) {
    GameObject* owner = t.scene().CreateGameObject("owner");
    GameObject* other = t.scene().CreateGameObject("other");
    int laterUpdates = 0, secondLinkUpdates = 0;
    TweenHandle earlier = FloatTo(1, 0.5f);  // stepped before the owner goes
    TweenHandle killer = FloatTo(1, 2 * kFrame)
                             .SetLink(owner)
                             .OnUpdate([&] { t.scene().Destroy(owner); })
                             .OnComplete([this] { ++completions; });
    TweenHandle later = Tweens::DelayedCall(1, [this] { ++completions; }).SetLink(owner).OnUpdate([&] {
        ++laterUpdates;
    });
    // The owner is its second link: the first stays alive.
    TweenHandle twoLinks = Tweens::DelayedCall(1, [this] { ++completions; })
                               .SetLink(other)
                               .SetLink(owner)
                               .OnUpdate([&] { ++secondLinkUpdates; });
    t.Step();
    EXPECT_FALSE(killer.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(twoLinks.IsActive());
    EXPECT_TRUE(earlier.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // Runs past the one second at which the linked delayed calls were due. Only earlier still
    // writes value, and it ends at 1.
    t.Step(70);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(secondLinkUpdates, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ATweenKilledAfterItsStepByALaterOneStopsAtOnce) {
    TweenHandle first = FloatTo(1, 1.0f).OnUpdate([this] { ++updates; }).OnComplete([this] { ++completions; });
    // Made second, so it is stepped second: first has already had its update in this frame when it
    // is killed.
    FloatTo(1, 1.0f).OnUpdate([&] { first.Kill(); });
    t.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    t.Step(70);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 0);
}
