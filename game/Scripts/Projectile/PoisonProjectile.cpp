#include "Scripts/Projectile/PoisonProjectile.h"

#include "Scripts/StatusEffect/StatusEffectApplication.h"

// The application skips an enemy that is dying, this hit's victim included.
void PoisonProjectile::DealDamage(Enemy& enemy) {
    BombProjectile::DealDamage(enemy);
    Moorland::ApplyStatusEffect(enemy, Moorland::StatusEffectType::POISON, statusEffectData,
                                Moorland::EffectPlacement::AboveEnemy);
}
