#pragma once
// The data of the damage-over-time effects.
#include "Scripts/StatusEffect/StatusEffectData.h"

namespace Moorland {

class BurningEffectData : public StatusEffectData {
public:
    int damagePerHP = 0;  // percent of maximum health
    int damageRaw = 0;

    BurningEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType), damagePerHP(2), damageRaw(10) {}
};

class BleedingEffectData : public StatusEffectData {
public:
    int rawDamage = 0;    // per tick
    int damagePerHP = 0;  // percent of maximum health

    BleedingEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType), rawDamage(5), damagePerHP(2) {}
};

class PoisonEffectData : public StatusEffectData {
public:
    int rawDamage = 0;   // per tick
    float duration = 0;  // seconds

    // A projectile template's own data starts with these values.
    PoisonEffectData() : StatusEffectData({}, StatusEffectType::POISON), rawDamage(3), duration(3) {}
    PoisonEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType), rawDamage(3) {}
};

}  // namespace Moorland
