#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"

using engine::Envelope;
using engine::SynthRecipe;
using engine::SynthVoice;
using engine::Waveform;

namespace {

constexpr int kRate = engine::AudioClip::kSampleRate;

// Notes are pairs of hertz and seconds, and 0 Hz is a rest. The default envelope has a release of
// 0.05 s, which the expected lengths below count on.
SynthVoice Voice(Waveform waveform, std::vector<engine::SynthNote> notes, Envelope envelope = {}, float volume = 0.5f) {
    SynthVoice voice;
    voice.waveform = waveform;
    voice.notes = std::move(notes);
    voice.envelope = envelope;
    voice.volume = volume;
    return voice;
}

// A steady tone: full level at once, held, no tail.
const Envelope kFlat{0, 0, 1, 0};

// Counts sign changes between neighbours in [from, to). Zero counts as positive, so -1, 0, 1 is
// one crossing, not two. The range is not clamped, so `to` must not exceed the sample count.
int ZeroCrossings(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return crossings;
}

// The end is clamped to the clip, so the default reads to the last sample, and an empty range
// gives 0.
int Peak(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(Synth, ClipLastsItsNotesPlusTheReleaseOfItsLongestVoice) {
    Envelope longTail{0.01f, 0.05f, 0.5f, 0.3f};
    struct Case {
        const char* name;
        SynthRecipe recipe;
        double seconds;
    };
    // A voice lasts its notes and rests plus its release. With two voices, the saw takes 1.0 +
    // 0.05 s and the triangle 0.5 + 0.3 s, so the clip is 1.05 s long although the triangle has
    // the longer tail.
    const Case cases[] = {
        {"one note", {{Voice(Waveform::Sine, {{440, 0.25f}}, longTail)}}, 0.55},
        {"notes and rests", {{Voice(Waveform::Square, {{440, 0.1f}, {0, 0.2f}, {660, 0.1f}, {0, 0.05f}})}}, 0.45 + 0.05},
        {"longest voice wins",
         {{Voice(Waveform::Saw, {{440, 1.0f}}), Voice(Waveform::Triangle, {{220, 0.5f}}, longTail)}},
         1.05},
        {"a loop has no tail", {{Voice(Waveform::Sine, {{440, 0.5f}, {550, 0.25f}}, longTail)}, true}, 0.75},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) {
        auto clip = engine::SynthesizeClip(c.name, c.recipe);
        EXPECT_EQ(clip->name(), c.name);
        // Rounds to the nearest sample, as a product such as 0.55 * kRate may fall just short of a
        // whole number.
        EXPECT_EQ(clip->samples().size(), static_cast<size_t>(std::lround(c.seconds * kRate))) << c.name;
    }
}

TEST(AudioClip, SamplesAreMadeOnlyWhenFirstAskedForAndOnlyOnce) {
    int made = 0;
    engine::AudioClip clip("tone", kRate / 2, [&made] {
        ++made;
        return std::vector<int16_t>(kRate / 2, 7);
    });
    EXPECT_EQ(made, 0) << "a clip nobody plays costs nothing";
    EXPECT_DOUBLE_EQ(clip.duration(), 0.5) << "its length is known before its samples";
    EXPECT_EQ(clip.samples().size(), static_cast<size_t>(kRate / 2));
    EXPECT_EQ(clip.samples()[0], 7);
    EXPECT_EQ(made, 1);

    auto synthesized = engine::SynthesizeClip("note", {{Voice(Waveform::Sine, {{440, 0.25f}})}});
    // The length is asked for before the samples, so it must already include the release: 0.25 +
    // 0.05 s.
    EXPECT_DOUBLE_EQ(synthesized->duration(), 0.3);
    EXPECT_EQ(synthesized->samples().size(), static_cast<size_t>(0.3 * kRate));
}

TEST(Synth, RestsAreSilentOnceTheTailHasFaded) {
    // The first note ends at 0.1 s and its release at 0.15 s, leaving silence until the second
    // note at 0.3 s. The ranges below split at these times.
    Envelope e{0.005f, 0.02f, 0.6f, 0.05f};
    auto clip = engine::SynthesizeClip("Beeps", {{Voice(Waveform::Square, {{440, 0.1f}, {0, 0.2f}, {440, 0.1f}}, e)}});
    const auto& s = clip->samples();
    EXPECT_GT(Peak(s, 0, kRate / 10), 0);
    EXPECT_GT(Peak(s, kRate / 10, kRate * 15 / 100), 0) << "the release sounds into the rest";
    EXPECT_EQ(Peak(s, kRate * 15 / 100, kRate * 3 / 10), 0);
    EXPECT_GT(Peak(s, kRate * 3 / 10), 0);
}

TEST(Synth, SameRecipeSameSamples) {
    // Noise must repeat exactly from one synthesis to the next, whatever the clip is called. The
    // peak check keeps two silent clips from passing.
    SynthRecipe recipe{{Voice(Waveform::Noise, {{8000, 0.2f}}), Voice(Waveform::Noise, {{3000, 0.2f}})}};
    auto a = engine::SynthesizeClip("A", recipe);
    auto b = engine::SynthesizeClip("B", recipe);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_GT(Peak(a->samples()), 0);
}

TEST(Synth, PeakFollowsTheVolumeAndTheSumIsClipped) {
    struct Case {
        Waveform waveform;
        float volume;
    };
    for (auto c : {Case{Waveform::Sine, 0.5f}, Case{Waveform::Square, 0.3f}, Case{Waveform::Triangle, 0.8f},
                   Case{Waveform::Saw, 0.25f}, Case{Waveform::Noise, 0.4f}}) {
        auto clip = engine::SynthesizeClip("Tone", {{Voice(c.waveform, {{440, 0.5f}}, kFlat, c.volume)}});
        int peak = Peak(clip->samples());
        // With a flat envelope only the volume scales the wave: 0.5 may peak at 16384 and must
        // reach 14745. The lower bound leaves room for samples that miss the crest.
        EXPECT_LE(peak, std::lround(c.volume * 32767)) << static_cast<int>(c.waveform);
        EXPECT_GE(peak, std::lround(c.volume * 0.9f * 32767)) << static_cast<int>(c.waveform);
    }
    // Two full squares in step add up to about twice the range. The sum must stop at 32767,
    // whereas 65534 wrapped into 16 bits would come out as -2.
    auto loud = engine::SynthesizeClip("Loud", {{Voice(Waveform::Square, {{440, 0.1f}}, kFlat, 1),
                                                 Voice(Waveform::Square, {{440, 0.1f}}, kFlat, 1)}});
    EXPECT_EQ(Peak(loud->samples()), 32767);
}

TEST(Synth, SineHasTheNotesFrequencyAndSlideGlidesIt) {
    auto a4 = engine::SynthesizeClip("A4", {{Voice(Waveform::Sine, {{*engine::NoteFrequency("A4"), 1.0f}}, kFlat)}});
    // A sine crosses zero twice per cycle, so one second at 440 Hz has about 880 crossings.
    EXPECT_NEAR(ZeroCrossings(a4->samples(), 0, kRate), 2 * 440, 2);

    SynthVoice falling = Voice(Waveform::Sine, {{880, 1.0f}}, kFlat);
    // The slide is the factor the pitch reaches by the end: 880 Hz falls to 440, so the first
    // twentieth of a second has about 88 crossings and the last about 44.
    falling.slide = 0.5f;
    auto pew = engine::SynthesizeClip("Pew", {{falling}});
    const auto& s = pew->samples();
    EXPECT_NEAR(ZeroCrossings(s, 0, kRate / 20), 2 * 880 / 20, 3);
    EXPECT_NEAR(ZeroCrossings(s, kRate - kRate / 20, kRate), 2 * 440 / 20, 3);
}

TEST(Synth, ALoopWrapsItsTailRoundToTheStart) {
    Envelope e{0.01f, 0.05f, 0.6f, 0.1f};
    SynthRecipe once{{Voice(Waveform::Triangle, {{330, 0.25f}, {440, 0.25f}}, e)}};
    SynthRecipe loop = once;
    loop.loop = true;
    auto openClip = engine::SynthesizeClip("Once", once);
    auto closedClip = engine::SynthesizeClip("Loop", loop);
    const auto& open = openClip->samples();
    const auto& closed = closedClip->samples();
    size_t length = kRate / 2;
    ASSERT_EQ(closed.size(), length);
    for (size_t i = 0; i < length; i += 97) {
        // The loop is as long as its notes, 0.5 s, so the 0.1 s release of the one-shot clip is
        // added onto the loop's start. The tolerance of 1 covers samples rounded separately before
        // they are added here.
        int expected = open[i] + (i + length < open.size() ? open[i + length] : 0);
        EXPECT_NEAR(closed[i], expected, 1) << i;
    }
}

TEST(Synth, NoteNamesAndFrequencies) {
    struct Case {
        const char* text;
        float hertz;  // 0: not a pitch
    };
    // Octaves run from 0 to 9, and plain positive hertz is accepted too. Lower-case letters, a
    // missing octave, trailing text and numbers not above zero give no value.
    const Case cases[] = {
        {"A4", 440},      {"C4", 261.626f}, {"G#3", 207.652f}, {"Bb2", 116.541f}, {"C0", 16.352f},
        {"B9", 15804.3f}, {"440", 440},     {"523.25", 523.25f},
        {"H4", 0},        {"C", 0},         {"C10", 0},        {"C#", 0},         {"A4x", 0},
        {"a4", 0},        {"C-1", 0},       {"-", 0},          {"0", 0},          {"-5", 0},
        {"", 0},          {"12hz", 0},
    };
    for (const auto& c : cases) {
        auto hertz = engine::NoteFrequency(c.text);
        if (c.hertz == 0) {
            EXPECT_FALSE(hertz) << c.text;
        } else {
            ASSERT_TRUE(hertz) << c.text;
            // The tolerance is relative, as one fixed in hertz could not suit both 16 Hz and 15804
            // Hz.
            EXPECT_NEAR(*hertz, c.hertz, c.hertz * 1e-4) << c.text;
        }
    }
    EXPECT_EQ(engine::WaveformFromName("saw"), Waveform::Saw);
    EXPECT_EQ(engine::WaveformFromName("Sine"), std::nullopt);
}

}  // namespace
