#include "Bootstrap.h"

#include "Scene/GameScene.h"
#include "Scripts/Manager/DataManager.h"
#include "TitleCard.h"

void Bootstrap(engine::Runtime& runtime, const GameData& data) {
    BuildGameScene(runtime, data);
    // Until the game manager runs the start-up, the player's record is read here.
    DataManager::Instance()->LoadData();
    runtime.scene().CreateGameObject("Title Card")->AddComponent<TitleCard>();
}
