/*
 * Looks on the enemy for an effect of the type before asking the manager for a new one, so
 * applying through here does not stack a type. The lookup goes by type but the creation by
 * data.effectType, so the two must match.
 */
#include "Scripts/StatusEffect/StatusEffectApplication.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/StatusEffect/StatusEffectManager.h"

namespace Moorland {

namespace {
constexpr glm::vec3 kAboveEnemy{0, 0.5f, 0};
constexpr glm::vec3 kPlacedScale{0.5f, 0.5f, 1};
}  // namespace

StatusEffect* ApplyStatusEffect(Enemy& enemy, StatusEffectType type, const StatusEffectData& data,
                                EffectPlacement placement) {
    if (enemy.enemyStatus() == EnemyStatus::Die) return nullptr;
    if (StatusEffect* existing = enemy.GetStatusEffect(type)) {
        existing->RestartEffect(data);
        return existing;
    }
    StatusEffectManager* manager = StatusEffectManager::Instance();
    StatusEffect* effect = manager ? manager->CreateEffect(data) : nullptr;
    if (!effect) return nullptr;
    effect->transform().SetParent(&enemy.effectDisplayHolder->transform(), true);
    if (placement == EffectPlacement::AboveEnemy) {
        effect->transform().SetPosition(enemy.transform().position() + kAboveEnemy);
        // The scale is relative to the parent, so it is set once the effect is under the holder.
        effect->transform().SetLocalScale(kPlacedScale);
    }
    // Started before it is listed, so an effect joins the list with its enemy and timers already
    // set.
    effect->OnStartEffect(enemy);
    enemy.AddActiveStatusEffects(effect);
    return effect;
}

}  // namespace Moorland
