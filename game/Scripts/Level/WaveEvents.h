#pragma once
// The spawner's announcements to the game flow. Only the wave routine raises them, and each is
// raised only when something listens.
#include "engine/core/StaticEvent.h"

class WaveEvents {
public:
    WaveEvents() = delete;

    // The 1-based number of the wave that starts, after its opening delay.
    inline static engine::StaticEvent<int> OnWaveStart;
    // A wave other than the last is clean; carries the 1-based number of the next wave.
    inline static engine::StaticEvent<int> OnWaveCompleted;
    // The last wave is clean.
    inline static engine::StaticEvent<> OnAllWavesCompleted;

    static void InvokeWaveStart(int wave) { OnWaveStart.RaiseIfSubscribed(wave); }
    static void InvokeWaveCompleted(int wave) { OnWaveCompleted.RaiseIfSubscribed(wave); }
    static void InvokeAllWavesCompleted() { OnAllWavesCompleted.RaiseIfSubscribed(); }
};
