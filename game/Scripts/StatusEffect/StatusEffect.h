#pragma once
// A timed condition on one enemy (damage over time, a slow or stop, a marker), on its own small
// scene object under the enemy's effect holder. The kinds give the timing and the ending; every
// ending raises OnComplete, which takes the effect off its enemy's list, and destroys the object.
//
// An effect never writes the enemy's speed itself: it says what it asks of the enemy's motion
// (SpeedFactor, HoldsWalk) and the enemy derives its speed from all the effects it lists, so no
// order of effects starting and ending can leave it stopped or undo a newer slow.
#include "Scripts/Character/DamageType.h"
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
    // Ends the effect; a second call does nothing.
    virtual void OnFinishEffect() = 0;

    // The factor this effect puts on the enemy's walk and animation while it runs.
    virtual float SpeedFactor() const { return 1; }
    // Whether this effect holds the enemy's walk (its animation runs on).
    virtual bool HoldsWalk() const { return false; }
    bool finished() const { return finished_; }

protected:
    // Timers stand still while the game is paused; a finished effect does nothing more.
    void Update() override;
    // The common ending: marks the effect finished, raises OnComplete and destroys the object
    // destroyDelay seconds later. False, doing nothing, when the effect had finished already.
    bool Complete(float destroyDelay = 0);
    // One hit on the enemy from the effect's owner.
    void Hit(int damage, DamageType type);

private:
    bool finished_ = false;
};

}  // namespace Moorland
