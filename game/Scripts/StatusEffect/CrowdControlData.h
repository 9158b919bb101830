#pragma once
// The data of the crowd-control effects.
#include "Scripts/StatusEffect/StatusEffectData.h"

namespace Moorland {

class FrostbiteEffectData : public StatusEffectData {
public:
    float slowDownDuration = 0;  // seconds
    float slowDownScale = 0;     // speed factor

    // A projectile template's own data starts with these values.
    FrostbiteEffectData() : StatusEffectData({}, StatusEffectType::FROSTBITE), slowDownDuration(1), slowDownScale(0.7f) {}
    FrostbiteEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType) {}
};

class StunningEffectData : public StatusEffectData {
public:
    float stunningTime = 0;  // seconds

    StunningEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType), stunningTime(3) {}
};

class KnockUpEffectData : public StatusEffectData {
public:
    float knockupTime = 0;  // seconds
    float distance = 0;     // world units

    // A projectile template's own data starts with these values.
    KnockUpEffectData() : StatusEffectData({}, StatusEffectType::KNOCKUP), knockupTime(0.15f), distance(1.5f) {}
    KnockUpEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType) {}
};

class ElectrocuteEffectData : public StatusEffectData {
public:
    ElectrocuteEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType) {}
};

class CurseEffectData : public StatusEffectData {
public:
    CurseEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : StatusEffectData(std::move(owner), effectType) {}
};

}  // namespace Moorland
