/*
 * Gates the per-frame call to UpdateEffect and gives the kinds a one-time ending and a common way
 * to deal damage.
 */
#include "Scripts/StatusEffect/StatusEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Manager/GameManager.h"
#include "engine/core/Runtime.h"

namespace Moorland {

void StatusEffect::OnStartEffect(Enemy& enemy) { character = &enemy; }

void StatusEffect::Update() {
    if (finished_) return;
    GameManager* game = GameManager::Instance();
    // Without a game manager the effect runs as if unpaused.
    if (game && game->isGamePaused()) return;
    UpdateEffect();
}

bool StatusEffect::Complete(float destroyDelay) {
    if (finished_) return false;
    // Set before the event goes out, so a subscriber that ends the effect again causes no second
    // event or destruction.
    finished_ = true;
    OnComplete.RaiseIfSubscribed();
    engine::Destroy(&gameObject(), destroyDelay);
    return true;
}

void StatusEffect::Hit(int damage, DamageType type) {
    if (!character) return;
    DamageInfo info;
    info.damage = damage;
    info.damageType = type;
    info.owner = owner;
    character->TakeDamage(info);
}

}  // namespace Moorland
