#pragma once
// The laser engineer: sounds as the attack starts, fires one projectile when its attack animation
// has played out, and never fires twice.
#include "Scripts/Character/AttackingCharacter.h"

class Character6 final : public AttackingCharacter {
public:
    static constexpr float kShootVolume = 0.7f;

    void StartAttack() override;
};
