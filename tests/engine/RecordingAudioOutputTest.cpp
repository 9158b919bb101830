#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioOutput.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

using engine::AudioEvent;
using engine::AudioOutput;
using engine::RecordingAudioOutput;
using testing_support::SilentClip;

TEST(RecordingAudioOutput, RecordsEachChangeWithTheFrameAndRealTime) {
    testing_support::TestRuntime test;
    RecordingAudioOutput output;
    test.Step(3);
    engine::VoiceId loop = output.Start(SilentClip("Loop", 0.1), 0.5f, 1, true);
    test.Step(2);
    output.SetVolume(loop, 0.25f);
    output.Pause(loop);
    output.Pause(loop);  // already paused: nothing new
    output.Resume(loop);
    output.Stop(loop);
    output.Stop(loop);  // gone: ignored

    const auto& events = output.events();
    ASSERT_EQ(events.size(), 5u);
    const AudioEvent::Kind kinds[] = {AudioEvent::Kind::Start, AudioEvent::Kind::Volume, AudioEvent::Kind::Pause,
                                      AudioEvent::Kind::Resume, AudioEvent::Kind::Stop};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, kinds[i]) << i;
        EXPECT_EQ(events[i].voice, loop);
        EXPECT_EQ(events[i].clip, "Loop");
        EXPECT_TRUE(events[i].loop);
    }
    EXPECT_EQ(events[0].frame, 3);
    EXPECT_DOUBLE_EQ(events[0].realTime, 3 * testing_support::kFrame);
    EXPECT_EQ(events[1].frame, 5);
    EXPECT_FLOAT_EQ(events[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(events[1].volume, 0.25f);
}

TEST(RecordingAudioOutput, KeepsVolumeAndPitchInRangeAndIgnoresWhatItDoesNotKnow) {
    RecordingAudioOutput output;
    EXPECT_EQ(output.Start(nullptr, 1, 1, false), 0u);
    output.Start(SilentClip("Loud", 1), 3, 100, false);
    output.Start(SilentClip("Slow", 1), -1, 0, false);
    output.SetVolume(12345, 1);
    output.Pause(12345);
    output.Stop(12345);

    auto starts = output.Starts();
    ASSERT_EQ(output.events().size(), 2u);
    EXPECT_FLOAT_EQ(starts[0].volume, 1);
    EXPECT_FLOAT_EQ(starts[0].pitch, AudioOutput::kMaxPitch);
    EXPECT_FLOAT_EQ(starts[1].volume, 0);
    EXPECT_FLOAT_EQ(starts[1].pitch, AudioOutput::kMinPitch);
    EXPECT_EQ(starts[0].frame, 0) << "outside a runtime";

    // The slow one lasts 1 / kMinPitch seconds.
    output.Update(1.0f);
    EXPECT_EQ(output.VoiceCount(), 1u);
    output.Update(1 / AudioOutput::kMinPitch - 1.0f);
    EXPECT_EQ(output.VoiceCount(), 0u);
    EXPECT_EQ(output.events().back().kind, AudioEvent::Kind::End);
    EXPECT_EQ(output.events().back().clip, "Slow");
}

TEST(RecordingAudioOutput, KeepsTheLatestChangesWithinABoundHoweverLongItRuns) {
    RecordingAudioOutput output;
    const size_t kept = RecordingAudioOutput::kKeptEvents;
    auto clip = SilentClip("Shot", 1);
    for (size_t i = 0; i < 10 * kept; ++i) output.Stop(output.Start(clip, 1, 1, false));
    EXPECT_GE(output.events().size(), kept);
    EXPECT_LE(output.events().size(), 2 * kept);
    EXPECT_EQ(output.events().back().kind, AudioEvent::Kind::Stop) << "the latest change is kept";
    EXPECT_EQ(output.events()[output.events().size() - 2].kind, AudioEvent::Kind::Start);
}
