#include "Scripts/StatusEffect/StatusEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Manager/GameManager.h"

namespace Moorland {

void StatusEffect::OnStartEffect(Enemy& enemy) { character = &enemy; }

void StatusEffect::Update() {
    GameManager* game = GameManager::Instance();
    if (game && game->isGamePaused()) return;
    UpdateEffect();
}

}  // namespace Moorland
