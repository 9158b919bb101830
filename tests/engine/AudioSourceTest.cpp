/*
 * Plays silent clips through an AudioSource and checks the events and voices that arrive at a
 * recording output. The fixture hands that output over to the runtime and keeps a plain pointer to
 * read it back, and stepping the runtime moves the real time by which voices run out. A sound that
 * plays to its end is recorded as End, one cut off by a call, a disable or a destroy as Stop. The
 * ownership test brings outputs of its own that just count what ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/GameObject.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

using engine::AudioEvent;
using testing_support::kFrame;
using testing_support::SilentClip;
using Kind = AudioEvent::Kind;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto owned = std::make_unique<engine::RecordingAudioOutput>();
        // Taken before the move, which leaves owned empty. The runtime owns the output, so this
        // pointer holds as long as that output is not replaced.
        output = owned.get();
        test.runtime.SetAudioOutput(std::move(owned));
        object = test.scene().CreateGameObject("Speaker");
        source = object->AddComponent<engine::AudioSource>();
    }

    // The events as "Kind clip", for compact comparisons.
    std::vector<std::string> Trace() const {
        // Indexed by the numeric value of the event kind, so the order here must match the enum's.
        static const char* const kNames[] = {"Start", "Volume", "Pause", "Resume", "Stop", "End"};
        std::vector<std::string> trace;
        for (const auto& e : output->events())
            trace.push_back(std::string(kNames[static_cast<int>(e.kind)]) + " " + e.clip);
        return trace;
    }

    testing_support::TestRuntime test;
    engine::RecordingAudioOutput* output;
    engine::GameObject* object;
    engine::AudioSource* source;
    engine::AudioClipPtr music = SilentClip("Music", 4);
    engine::AudioClipPtr hit = SilentClip("Hit", 0.5);
};

TEST_F(AudioSourceTest, PlayReplacesTheClipAndOneShotsOverlapEverything) {
    source->SetClip(music);
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    // A one-shot starts at the source volume times its own: 0.8 * 0.5 = 0.4 here and 0.8 * 0.25 =
    // 0.2 below. The pitch set in between shows in the starts that come after it.
    source->PlayOneShot(hit, 0.5f);
    source->SetPitch(1.5f);
    source->PlayOneShot(hit, 0.25f);
    source->SetClip(SilentClip("Other", 1));
    source->SetLoop(false);
    source->Play();

    EXPECT_EQ(Trace(), (std::vector<std::string>{"Start Music", "Start Hit", "Start Hit", "Stop Music", "Start Other"}));
    auto starts = output->Starts();
    struct Expected {
        float volume, pitch;
        bool loop;
    };
    const Expected expected[] = {{0.8f, 1, true}, {0.4f, 1, false}, {0.2f, 1.5f, false}, {0.8f, 1.5f, false}};
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_FLOAT_EQ(starts[i].volume, expected[i].volume) << i;
        EXPECT_FLOAT_EQ(starts[i].pitch, expected[i].pitch) << i;
        EXPECT_EQ(starts[i].loop, expected[i].loop) << i;
    }
    // Two hits and "Other". Replacing the clip stops the music but leaves the one-shots running,
    // and no frame has passed in which they could end.
    EXPECT_EQ(output->VoiceCount(), 3u);
    EXPECT_EQ(source->clip()->name(), "Other");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeReachesWhatPlaysAndStopEndsEverything) {
    source->SetClip(music);
    source->Play();
    source->PlayOneShot(hit, 0.5f);
    output->Clear();

    // Both voices are told without waiting for a frame. The one-shot keeps its own factor, so it
    // gets 0.6 * 0.5 = 0.3.
    source->SetVolume(0.6f);
    ASSERT_EQ(output->events().size(), 2u);
    EXPECT_FLOAT_EQ(output->events()[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(output->events()[1].volume, 0.3f);

    source->Stop();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Volume Music", "Volume Hit", "Stop Music", "Stop Hit"}));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ANonLoopingSoundEndsAfterItsDurationOverPitch) {
    source->SetPitch(2);
    source->PlayOneShot(hit);  // 0.5 s at double speed
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();

    // At pitch 2 the 0.5 s clip lasts 0.25 s, which is 16 frames, so after 15 it must still have
    // its voice.
    test.Step(15);  // 0.234 s
    EXPECT_EQ(output->VoiceCount(), 2u);
    test.Step();  // 0.25 s
    ASSERT_EQ(output->events().back().kind, Kind::End);
    EXPECT_EQ(output->events().back().clip, "Hit");
    EXPECT_EQ(output->events().back().frame, 16);
    EXPECT_DOUBLE_EQ(output->events().back().realTime, 16 * kFrame);

    test.StepSeconds(10);
    EXPECT_TRUE(source->isPlaying()) << "a looping clip never runs out";
    EXPECT_EQ(output->VoiceCount(), 1u);
}

TEST_F(AudioSourceTest, EndsInRealTimeWhateverTheTimeScale) {
    test.runtime.clock().timeScale = 0;
    source->PlayOneShot(hit);
    // Real time advances even at a time scale of 0, so the clip runs out within these 32 frames.
    test.StepSeconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PausedSoundsWaitAndThenPlayOnForWhatIsLeft) {
    source->PlayOneShot(hit);
    test.StepSeconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Far longer than the 0.25 s left of the clip, so it would have ended here if a pause did not
    // hold its clock.
    test.StepSeconds(2);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 16 frames of the clip are left: 15 keep it playing and the next one ends it.
    test.Step(15);
    EXPECT_TRUE(source->isPlaying());
    test.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Start Hit", "Pause Hit", "Resume Hit", "End Hit"}));
}

TEST_F(AudioSourceTest, GoingAwayOrOffStopsEverythingAndAnOffSourcePlaysNothing) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&, engine::AudioSource&)> takeAway;
    };
    const Case cases[] = {
        {"destroy object", [](engine::GameObject& o, engine::AudioSource&) { engine::Destroy(&o); }},
        {"destroy source", [](engine::GameObject&, engine::AudioSource& s) { engine::Destroy(&s); }},
        {"disable source", [](engine::GameObject&, engine::AudioSource& s) { s.SetEnabled(false); }},
        {"deactivate object", [](engine::GameObject& o, engine::AudioSource&) { o.SetActive(false); }},
    };
    for (const auto& c : cases) {
        // A new speaker for each case, because two of them destroy the object or its source.
        auto* speaker = test.scene().CreateGameObject(c.name);
        auto* s = speaker->AddComponent<engine::AudioSource>();
        s->SetClip(music);
        s->SetLoop(true);
        s->Play();
        s->PlayOneShot(hit);
        output->Clear();

        c.takeAway(*speaker, *s);
        test.Step();  // destroys take effect at the end of the frame
        EXPECT_EQ(Trace(), (std::vector<std::string>{"Stop Music", "Stop Hit"})) << c.name;
        EXPECT_EQ(output->VoiceCount(), 0u) << c.name;
    }

    // Turns to the fixture's own source, which has played nothing in this test. While it is
    // disabled, both kinds of play are dropped without starting a voice.
    source->SetEnabled(false);
    source->SetClip(music);
    source->Play();
    source->PlayOneShot(hit);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output->VoiceCount(), 0u);
}

// Counts what ends, and outlives the runtime that owned it.
class EndCounter final : public engine::AudioOutput {
public:
    explicit EndCounter(int& ended) : ended_(ended) {}

protected:
    void OnStart(engine::VoiceId, const Voice&) override {}
    void OnVolume(engine::VoiceId, const Voice&) override {}
    void OnPause(engine::VoiceId, const Voice&) override {}
    void OnEnd(engine::VoiceId, const Voice&, EndReason) override { ++ended_; }

private:
    // Refers to a counter outside, because the count at teardown is read after the output itself
    // is gone.
    int& ended_;
};

TEST(AudioOutputOwnership, ReplacingTheOutputOrEndingTheRuntimeStopsItsVoices) {
    int endedByReplacing = 0;
    int endedAtTeardown = 0;
    {
        testing_support::TestRuntime test;
        test.runtime.SetAudioOutput(std::make_unique<EndCounter>(endedByReplacing));
        auto* source = test.scene().CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
        source->PlayOneShot(SilentClip("A", 1));
        source->PlayOneShot(SilentClip("B", 1));

        // By the time this returns, A and B have both been ended on the old output, and the source
        // reports silence although nobody stopped it.
        test.runtime.SetAudioOutput(std::make_unique<EndCounter>(endedAtTeardown));
        EXPECT_EQ(endedByReplacing, 2);
        EXPECT_FALSE(source->isPlaying()) << "the new output does not know the old voices";
        source->PlayOneShot(SilentClip("C", 1));
        // Looping and started without an AudioSource, so it neither runs out nor goes with a
        // source, and ending the runtime has to end it. With C that makes 2, each counted once.
        test.runtime.audio().Start(SilentClip("D", 1), 1, 1, true);  // no source stops this one
    }
    EXPECT_EQ(endedAtTeardown, 2);
}

}  // namespace
