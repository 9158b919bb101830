#pragma once

// The card levels taken so far in the running game; recyclingBin is 0 or 1.
struct PowerCardData {
    int increaseCritRate = 0;
    int increaseCritDamage = 0;
    int increaseDamage = 0;
    int increaseMiss = 0;
    int recyclingBin = 0;
    int increaseSpeedElectric = 0;
    int increaseDoubleShoot = 0;

    PowerCardData() = default;
    // All counts 0; the level is not used.
    explicit PowerCardData(int level) {}
};
