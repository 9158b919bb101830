#pragma once
// How a projectile puts an effect on an enemy: an effect of the type already on it is restarted,
// otherwise a new one is made, placed under the enemy's effect holder, started and listed.
#include "Scripts/StatusEffect/StatusEffect.h"

class Enemy;

namespace Moorland {

enum class EffectPlacement {
    Template,   // keeps the template's own placement
    AboveEnemy  // 0.5 above the enemy, at half size
};

// The effect restarted or made; nullptr when the enemy is dying (its own hit may just have
// killed it) or no effect could be made.
StatusEffect* ApplyStatusEffect(Enemy& enemy, StatusEffectType type, const StatusEffectData& data,
                                EffectPlacement placement);

}  // namespace Moorland
