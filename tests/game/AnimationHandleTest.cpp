/*
 * Drives skeleton animations through two handle classes, one for scene skeletons and one for
 * interface skeletons, and checks what plays on each track over time. Playing replaces a track's
 * content, adding queues behind it, and a map from track to name decides whether a looping play
 * may be skipped. The names follow rules of their own and can differ from what is really playing,
 * so the tests check both. Time moves only when a test steps it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Common/AnimationHandle.h"
#include "Scripts/Common/SkeletonGraphicHandle.h"
#include "support/FakeSkeleton.h"
#include "support/TestRuntime.h"

using engine::TrackEntry;
using testing_support::kFrame;
using testing_support::TestRuntime;

namespace {
// Makes an object with a skeleton and then the handle that drives it. The data is set while the
// skeleton is being added, so the skeleton has it before the handle comes along.
template <class Skeleton, class HandleType>
HandleType* AddHandle(TestRuntime& t, const char* name) {
    engine::GameObject* object = t.scene().CreateGameObject(name);
    auto data = testing_support::FakeSkeleton();
    object->AddComponentWith<Skeleton>([&](Skeleton& s) { s.skeletonData = data; });
    return object->AddComponent<HandleType>();
}

// The runtime must stay declared above the handle: members are initialised in this order, and the
// handle is created in that runtime's scene.
struct AnimationHandleTest : ::testing::Test {
    TestRuntime t;
    AnimationHandle* handle = AddHandle<engine::SkeletonAnimation, AnimationHandle>(t, "hero");

    engine::AnimationState& state() { return handle->skeletonAnimation()->state(); }
    // Gives an empty string when the track holds nothing, so a finished track can be compared like
    // a name.
    std::string Current(int track = 0) {
        TrackEntry* entry = state().GetCurrent(track);
        return entry ? entry->animation().name : "";
    }
    // Tells whether the track has an entry at all. A cleared track still has one, holding an empty
    // name. Looking with count() does not add an entry.
    bool Remembers(int track) const { return handle->layerAnimator.count(track) > 0; }
};
}  // namespace

// A looping play of the name already remembered for its track hands back the running entry
// untouched, so calling it again and again doesn't make the animation stutter.
TEST_F(AnimationHandleTest, LoopingPlayOfTheRememberedNameDoesNotRestart) {
    TrackEntry* first = handle->PlayAnimation("idle", 0, 0, true, false);
    ASSERT_NE(first, nullptr);
    t.StepSeconds(0.25f);
    TrackEntry* second = handle->PlayAnimation("idle", 0.3f, 0, true, false);
    EXPECT_EQ(second, first);
    EXPECT_FLOAT_EQ(second->trackTime(), 0.25f);
    // The 0.3 s mix asked for by the second call is ignored along with the rest of it.
    EXPECT_EQ(second->mixDuration, 0);  // not applied either
    EXPECT_EQ(handle->layerAnimator.at(0), "idle");
}

// A play without looping always starts over. Unless it is marked as the last, an empty entry is
// queued behind it to clear the track when it ends.
TEST_F(AnimationHandleTest, NonLoopingPlaysRestartAndEmptyTheTrackUnlessLast) {
    TrackEntry* first = handle->PlayAnimation("attack", 0, 0, false, false);
    t.StepSeconds(0.25f);
    engine::Handle<TrackEntry> firstHandle = first;
    TrackEntry* again = handle->PlayAnimation("attack", 0, 0, false, false);
    // The handle turns false once its entry has been replaced, which shows that the second play
    // made a new one.
    EXPECT_FALSE(firstHandle);
    EXPECT_FLOAT_EQ(again->trackTime(), 0);
    // Stops one frame short of the attack's 0.5 s, so that the next frame is the one that ends it.
    t.StepSeconds(0.5f - kFrame);
    EXPECT_EQ(Current(), "attack");
    t.Step();
    EXPECT_EQ(Current(), "");  // the hidden empty entry ended the track

    TrackEntry* last = handle->PlayAnimation("die", 0, 0, false, true);
    t.StepSeconds(3.0f);
    EXPECT_EQ(state().GetCurrent(0), last);
    // After 3 s the animation is held at its end, 0.75 s, instead of running on or leaving the
    // track.
    EXPECT_FLOAT_EQ(last->animationTime(), 0.75f);
}

// The attack had an empty entry queued behind it. Had that survived the replacement, it would have
// ended the idle within the second stepped below.
TEST_F(AnimationHandleTest, LoopingAfterAnotherNameReplacesAtOnceWithItsMix) {
    handle->PlayAnimation("idle", 0, 0, true, false);
    handle->PlayAnimation("attack", 0, 0, false, false);
    EXPECT_EQ(handle->layerAnimator.at(0), "attack");
    TrackEntry* idle = handle->PlayAnimation("idle", 0.2f, 0, true, false);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(Current(), "idle");
    EXPECT_FLOAT_EQ(idle->mixDuration, 0.2f);
    t.StepSeconds(1.0f);
    EXPECT_EQ(Current(), "idle");  // the attack's empty entry went with it
}

TEST_F(AnimationHandleTest, RememberedNamesFollowTheirRules) {
    // A one-off play on a fresh track is not remembered, so a looping play of it starts it.
    handle->PlayAnimation("click", 0, 1, false, true);
    // Looks for the missing entry itself, since a cleared track would hold an empty name instead.
    EXPECT_FALSE(Remembers(1));
    TrackEntry* looping = handle->PlayAnimation("click", 0, 1, true, false);
    EXPECT_TRUE(looping->loop());
    EXPECT_EQ(handle->layerAnimator.at(1), "click");

    // A clear forgets the name, so the same looping play starts again.
    t.StepSeconds(0.25f);
    handle->ClearTrack(1);
    // The entry stays in the map with an empty name, so at() doesn't throw.
    EXPECT_EQ(handle->layerAnimator.at(1), "");
    TrackEntry* restarted = handle->PlayAnimation("click", 0, 1, true, false);
    ASSERT_NE(restarted, nullptr);
    EXPECT_FLOAT_EQ(restarted->trackTime(), 0);

    // The name is remembered even once its one-off play has emptied the track: a looping play of
    // it then starts nothing and returns nothing.
    handle->PlayAnimation("shock", 0, 1, false, false);
    t.StepSeconds(0.5f);
    // The remembered name matches, so the play is skipped, and the entry it would hand back no
    // longer exists. Callers have to expect null here.
    EXPECT_EQ(handle->PlayAnimation("shock", 0, 1, true, false), nullptr);
    EXPECT_EQ(Current(1), "");

    // An unknown name empties the track and the remembered name.
    handle->PlayAnimation("idle", 0, 1, true, false);
    TrackEntry* empty = handle->PlayAnimation("missing", 0.4f, 1, true, false);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    // The 0.4 s mix is dropped too, so the track is cleared by the very next frame.
    EXPECT_EQ(empty->mixDuration, 0);
    EXPECT_EQ(handle->layerAnimator.at(1), "");
    t.Step();
    EXPECT_EQ(Current(1), "");
}

TEST_F(AnimationHandleTest, QueuesFollowTheHeroAttackSequence) {
    // A hero with the attack delayed by 0.6 s after its shock and the idle 0.5 s after that.
    handle->ClearTrack(0);
    // The clear above also stored an empty name for the track, which the at(0) further down
    // depends on. Queued on an empty track, the shock starts at once.
    ASSERT_NE(handle->AddAnimation("shock", 0, false, 0), nullptr);
    TrackEntry* attack = handle->AddAnimation("attack", 0, false, 0.6f);
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->animation().duration, 0.5f);
    handle->AddAnimation("idle", 0, true, 0.5f);
    EXPECT_EQ(Current(), "shock");
    // The steps add up to 0.59375, 0.625, 1.09375 and 1.125 s, which lie just before and just
    // after the changes due at 0.6 and 1.1 s. They are multiples of 1/32, so they add up without
    // rounding.
    t.StepSeconds(0.59375f);
    EXPECT_EQ(Current(), "shock");
    t.StepSeconds(0.03125f);
    EXPECT_EQ(Current(), "attack");
    t.StepSeconds(0.46875f);
    EXPECT_EQ(Current(), "attack");
    t.StepSeconds(0.03125f);
    EXPECT_EQ(Current(), "idle");
    EXPECT_TRUE(handle->layerAnimator.at(0).empty());  // queueing never touches the names

    testing_support::LogCapture logs;
    // A name the skeleton doesn't have queues nothing and is reported in the log, spelt as it was
    // given.
    EXPECT_EQ(handle->AddAnimation("atack", 0, false, 0), nullptr);
    EXPECT_TRUE(logs.Contains("\"atack\""));
    EXPECT_EQ(handle->AddAnimation(nullptr, 0, false, 0), nullptr);
}

// Were the 0.25 applied, the track would stand at 0.125 s after half a second.
TEST_F(AnimationHandleTest, FiveArgumentQueueIgnoresItsTimeScale) {
    TrackEntry* entry = handle->AddAnimation(handle->GetAnimation("idle"), 2, true, 0, 0.25f);
    ASSERT_NE(entry, nullptr);
    t.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
    EXPECT_EQ(handle->GetAnimation("nothing"), nullptr);
}

// The attack's "hit" lies after 0.125 s and no later than 0.25 s. Stopping the clock in between
// must hold it back, and resuming must deliver it once.
TEST_F(AnimationHandleTest, EventsReachListenersAndStopAtTimeScaleZero) {
    std::vector<std::string> hits;
    engine::EventToken token = handle->AddEventListener(
        [&](TrackEntry* entry, const engine::AnimationEvent& e) { hits.push_back(e.name); });
    handle->PlayAnimation("attack", 0, 0, false, false);
    t.StepSeconds(0.125f);
    handle->SetTimeScale(0);
    t.StepSeconds(1.0f);
    EXPECT_TRUE(hits.empty());
    EXPECT_FLOAT_EQ(state().GetCurrent(0)->trackTime(), 0.125f);
    handle->SetTimeScale(1);
    t.StepSeconds(0.125f);
    EXPECT_EQ(hits, std::vector<std::string>{"hit"});

    handle->RemoveEventListener(token);
    handle->PlayAnimation("attack", 0, 0, false, false);
    t.StepSeconds(0.5f);
    // The second attack ran for its full length, so a listener still attached would have made this
    // two.
    EXPECT_EQ(hits.size(), 1u);
}

// The listener changes the track while the state is still working through it. The new animation
// has to survive that, and the attack's queued empty entry must not clear it at 0.5 s.
TEST_F(AnimationHandleTest, ListenerMayReplaceTheAnimationDuringItsEvent) {
    handle->AddEventListener([&](TrackEntry*, const engine::AnimationEvent& e) {
        if (e.name == "hit") handle->PlayAnimation("die", 0, 0, false, true);
    });
    handle->PlayAnimation("attack", 0, 0, false, false);
    t.StepSeconds(1.0f);
    EXPECT_EQ(Current(), "die");
}

TEST_F(AnimationHandleTest, EmptyQueueTintResetAndActivation) {
    handle->PlayAnimation("idle", 0, 0, true, false);
    TrackEntry* empty = handle->AddEmptyAnimation(0, 0.1f, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_FLOAT_EQ(empty->mixDuration, 0.1f);
    // A delay of 0 does not mean at once: it comes out as 1 s here, so the idle is still playing
    // half a second later.
    EXPECT_FLOAT_EQ(empty->delay(), 1.0f);

    engine::Color blue{0, 0.654902f, 0.81960785f, 1};
    handle->SetColorMaterial(blue);
    EXPECT_EQ(handle->skeletonAnimation()->tint, blue);

    t.StepSeconds(0.5f);
    EXPECT_NE(handle->skeletonAnimation()->pose().Part(engine::LookPart::Head).rotation, 0);
    // Clears the tracks, the remembered names and the pose together; the head was turned a moment
    // ago and is straight again.
    handle->ResetAnimator();
    EXPECT_TRUE(handle->layerAnimator.empty());
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(handle->skeletonAnimation()->pose().Part(engine::LookPart::Head).rotation, 0);

    TrackEntry* idle = handle->PlayAnimation("idle", 0, 0, true, false);
    t.StepSeconds(0.25f);
    handle->Deactive();
    EXPECT_FALSE(handle->gameObject().activeSelf());
    t.StepSeconds(1.0f);
    handle->Active();
    t.StepSeconds(0.25f);
    // An inactive object's time stands still: 0.25 s before and 0.25 s after count, the second in
    // between does not.
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.5f);
}

// Data assigned after the skeleton was added isn't taken up by itself. The handle's first access
// initialises the skeleton, so a play right afterwards works.
TEST_F(AnimationHandleTest, FirstUseInitialisesTheSkeletonAfresh) {
    engine::GameObject* object = t.scene().CreateGameObject("late");
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    EXPECT_FALSE(skeleton->valid());
    skeleton->skeletonData = testing_support::FakeSkeleton();
    auto* late = object->AddComponent<AnimationHandle>();
    EXPECT_EQ(late->skeletonAnimation(), skeleton);
    EXPECT_TRUE(skeleton->valid());
    ASSERT_NE(late->PlayAnimation("idle", 0, 0, true, false), nullptr);
}

// Each call gives null, or 0 for a listener token, and that 0 may be passed back to the removal.
// The missing skeleton is logged once, however many calls follow.
TEST_F(AnimationHandleTest, WithoutASkeletonEveryOperationIsHarmless) {
    testing_support::LogCapture logs;
    auto* lone = t.scene().CreateGameObject("lone")->AddComponent<AnimationHandle>();
    EXPECT_EQ(lone->skeletonAnimation(), nullptr);
    EXPECT_EQ(lone->PlayAnimation("idle", 0, 0, true, false), nullptr);
    EXPECT_EQ(lone->AddAnimation("idle", 0, true, 0), nullptr);
    EXPECT_EQ(lone->AddEmptyAnimation(0, 0, 0), nullptr);
    EXPECT_EQ(lone->AddEventListener([](TrackEntry*, const engine::AnimationEvent&) {}), 0u);
    lone->RemoveEventListener(0);
    lone->SetTimeScale(0);
    lone->SetColorMaterial(engine::colors::Black);
    lone->ClearTrack(0);
    lone->ResetAnimator();
    EXPECT_EQ(logs.lines.size(), 1u);
}

// The queued idle takes over in the very frame the first animation ends, starting from 0. The
// lambda dereferences the current entry, so a gap between the two would not go unnoticed.
TEST(SkeletonGraphicHandle, LosePopupPlaysOnceThenLoopsIdle) {
    TestRuntime t;
    auto* handle = AddHandle<engine::SkeletonGraphic, SkeletonGraphicHandle>(t, "UILosePopup");
    handle->PlayAnimation("animation", 0, 0, false, false);
    ASSERT_NE(handle->AddAnimation("Idle", 0, true, 0), nullptr);
    auto current = [&] { return handle->skeletonAnimation()->state().GetCurrent(0); };
    t.StepSeconds(0.75f - kFrame);
    EXPECT_EQ(current()->animation().name, "animation");
    t.Step();
    EXPECT_EQ(current()->animation().name, "Idle");
    EXPECT_EQ(current()->trackTime(), 0);
    t.StepSeconds(3.0f);
    EXPECT_EQ(current()->animation().name, "Idle");
    // A looping entry's track time keeps growing and doesn't go back to 0 at each round.
    EXPECT_FLOAT_EQ(current()->trackTime(), 3.0f);
}

// On an interface skeleton a reset clears the tracks and the names but leaves the pose as it was,
// unlike the scene skeleton's handle, which straightens it.
TEST(SkeletonGraphicHandle, ResetKeepsThePoseAndTakesOtherData) {
    TestRuntime t;
    auto* handle = AddHandle<engine::SkeletonGraphic, SkeletonGraphicHandle>(t, "hand");
    handle->PlayAnimation("click", 0, 0, true, false);
    handle->AddEmptyAnimation(0, 0, 0);  // gives nothing back on the interface handle
    t.StepSeconds(0.25f);
    engine::SkeletonGraphic* graphic = handle->skeletonAnimation();
    glm::vec2 pressed = graphic->pose().scale;
    EXPECT_LT(pressed.x, 1);
    handle->ResetAnimator();
    EXPECT_TRUE(handle->layerAnimator.empty());
    EXPECT_EQ(graphic->state().GetCurrent(0), nullptr);
    t.Step();
    EXPECT_EQ(graphic->pose().scale, pressed);

    // A copy, so that renaming it leaves the data in use untouched.
    auto other = std::make_shared<engine::SkeletonData>(*graphic->skeletonData);
    other->name = "Character3";
    graphic->skeletonData = other;
    // The skeleton is valid already, so it has to be forced to start again with the new data. The
    // state is fetched anew afterwards.
    graphic->Initialize(true);
    ASSERT_NE(graphic->state().SetAnimation(0, "idle", true), nullptr);
    EXPECT_EQ(graphic->state().data()->name, "Character3");
}
