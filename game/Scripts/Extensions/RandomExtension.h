#pragma once

class RandomExtension {
public:
    // A percentage roll: 0 or less never, 100 or more always (neither draws); otherwise a draw
    // from 0 to 99 below the chance.
    static bool TryRandom(int chance);
};
