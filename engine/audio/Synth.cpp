/*
 * Renders note recipes into 16-bit samples. SynthesizeClip settles the length at once through
 * ClipLength and hands the clip a function that renders when the samples are first asked for. That
 * function has RenderVoice add each voice, oscillator output times envelope level, into one float
 * mix, then clamps and rounds the sum. ClipLength and RenderVoice must sum note durations alike,
 * because the mix has exactly the announced length and notes are placed in it by running time.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;

// Negative times count as 0, so the unsigned result cannot wrap to a huge length.
size_t Samples(double seconds) { return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kRate)); }

// Tiny, fixed-seed generator: noise must be the same on every run and every machine.
struct NoiseSource {
    // Must not start at 0: shifts and xors would leave it there, and every draw would be -1.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

class Oscillator {
public:
    Oscillator(Waveform waveform, uint32_t seed) : waveform_(waveform), noise_{seed}, held_(noise_.Next()) {}

    // Only the phase goes back; the noise sequence and the held level carry on from note to note.
    void Restart() { phase_ = 0; }

    // The next sample at `frequency` Hz.
    float Next(double frequency) {
        // Phase counts cycles, from 0 up to 1, and is read before it advances, so a note begins at
        // phase 0. At 441 Hz it moves 0.01 a sample, a cycle every 100 samples.
        double p = phase_;
        phase_ += frequency * (1.0 / kRate);
        bool wrapped = phase_ >= 1;
        // Drops all whole cycles, as a frequency above the sample rate passes more than one per
        // sample.
        if (wrapped) phase_ -= std::floor(phase_);
        switch (waveform_) {
            case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * p));
            case Waveform::Square: return p < 0.5 ? 1.0f : -1.0f;
            case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
            case Waveform::Saw: return static_cast<float>(2 * p - 1);
            case Waveform::Noise:
                if (wrapped) held_ = noise_.Next();
                return held_;
        }
        return 0;
    }

private:
    Waveform waveform_;
    // Must stay declared before held_, whose first value is drawn from it during construction.
    NoiseSource noise_;
    float held_;
    double phase_ = 0;
};

// A note's level as straight segments: attack, decay and sustain while it sounds (cut short when
// the note is), then the release from wherever the level got to.
struct Segment {
    size_t length;
    float level;  // at the segment's first sample
    float step;   // per sample
};

// The gate is the note's duration in samples. With a gate of 100 and an attack of 200 samples, the
// attack is cut at level 0.5, decay and sustain get no room, and the release falls from 0.5.
std::vector<Segment> EnvelopeSegments(const Envelope& e, size_t gate) {
    std::vector<Segment> segments;
    float level = 0;
    auto ramp = [&](size_t full, float target, size_t room) {
        size_t length = std::min(full, room);
        if (length == 0) return size_t{0};
        // The slope comes from the full length, not the cut one, so a short note rises as fast as
        // a long one and just stops partway.
        float step = (target - level) / static_cast<float>(full);
        segments.push_back({length, level, step});
        level += step * static_cast<float>(length);
        return length;
    };
    float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    size_t left = gate;
    if (size_t attack = Samples(e.attack); attack > 0) {
        left -= ramp(attack, 1, left);
    } else {
        // Without an attack no ramp lifts the level from 0, so it is set to full here.
        level = 1;
    }
    left -= ramp(Samples(e.decay), sustain, left);
    if (left > 0) segments.push_back({left, level, 0});
    // The release lies after the gate, so no room limits it.
    ramp(Samples(e.release), 0, SIZE_MAX);
    return segments;
}

double VoiceSeconds(const SynthVoice& voice) {
    double seconds = 0;
    for (const auto& note : voice.notes) seconds += std::max(note.duration, 0.0f);
    return seconds;
}

// Two 0.5 s notes with a 0.05 s release give 44100 + 2205 = 46305 samples, or 44100 when looping.
size_t ClipLength(const SynthRecipe& recipe) {
    size_t length = 0;
    for (const auto& voice : recipe.voices) {
        size_t voiceLength = Samples(VoiceSeconds(voice));
        if (!recipe.loop) voiceLength += Samples(voice.envelope.release);
        length = std::max(length, voiceLength);
    }
    return length;
}

void RenderVoice(const SynthVoice& voice, uint32_t seed, std::vector<float>& mix) {
    Oscillator oscillator(voice.waveform, seed);
    float slide = voice.slide > 0 ? voice.slide : 1.0f;
    double at = 0;
    for (const auto& note : voice.notes) {
        // Start and end from the running time, so rounding never drifts the beat.
        size_t start = Samples(at);
        at += std::max(note.duration, 0.0f);
        size_t gate = Samples(at) - start;
        // Time has already moved on, so a rest still takes up its duration. A gate above 0 also
        // means start lies inside the mix.
        if (note.frequency <= 0 || gate == 0) continue;

        // Multiplied in once per gate sample, this factor adds up to the whole slide: with slide
        // 0.5, 440 Hz ends at 220. After that glideLeft is 0 and the release keeps the final
        // pitch.
        double glidePerSample = std::pow(static_cast<double>(slide), 1.0 / static_cast<double>(gate));
        double frequency = note.frequency;
        size_t glideLeft = gate;
        oscillator.Restart();
        size_t index = start;
        for (const Segment& segment : EnvelopeSegments(voice.envelope, gate)) {
            float level = segment.level * voice.volume;
            float step = segment.step * voice.volume;
            for (size_t i = 0; i < segment.length; ++i, level += step) {
                mix[index] += oscillator.Next(frequency) * level;
                if (glideLeft > 0) {
                    frequency *= glidePerSample;
                    --glideLeft;
                }
                if (++index == mix.size()) index = 0;  // only a looping clip's tails run past the end
            }
        }
    }
}

}  // namespace

std::optional<Waveform> WaveformFromName(std::string_view name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

std::optional<float> NoteFrequency(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* end = text.data() + text.size();
    // Semitones above C, because octave numbers change at C, not at A.
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text[0] >= 'A' && text[0] <= 'G') {
        int semitone = kSemitoneOfLetter[text[0] - 'A'];
        const char* p = text.data() + 1;
        if (p < end && (*p == '#' || *p == 'b')) {
            // May leave the octave: Cb4 becomes -1, which lands on B3.
            semitone += *p == '#' ? 1 : -1;
            ++p;
        }
        int octave = -1;
        auto [rest, error] = std::from_chars(p, end, octave);
        // The whole text must be used up, so "C4x" fails, as does a bare "C".
        if (error != std::errc() || rest != end || octave < 0 || octave > 9) return std::nullopt;
        int midi = (octave + 1) * 12 + semitone;
        // C4 gives 60, nine semitones below A4 at 69, so 440 x 2^(-9/12), about 261.6 Hz.
        return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
    }
    float hertz = 0;
    auto [rest, error] = std::from_chars(text.data(), end, hertz);
    // from_chars also accepts "nan" and "inf"; the negated comparison turns away the first and
    // isfinite the second.
    if (error != std::errc() || rest != end || !(hertz > 0) || !std::isfinite(hertz)) return std::nullopt;
    return hertz;
}

AudioClipPtr SynthesizeClip(std::string name, const SynthRecipe& recipe) {
    size_t length = ClipLength(recipe);
    // The recipe is captured by copy, since rendering may happen long after the caller's own is
    // gone.
    return std::make_shared<const AudioClip>(std::move(name), length, [recipe, length] {
        std::vector<float> mix(length, 0.0f);
        uint32_t seed = 0x2545F491u;
        // Each voice gets its own seed, so two noise voices in one recipe do not play the same
        // sequence.
        for (const auto& voice : recipe.voices) RenderVoice(voice, seed++, mix);
        std::vector<int16_t> samples(mix.size());
        std::transform(mix.begin(), mix.end(), samples.begin(), [](float s) {
            float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
            return static_cast<int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));  // rounded half away from zero
        });
        return samples;
    });
}

}  // namespace engine
