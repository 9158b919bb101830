#pragma once
// A timed condition on one enemy (damage over time, a slow or stop, a marker), on its own small
// scene object under the enemy's effect holder. The kinds give the timing and the ending; every
// ending raises OnComplete, which takes the effect off its enemy's list, and destroys the object.
#include "Scripts/StatusEffect/StatusEffectData.h"
#include "Scripts/StatusEffect/StatusEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"

class Character;
class Enemy;

namespace Moorland {

class StatusEffect : public engine::Component {
public:
    engine::Handle<Enemy> character;  // set by OnStartEffect
    engine::Handle<Character> owner;  // from the data; may be empty
    engine::Event<> OnComplete;
    StatusEffectType statusName = StatusEffectType::BURNING;

    // Every kind sets owner, statusName and its starting values.
    virtual void Initialize(const StatusEffectData& statusEffectData) { owner = statusEffectData.owner; }
    virtual void OnStartEffect(Enemy& enemy);
    // A second application of the same type; most kinds ignore it.
    virtual void RestartEffect(const StatusEffectData& effectData) {}
    virtual void UpdateEffect() = 0;
    virtual void OnFinishEffect() = 0;

protected:
    // Timers stand still while the game is paused.
    void Update() override;
};

}  // namespace Moorland
