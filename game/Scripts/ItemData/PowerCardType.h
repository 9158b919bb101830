#pragma once
// The ten power cards. The names are the data's own and are kept as spelled.
#include <cstdint>

enum class PowerCardType : int32_t {
    IncreaseCritRate = 0,
    IncreaseCritDamage = 1,
    IncreaseDamage = 2,
    BounsCoin = 3,
    IncreaseMiss = 4,
    RecyclingBin = 5,
    IncreaseSpeedEletric = 6,
    IncreaseDoubleShoot = 7,
    BuffGun = 8,
    RandomUpgradeGun = 9,
};
