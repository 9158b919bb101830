/*
 * Has no timer: each frame compares the points gathered with the maximum, and reaching it deals
 * the hit before the effect completes.
 */
#include "Scripts/StatusEffect/CurseEffect.h"

#include "Scripts/Enemy/Enemy.h"

namespace Moorland {

void CurseEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    cursePointMAX = kCursePointMax;
    statusName = StatusEffectType::CURSE;
    cursePointAdd = 0;
}

void CurseEffect::OnStartEffect(Enemy& enemy) { character = &enemy; }

void CurseEffect::UpdateEffect() {
    // With a maximum of 5 the mark shows from 4 points on.
    if (cursePointAdd >= cursePointMAX - 1 && curseEff) curseEff->SetActive(true);
    if (cursePointAdd >= cursePointMAX && character) {
        Hit(character->runtimeStats.health, DamageType::NORMAL);
        OnFinishEffect();
    }
}

void CurseEffect::OnFinishEffect() { Complete(); }

}  // namespace Moorland
