/*
 * Plays animations from a fake skeleton on an AnimationState and checks what its tracks show,
 * which events they raise and how the pose follows. Time moves through Update alone, mostly in
 * frames of 1/64 s, so the durations stepped are exact binary fractions and the expected track
 * times pick up no rounding. The fixture's listener is in place before a test body runs and
 * records events as text, which stays readable after the entries that raised them are gone. The
 * table of queue rules reuses one state and clears its tracks between cases.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationState.h"
#include "support/FakeSkeleton.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::kFrame;

namespace {
struct AnimationStateTest : ::testing::Test {
    AnimationState state{testing_support::FakeSkeleton()};
    std::vector<std::string> events;  // "entry animation:event name"

    AnimationStateTest() {
        state.onEvent.Add([this](TrackEntry* entry, const AnimationEvent& e) {
            events.push_back(entry->animation().name + ":" + e.name);
        });
    }
    const Animation& Anim(const char* name) { return *state.data()->FindAnimation(name); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) state.Update(kFrame);
    }
    std::string CurrentName(int track = 0) {
        TrackEntry* entry = state.GetCurrent(track);
        return entry ? entry->animation().name : "";
    }
};

// The cast drops a part frame. The times passed here are whole multiples of 1/64, so nothing is
// lost: 0.625 gives 40 frames, and 0.25 less one frame gives 15.
int Frames(float seconds) { return static_cast<int>(seconds * 64); }
}  // namespace

TEST_F(AnimationStateTest, QueueRules) {
    struct Case {
        const char* what;
        std::function<void(AnimationStateTest&)> setUp;
        float seconds;
        std::string current;  // "" for an empty track
        // Compared only when the track has a current entry, so the 0 given for an emptied track is
        // not checked.
        float trackTime;
    };
    const Case cases[] = {
        {"on an empty track an entry starts at once, whatever its delay",
         [](AnimationStateTest& f) { f.state.AddAnimation(0, "attack", false, 2.0f); }, 0.125f, "attack", 0.125f},
        {"delay 0 takes over when the entry before ends, carrying the rest of the frame",
         [](AnimationStateTest& f) {
             // Shock lasts 0.25 s. Of the 24 frames stepped, 16 go to shock and 8 to attack, hence
             // 0.125 on attack's own clock.
             f.state.SetAnimation(0, "shock", false);
             f.state.AddAnimation(0, "attack", false, 0);
         },
         0.25f + 0.125f, "attack", 0.125f},
        {"not before it ends",
         [](AnimationStateTest& f) {
             f.state.SetAnimation(0, "shock", false);
             f.state.AddAnimation(0, "attack", false, 0);
         },
         0.25f - kFrame, "shock", 0.25f - kFrame},
        {"a positive delay counts from the start of the entry before and cuts it short",
         [](AnimationStateTest& f) {
             f.state.SetAnimation(0, "attack", false);
             f.state.AddAnimation(0, "idle", true, 0.125f);
         },
         0.125f, "idle", 0},
        {"a positive delay behind a queued entry counts from that entry's start",
         [](AnimationStateTest& f) {
             // 39 frames in all: 16 of shock and 23 of attack, one short of the 24 that the delay
             // of 0.375 allows.
             f.state.SetAnimation(0, "shock", false);
             f.state.AddAnimation(0, "attack", false, 0);      // starts at 0.25
             f.state.AddAnimation(0, "idle", true, 0.375f);    // 0.25 + 0.375 = 0.625
         },
         0.625f - kFrame, "attack", 0.375f - kFrame},
        {"which then takes over",
         [](AnimationStateTest& f) {
             f.state.SetAnimation(0, "shock", false);
             f.state.AddAnimation(0, "attack", false, 0);
             f.state.AddAnimation(0, "idle", true, 0.375f);
         },
         0.625f, "idle", 0},
        {"delay 0 behind a looping entry waits for the end of its loop",
         [](AnimationStateTest& f) {
             f.state.SetAnimation(0, "idle", true);
             // Idle's loop is 1 s long, so at 1.25 s the next loop end is 0.75 s away, and the 47
             // frames that follow stop one short of it. The track time keeps growing across loops,
             // so it reads 2.0 less a frame and not a time within the loop.
             f.Step(Frames(1.25f));
             f.state.AddAnimation(0, "attack", false, 0);  // idle's loop ends at 2.0
         },
         0.75f - kFrame, "idle", 2.0f - kFrame},
        {"a non-looping entry that has played out holds its last frame",
         [](AnimationStateTest& f) { f.state.SetAnimation(0, "attack", false); }, 2.0f, "attack", 2.0f},
        {"an empty entry with nothing after it clears the track",
         [](AnimationStateTest& f) {
             // The empty entry starts at 0.5 and has no length, so the frame that reaches it also
             // ends it and leaves the track without an entry.
             f.state.SetAnimation(0, "attack", false);
             f.state.AddEmptyAnimation(0, 0, 0.5f);
         },
         0.5f, "", 0},
        {"\"animation\", then the empty entry, then \"Idle\" in the same frame",
         [](AnimationStateTest& f) {
             // Frame 48 reaches 0.75, passes through the empty entry and goes on to Idle, whose
             // delay of 0 adds no frame between them.
             f.state.SetAnimation(0, "animation", false);
             f.state.AddEmptyAnimation(0, 0, 0.75f);
             f.state.AddAnimation(0, "Idle", true, 0);
         },
         0.75f, "Idle", 0},
        {"and \"Idle\" loops on",
         [](AnimationStateTest& f) {
             f.state.SetAnimation(0, "animation", false);
             f.state.AddEmptyAnimation(0, 0, 0.75f);
             f.state.AddAnimation(0, "Idle", true, 0);
         },
         0.75f + 2.5f, "Idle", 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one state. Without this, entries still playing or queued from one case
        // would disturb the next.
        state.ClearTracks();
        c.setUp(*this);
        Step(Frames(c.seconds));
        EXPECT_EQ(CurrentName(), c.current);
        if (TrackEntry* entry = state.GetCurrent(0)) {
            EXPECT_FLOAT_EQ(entry->trackTime(), c.trackTime);
        }
    }
}

TEST_F(AnimationStateTest, ReportsDurationsAndQueueDelays) {
    state.SetAnimation(0, "shock", false);
    TrackEntry* attack = state.AddAnimation(0, "attack", false, 0.6f);
    // The delay of 0 is turned into a real one when the entry is added, so delay() can be read
    // below before any time has passed.
    TrackEntry* idle = state.AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(attack && idle);
    EXPECT_FLOAT_EQ(attack->animation().duration, 0.5f);
    EXPECT_FLOAT_EQ(attack->delay(), 0.6f);
    EXPECT_FLOAT_EQ(idle->delay(), 0.5f);  // behind attack: its duration
    EXPECT_EQ(CurrentName(), "shock");     // the track stays on shock's last frame until 0.6
}

TEST_F(AnimationStateTest, EventsFireOncePerPassAndEveryLoop) {
    state.SetAnimation(0, "attack", false);
    Step(Frames(2.0f));
    EXPECT_EQ(events, std::vector<std::string>{"attack:hit"});

    events.clear();
    state.SetAnimation(0, "idle", true);  // "step" at 0.5 of every 1 s loop
    Step(Frames(3.0f));
    EXPECT_EQ(events.size(), 3u);

    events.clear();
    state.SetAnimation(0, "idle", true);
    // The keys at 0.5, 1.5 and 2.5 lie inside the step and the one at 3.5 beyond it, so skipping
    // over whole loops loses none.
    state.Update(2.75f);  // one long frame passes the key three times
    EXPECT_EQ(events.size(), 3u);

    events.clear();
    state.SetAnimation(0, "click", true);  // keys at the start and at the very end
    // Where the loop wraps, the last key of one pass comes before the first key of the next: "up",
    // then "down".
    Step(Frames(0.5f));
    EXPECT_EQ(events, (std::vector<std::string>{"click:down", "click:up", "click:down"}));
}

TEST_F(AnimationStateTest, HandlersMayChangeAnimationsAndListenersDuringEvents) {
    int secondCalls = 0;
    EventToken second = 0;
    state.onEvent.Add([&](TrackEntry* entry, const AnimationEvent& e) {
        if (e.name != "hit") return;
        state.ClearTracks();                         // the entry raising the event ends here
        state.SetAnimation(0, "die", false);
        state.onEvent.Remove(second);
        EXPECT_EQ(entry->animation().name, "attack");  // still readable for the rest of the frame
    });
    second = state.onEvent.Add([&](TrackEntry*, const AnimationEvent&) { ++secondCalls; });
    state.SetAnimation(0, "attack", false);
    state.SetAnimation(1, "click", false);  // raises "down" and "up" in the frame that passes "hit"
    // One frame raises all three events. The handler answers "hit" by clearing both tracks, yet
    // click's two events still reach the remaining listeners, while the removed second listener
    // gets none, not even the "hit" being delivered.
    state.Update(0.5f);
    EXPECT_EQ(CurrentName(), "die");
    EXPECT_EQ(CurrentName(1), "");
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"attack:hit", "click:down", "click:up"}));
    Step(Frames(1.0f));
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesTimeAndEvents) {
    TrackEntry* attack = state.SetAnimation(0, "attack", false);
    Step(Frames(0.125f));
    state.SetTimeScale(0);
    // 64 frames at scale 0 add nothing, so attack stays short of its "hit" key, which the next 8
    // frames at normal speed reach.
    Step(Frames(1.0f));
    EXPECT_FLOAT_EQ(attack->trackTime(), 0.125f);
    EXPECT_TRUE(events.empty());
    state.SetTimeScale(1);
    Step(Frames(0.125f));
    EXPECT_EQ(events, std::vector<std::string>{"attack:hit"});

    state.SetTimeScale(0.5f);
    Step(Frames(0.25f));
    EXPECT_FLOAT_EQ(attack->trackTime(), 0.375f);
}

TEST_F(AnimationStateTest, EntriesThatLeaveTheStateTestDead) {
    Handle<TrackEntry> attack = state.SetAnimation(0, "attack", false);
    Handle<TrackEntry> queued = state.AddAnimation(0, "idle", true, 0);
    EXPECT_TRUE(attack && queued);
    // Replaces the current entry and drops the one queued behind it. Both handles test false at
    // once, although the entries are freed later, in the next update.
    state.SetAnimation(0, "shock", false);
    EXPECT_FALSE(attack);
    EXPECT_FALSE(queued);
    Step(1);  // frees them

    Handle<TrackEntry> shock = state.GetCurrent(0);
    state.AddEmptyAnimation(0, 0.2f, 0);
    // Even if the 0.2 ran in full after shock's 0.25 s, the track would be empty by 0.45 s, and 33
    // frames have passed here since shock began.
    Step(Frames(0.5f));
    EXPECT_FALSE(shock);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, BadNamesAndTracksAreErrorsNotCrashes) {
    testing_support::LogCapture logs;
    EXPECT_EQ(state.AddAnimation(0, "attack2", false, 0), nullptr);
    EXPECT_TRUE(logs.Contains("\"attack2\""));
    EXPECT_EQ(state.SetAnimation(-1, "idle", true), nullptr);
    EXPECT_EQ(state.GetCurrent(-1), nullptr);
    EXPECT_EQ(logs.lines.size(), 2u);
    EXPECT_EQ(CurrentName(), "");
}

TEST_F(AnimationStateTest, PoseFollowsThePlayingMotion) {
    SkeletonPose pose;
    state.Apply(pose);
    EXPECT_EQ(pose.offset, glm::vec2(0));

    state.SetAnimation(0, "attack", false);
    Step(Frames(0.25f));  // the middle of the lunge
    state.Apply(pose);
    EXPECT_GT(pose.offset.x, 0.05f);

    state.ClearTrack(0);  // a cleared track leaves the pose where it was
    state.Apply(pose);
    EXPECT_GT(pose.offset.x, 0.05f);

    // Has its effect in the next Apply, which brings the offset back to 0; clearing the track
    // alone did not do that.
    state.SetToSetupPose();
    state.Apply(pose);
    EXPECT_EQ(pose.offset, glm::vec2(0));

    state.SetAnimation(0, "die", false);
    Step(Frames(2.0f));  // held on the last frame
    state.Apply(pose);
    EXPECT_FLOAT_EQ(pose.alpha, 0);  // faded out
    state.SetEmptyAnimation(0, 0);  // back to the setup pose
    state.Apply(pose);
    EXPECT_FLOAT_EQ(pose.alpha, 1);
}
