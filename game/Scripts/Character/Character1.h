#pragma once
// The gunner: sounds as the attack starts and fires one projectile when its attack animation has
// played out; from level 2 on its own rate may add a second attack and projectile right after.
#include "Scripts/Character/AttackingCharacter.h"

class Character1 final : public AttackingCharacter {
public:
    static constexpr float kShootVolume = 0.5f;

    int doubleAttackRate = 0;  // percent, from level 2 on

    void StartAttack() override;
};
