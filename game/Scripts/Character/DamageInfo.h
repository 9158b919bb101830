#pragma once
// One hit, copied by value from the hero that made it to the projectile and on to the enemy. The
// enemy's damage intake reads only `damage`; the other fields are carried for whoever needs them.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Character/CharacterType.h"
#include "Scripts/Character/DamageType.h"
#include "Scripts/Character/HitSuccessEvent.h"
#include "Scripts/ItemData/CharacterStats.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Life.h"

class Character;
class StatusEffectData;

struct DamageInfo {
    int damage = 0;
    DamageType damageType = DamageType::NORMAL;
    int hitDirection = 0;
    bool isKnockBack = false;
    glm::vec2 stunForce{0.0f};
    float stunTime = 0.0f;
    int idSender = 0;
    CharacterType characterType = CharacterType::Mob;
    engine::AudioClipPtr impactSound;
    engine::Handle<Character> owner;  // empty once the hero is gone
    HitSuccessEvent onHitSuccess;
    std::vector<const StatusEffectData*> listEffect;  // definitions, owned by their catalogue
    float facing = 0.0f;

    // Takes the damage from a hero's stats and rolls its critical hit; returns the damage.
    int DamageCalculation(const CharacterStats& stats);
    // A percentage roll that always draws from the shared generator; `where` only labels the caller.
    bool Achieve(int successRate, std::string_view where);
    void OnHit(bool status);
};
