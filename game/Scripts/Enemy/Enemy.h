#pragma once
// A pooled enemy: a skeleton that walks toward the board and hits the base (EnemyController adds
// the walking and the decision when to attack). Projectiles and status effects hurt it through
// TakeDamage; when its health runs out it dies, gives its experience, raises OnDie and goes back
// to the pool "PoopManager" 3 seconds later. The same object serves many lives: Initialize and
// SetUp restore what a life changes.
//
// Speed: the walking speed and the skeleton's time scale are never written by callers; they
// follow from the controller factor (SetControllerSpeed), the active status effects (the lowest
// factor wins; a knock-up holds the walk) and the game's pause (SetPaused). Lifting a pause or
// ending one effect therefore brings back whatever slow or stop the enemy still has.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Character/DamageInfo.h"
#include "Scripts/Common/AnimationHandle.h"
#include "Scripts/Enemy/EnemyStatus.h"
#include "Scripts/ItemData/CharacterStats.h"
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/StaticEvent.h"
#include "engine/render/ParticleEffect.h"
#include "engine/routine/Async.h"
#include "engine/routine/Cancellation.h"

class Enemy : public engine::Component {
public:
    static constexpr std::string_view kPoolName = "PoopManager";
    static constexpr std::string_view kHitEffect = "Fx_Blood";
    // Hit effects out at once at most, the oldest ending early beyond it: about four times the
    // most the campaign's battles show, so only a crowd far beyond them is thinned.
    static constexpr size_t kMaxHitEffects = 40;
    static constexpr const char* kHitSound = "Impact_1";
    static constexpr const char* kDamageNumberStyle = "default";
    // Seconds from death to the return to the pool.
    static constexpr float kBodyLingers = 3.0f;

    // Raised with each enemy that dies, once per life.
    inline static engine::StaticEvent<Enemy&> OnDie;

    // Parts of the enemy's own object tree: they live exactly as long as it, through every pooled
    // life (handles would end with each life).
    engine::GameObject* effectDisplayHolder = nullptr;
    CharacterStats originalStats;
    CharacterStats runtimeStats;
    AnimationHandle* animEnemy = nullptr;
    std::string animNameIdle;
    std::string animNameMove;
    std::string animNameAttack;
    std::string animNameDie;
    std::string eventAttack;
    std::vector<engine::Handle<Moorland::StatusEffect>> activeStatusEffects;

    EnemyStatus enemyStatus() const { return enemyStatus_; }

    // A freshly spawned enemy, already placed: Idle, counted alive, listening to its skeleton's
    // events, no effects, no tint, normal speed (frozen if the game is paused).
    virtual void Initialize();
    virtual void SetUp(const CharacterStats& info);
    // The skeleton's events: the attack lands on eventAttack unless the miss card dodges it.
    virtual void Attack(engine::TrackEntry* entry, const engine::AnimationEvent& e);
    // One hit; only damageInfo.damage is read. A hit below 1 is ignored.
    virtual void TakeDamage(const DamageInfo& damageInfo);
    // Logs "Die {state}" on every call; the first call of a life does the dying.
    virtual void Die();

    // Changes the state and plays its animation; the same state again changes nothing.
    void SwitchState(EnemyStatus status);
    // A factor on the walk and the skeleton: 1 normal, 0 stopped.
    void SetControllerSpeed(float v);
    float controllerSpeed() const { return controllerSpeed_; }
    // The game's pause: a paused enemy's walk and skeleton stand still whatever its factor.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Derives the walk and the time scale again; effects call it when what they ask changes.
    void RefreshSpeed();

    void AddActiveStatusEffects(Moorland::StatusEffect* statusEffect);
    void RemoveActiveStatusEffects(Moorland::StatusEffect* statusEffect);
    // The first active effect of that type, or nullptr.
    Moorland::StatusEffect* GetStatusEffect(Moorland::StatusEffectType statusEffectType) const;

    // Plays a hit effect, and returns it to the pool once it and its children are done. Ends
    // without returning it when this enemy's object is destroyed (it goes with it).
    engine::Async<void> WaitForParticleAsync(engine::ParticleEffect& ps);

protected:
    // Plays the state's animation whether or not the state changes.
    void EnterState(EnemyStatus status);

private:
    int FinalDamageCalculation(int damage, bool& isCrit);
    void FinishLeftoverEffects();
    void SpawnHitEffect();

    EnemyStatus enemyStatus_ = EnemyStatus::Idle;
    engine::EventToken attackListener_ = 0;
    std::optional<engine::CancellationToken> destroyedToken_;  // cancelled when the object is destroyed
    float controllerSpeed_ = 1;
    bool paused_ = false;
};
