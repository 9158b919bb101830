#pragma once
// The game's sounds, written as synthesizer recipes in "audio.json":
//   {"commonSound": [clip, ...], "musics": [clip, ...]}
//   clip:  {"name": "Coin", "loop": false, "voices": [voice, ...]}
//   voice: {"wave": "sine|square|triangle|saw|noise", "volume": 0.5, "slide": 1,
//           "envelope": {"attack": 0.005, "decay": 0.05, "sustain": 0.7, "release": 0.05},
//           "notes": "C5:0.1 E5:0.1 -:0.05 880:0.2"}
// A note is pitch:seconds; the pitch is a note name (C4, G#3, Bb2), a frequency in Hz, or "-" for
// a rest. "loop", "volume", "slide" and the envelope and its fields may be left out (the values
// above are the defaults). Names are unique within a catalogue.
#include <string>

#include "Scripts/Common/AudioContainerSO.h"

struct AudioCatalogues {
    AudioContainerSO commonSound;
    AudioContainerSO musics;
};

// Reads audio.json in folder and synthesizes every clip. Throws a DataError naming the file, the
// entry and the field of the first problem.
AudioCatalogues LoadAudioCatalogues(const std::string& folder);
