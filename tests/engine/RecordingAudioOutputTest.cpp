/*
 * Checks an audio output that plays no sound but keeps a list of what happened to its voices.
 * Start gives an id, the other calls change the voice with that id, and Update moves time on so
 * that voices run out. Each accepted change adds an event, and the tests read those events
 * together with the voices still present. The output has no clock of its own for the events: it
 * stamps them with the frame and real time of the running runtime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/RecordingAudioOutput.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

using engine::AudioEvent;
using engine::AudioOutput;
using engine::RecordingAudioOutput;
using testing_support::SilentClip;

TEST(RecordingAudioOutput, RecordsEachChangeWithTheFrameAndRealTime) {
    // Needs to exist while the output is used, because the recorded frame and time come from it.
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
    // Every event repeats the clip name and the loop flag, so even a stop can be understood
    // without looking up its start.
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

// A long run keeps its latest changes, in order, and no more than twice the kept number.
TEST(RecordingAudioOutput, KeepsTheLatestChangesOfALongRun) {
    RecordingAudioOutput output;
    // The extra 7 keeps the total off a multiple of the kept number, so the list is not read just
    // at a round boundary.
    const size_t total = 5 * RecordingAudioOutput::kKeptEvents + 7;
    // The volume encodes the position in the run, which lets the check below tell which starts
    // were kept. Event 0 of the list must be start number total - size, and the same expression
    // gives the same float, so equality is exact.
    for (size_t i = 0; i < total; ++i) output.Start(SilentClip("Hit", 1), static_cast<float>(i) / total, 1, false);
    const auto& events = output.events();
    ASSERT_GE(events.size(), RecordingAudioOutput::kKeptEvents);
    ASSERT_LE(events.size(), 2 * RecordingAudioOutput::kKeptEvents);
    size_t outOfPlace = 0;
    for (size_t i = 0; i < events.size(); ++i)
        outOfPlace += events[i].volume != static_cast<float>(total - events.size() + i) / total;
    EXPECT_EQ(outOfPlace, 0u);
}

TEST(RecordingAudioOutput, KeepsVolumeAndPitchInRangeAndIgnoresWhatItDoesNotKnow) {
    RecordingAudioOutput output;
    // Without a clip there is no voice: the id is 0 and nothing is recorded.
    EXPECT_EQ(output.Start(nullptr, 1, 1, false), 0u);
    output.Start(SilentClip("Loud", 1), 3, 100, false);
    // A pitch of 0 would make the voice last forever, so it is raised to the lowest allowed pitch.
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
    // The loud one, a 1 s clip at the highest pitch, has run out; the slow one has not.
    EXPECT_EQ(output.VoiceCount(), 1u);
    output.Update(1 / AudioOutput::kMinPitch - 1.0f);
    EXPECT_EQ(output.VoiceCount(), 0u);
    EXPECT_EQ(output.events().back().kind, AudioEvent::Kind::End);
    EXPECT_EQ(output.events().back().clip, "Slow");
}

// Voices of different lengths end in the order they started as each runs out, a stop in the
// middle leaves the others as they were, and every voice left can still be reached by its id.
TEST(RecordingAudioOutput, EndsVoicesAsTheyRunOutAndKeepsTheOthersReachable) {
    RecordingAudioOutput output;
    // After 0.15 s the voices at index 1 and 3 are over, and after 0.25 s the one at index 4 too.
    // Index 0 still has 0.05 s left, index 2 was stopped and index 5 is paused.
    const double lengths[] = {0.3, 0.1, 0.5, 0.1, 0.2, 0.4};
    std::vector<engine::VoiceId> voices;
    for (double length : lengths) voices.push_back(output.Start(SilentClip("Hit", length), 1, 1, false));
    engine::VoiceId loop = output.Start(SilentClip("Loop", 0.1), 1, 1, true);
    output.Stop(voices[2]);
    output.Pause(voices[5]);

    output.Update(0.15f);  // the two of 0.1 s
    output.Update(0.1f);   // the one of 0.2 s
    std::vector<engine::VoiceId> ended;
    for (const AudioEvent& e : output.events())
        if (e.kind == AudioEvent::Kind::End) ended.push_back(e.voice);
    EXPECT_EQ(ended, (std::vector<engine::VoiceId>{voices[1], voices[3], voices[4]}));

    EXPECT_TRUE(output.IsPlaying(voices[0]));
    // A stopped voice is forgotten, while a paused one is still held but does not count as
    // playing.
    EXPECT_FALSE(output.Has(voices[2]));
    EXPECT_TRUE(output.Has(voices[5]));
    EXPECT_FALSE(output.IsPlaying(voices[5])) << "paused";
    EXPECT_TRUE(output.IsPlaying(loop));
    // Voices before this one have been removed by now, so the change proves that its id still
    // leads to the right voice.
    output.SetVolume(voices[5], 0.5f);
    EXPECT_FLOAT_EQ(output.events().back().volume, 0.5f);
    EXPECT_EQ(output.events().back().voice, voices[5]);

    // Far longer than any clip here, which shows that a paused voice uses up none of its length
    // and that a loop does not end by itself.
    output.Update(10);  // all but the paused one and the loop
    EXPECT_EQ(output.VoiceCount(), 2u);
    output.StopAll();
    EXPECT_EQ(output.VoiceCount(), 0u);
    const auto& events = output.events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].voice, voices[5]) << "stopped in the order they started";
    EXPECT_EQ(events.back().voice, loop);
    EXPECT_EQ(events.back().kind, AudioEvent::Kind::Stop);
}
