#pragma once
// What the attacking hero kinds share: the projectile template they fire, the enemy they aim at,
// the target choice, and firing one projectile from the pool "Projectile" at spawnPoint. The
// attack itself, its animations and timing, is each kind's StartAttack.
#include <functional>
#include <optional>

#include "Scripts/Character/Character.h"
#include "Scripts/Enemy/Enemy.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"

class AttackingCharacter : public Character {
public:
    // The kind's shot, one of the pool's templates; set by the hero's template.
    const engine::Template* projectile = nullptr;
    // Kept from attack to attack while it lives, also out of range.
    engine::Handle<Enemy> target;

    // The base's set-up, then "idle" looping.
    void Initialize(const CharacterObjectSO& characterObject) override;
    void Dispose() override {}
    // Fires one projectile from spawnPoint at target, with a damage record made now.
    void CreateBullet();

protected:
    // Which clock a timed attack step counts in.
    enum class StepClock { Game, Real };

    // volumePerShot: the kind's sound with each projectile; none for the kinds that sound once
    // when the attack starts, or never.
    explicit AttackingCharacter(std::optional<float> volumePerShot = std::nullopt) : volumePerShot_(volumePerShot) {}

    // Keeps a live target, else takes the nearest live enemy in range, and turns toward it.
    // False when there is none.
    bool ChooseTarget();
    // The record a projectile carries; made once per projectile.
    virtual DamageInfo ShotDamage() { return GetDamageInfo(); }

    void PlayShootSound(float volume);
    // Queues "attack" on track 0 and returns its duration (0 when it cannot be queued).
    float QueueAttack(float delay = 0);
    void QueueIdle(float delay = 0);
    // A one-off step of the attack, seconds from now; it dies with the hero, so a hero sold or
    // merged away mid-attack does nothing more.
    void After(float seconds, StepClock clock, std::function<void()> step);

private:
    std::optional<float> volumePerShot_;
};
