#pragma once
// Clips made from a small recipe instead of sound files: one or more voices, each a waveform
// playing a sequence of notes under an attack-decay-sustain-release envelope. The same recipe
// always gives the same samples (noise comes from a fixed seed).
//
// Each note sounds for its duration and then releases, its tail overlapping what follows. A clip
// lasts as long as its longest voice plus that voice's release. A looping recipe lasts exactly as
// long as its longest voice, and release tails running past the end wrap round to the start, so
// the clip repeats without a seam.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Noise draws a new random level once per cycle of the note, so higher notes give brighter noise.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// "sine", "square", "triangle", "saw", "noise".
std::optional<Waveform> WaveformFromName(std::string_view name);

// A note name in equal temperament with A4 = 440 Hz ("C4", "G#3", "Bb2"), or a frequency in Hz
// ("440", "523.25"). None for anything else, and for a frequency that is not above 0.
std::optional<float> NoteFrequency(std::string_view text);

struct Envelope {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0.05f;    // seconds from full level down to the sustain level
    float sustain = 0.7f;   // level held, 0 to 1, until the note's duration is over
    float release = 0.05f;  // seconds from there to silence, after the note's duration
};

struct SynthNote {
    float frequency;  // Hz; 0 is a rest
    float duration;   // seconds, above 0
};

struct SynthVoice {
    Waveform waveform = Waveform::Sine;
    std::vector<SynthNote> notes;
    Envelope envelope;
    float volume = 0.5f;  // peak level of one note, 0 to 1
    // Each note glides to frequency x slide over its duration (0.5: down an octave); 1, or anything
    // not above 0: no glide.
    float slide = 1;
};

struct SynthRecipe {
    std::vector<SynthVoice> voices;
    bool loop = false;
};

// Voices add up; the sum is clipped to full scale. The samples are made when first asked for.
AudioClipPtr SynthesizeClip(std::string name, const SynthRecipe& recipe);

}  // namespace engine
