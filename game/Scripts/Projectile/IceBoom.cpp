/*
 * Builds on the base bomb: launch ties the slow to the hero, each hit adds the slow, and the blast
 * of a kMaxLevel hero is followed by shards.
 */
#include "Scripts/Projectile/IceBoom.h"

#include "Scripts/Enemy/EnemyStatus.h"
#include "Scripts/StatusEffect/StatusEffectApplication.h"

void IceBoom::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    BombProjectile::Initialize(damageInfo, target, owner);
    // Set at every launch, since a pooled bomb still holds the hero of its previous flight here.
    statusEffectData.owner = owner;
}

void IceBoom::Explode() {
    BombProjectile::Explode();
    if (owner && owner->level == Character::kMaxLevel)
        SplitInto(straightProjectile, &StraightProjectile::InitializeStraightProjectile);
}

void IceBoom::DealDamage(Enemy& enemy) {
    if (enemy.enemyStatus() == EnemyStatus::Die) return;
    BombProjectile::DealDamage(enemy);
    Moorland::ApplyStatusEffect(enemy, Moorland::StatusEffectType::FROSTBITE, statusEffectData,
                                Moorland::EffectPlacement::AboveEnemy);
}
