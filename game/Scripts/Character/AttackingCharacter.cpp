/*
 * Supplies the steps from which a hero kind builds its StartAttack. ChooseTarget goes first and
 * stores the enemy, QueueAttack and QueueIdle line up the animations, and After waits until
 * CreateBullet is due. CreateBullet reads the stored target only when it runs, so the enemy may be
 * gone by then. Animation and timer are not tied together: the shot follows the clock, not the
 * track.
 */
#include "Scripts/Character/AttackingCharacter.h"

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Common/AudioManager.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/EnemyStatus.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/Projectile/Projectile.h"
#include "Scripts/Projectile/StraightProjectile.h"
#include "engine/tween/Tweens.h"

void AttackingCharacter::Initialize(const CharacterObjectSO& characterObject) {
    Character::Initialize(characterObject);
    if (animationHandle) animationHandle->PlayAnimation("idle", 0, 0, true, false);
}

bool AttackingCharacter::ChooseTarget() {
    // A dying enemy can still be held by the handle, so its status is checked too; otherwise the
    // hero would go on aiming at it.
    if (!target || target->enemyStatus() == EnemyStatus::Die) {
        LevelController* level = LevelController::Instance();
        SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
        target = spawner ? spawner->GetClosestEnemy(glm::vec2(transform().position()), characterStats.range) : nullptr;
    }
    if (!target) return false;
    Flip(glm::vec2(target->transform().position()));
    return true;
}

void AttackingCharacter::CreateBullet() {
    if (volumePerShot_) PlayShootSound(*volumePerShot_);
    if (!projectile) return;
    // Without a spawnPoint the shot starts from the hero's own position.
    glm::vec3 at = spawnPoint ? spawnPoint->transform().position() : transform().position();
    Projectile* shot = FactoryObject::Spawn<Projectile>(FactoryObject::Projectile, *projectile, at, glm::quat(1, 0, 0, 0));
    if (!shot) return;
    // The damage record is made here, at launch, so a level gained while the attack was playing
    // already counts. The shot is launched even when the target has gone, and then gets a null
    // one.
    shot->Initialize(ShotDamage(), target.Get(), this);
    // A straight shot flies along its facing: it is turned toward the target at launch.
    if (auto* straight = dynamic_cast<StraightProjectile*>(shot); straight && target)
        straight->InitializeStraightProjectile(glm::vec2(target->transform().position() - at));
}

void AttackingCharacter::PlayShootSound(float volume) {
    if (!shootSFX) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(shootSFX, volume, 1, 0);
}

float AttackingCharacter::QueueAttack(float delay) {
    engine::TrackEntry* entry = animationHandle ? animationHandle->AddAnimation("attack", 0, false, delay) : nullptr;
    // The duration leaves out the delay, so a caller that passes one must add it to its own
    // timing.
    return entry ? entry->animation().duration : 0;
}

void AttackingCharacter::QueueIdle(float delay) {
    if (animationHandle) animationHandle->AddAnimation("idle", 0, true, delay);
}

void AttackingCharacter::After(float seconds, StepClock clock, std::function<void()> step) {
    // The steps capture a raw pointer to the hero, so the link is what stops them from running on
    // a destroyed one.
    engine::Tweens::DelayedCall(seconds, std::move(step))
        .SetTag(this)
        .SetLink(this)
        .SetRealTime(clock == StepClock::Real);
}
