#include "Scripts/Manager/GameManager.h"

#include <algorithm>

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

void GameManager::Start() {
    // The splash alone decides when the level's preparation runs, whichever way the data step went.
    engine::Handle<LevelController> controller = levelController;
    uiManager->splashLoading->StartLoading(kSplashSeconds, [controller] {
        if (controller) controller->Prepare();
    });
    engine::Time::SetTargetFrameRate(kFrameRate);
    upLevelConnection_ = EnemyTracker::UpLevelAction.Connect([this] { ShowPowerCardPopup(); });
    engine::Tweens::DelayedCall(kStartUpDelay, [this] { LoadAndShowFirstView(); }).SetRealTime().SetLink(this);
}

void GameManager::LoadAndShowFirstView() {
    dataManager->LoadData();
    uiManager->Initialize();
    int level = DataManager::Level();
    if (level > kLastLevelStartedAtOnce)
        uiManager->ShowScreen<UIMainScreen>();
    else
        levelController->CreateLevel(level);
}

void GameManager::PlayLevel(int level) {
    // A second press on a button that loads a level, while that load runs, starts nothing.
    if (uiManager->IsLoading()) return;
    currentGameState_ = GameState::Menu;
    uiManager->Loading(
        1,
        [this, level] {
            currentGameState_ = GameState::Playing;
            levelController->CreateLevel(level);
        },
        [this] { levelController->Prepare(); });
}

void GameManager::Next() { PlayLevel(DataManager::Level()); }

void GameManager::Continue() {
    if (uiManager->IsLoading()) return;
    currentGameState_ = GameState::Menu;
    levelController->ClearLevel();
    uiManager->Loading(1, [this] { uiManager->ShowScreen<UIMainScreen>(); }, nullptr);
}

void GameManager::PauseGame() {
    currentGameState_ = GameState::Pause;
    levelController->spawnEnemy->PauseEnemes();
}

void GameManager::ResumeGame() {
    currentGameState_ = GameState::Playing;
    levelController->spawnEnemy->ResumeEnemies();
}

int GameManager::GetPowerCardLevel(PowerCardType powerCardType) const {
    switch (powerCardType) {
        case PowerCardType::IncreaseCritRate: return powerCardData.increaseCritRate;
        case PowerCardType::IncreaseCritDamage: return powerCardData.increaseCritDamage;
        case PowerCardType::IncreaseDamage: return powerCardData.increaseDamage;
        case PowerCardType::IncreaseMiss: return powerCardData.increaseMiss;
        case PowerCardType::IncreaseSpeedEletric: return powerCardData.increaseSpeedElectric;
        case PowerCardType::IncreaseDoubleShoot: return powerCardData.increaseDoubleShoot;
        default: return 0;
    }
}

const PowerCardInfo* GameManager::FindPowerCard(PowerCardType powerCardType) const {
    if (!powerCardSO) return nullptr;
    for (const PowerCardInfo& card : powerCardSO->powerCardInfos)
        if (card.powerCardType == powerCardType) return &card;
    return nullptr;
}

int GameManager::GetPowerCardData(PowerCardType powerCardType) const {
    int level = GetPowerCardLevel(powerCardType);
    const PowerCardInfo* card = FindPowerCard(powerCardType);
    if (level == 0 || !card || card->powerCardValues.empty()) return 0;
    int count = static_cast<int>(card->powerCardValues.size());
    return card->powerCardValues[std::min(level, count) - 1];
}

int GameManager::GetNextPowerCard(PowerCardType powerCardType) const {
    const PowerCardInfo* card = FindPowerCard(powerCardType);
    if (!card || card->powerCardValues.empty()) return 0;
    int last = static_cast<int>(card->powerCardValues.size()) - 1;
    return card->powerCardValues[std::clamp(GetPowerCardLevel(powerCardType), 0, last)];
}

int GameManager::GetExpToLevelUp(int level) const {
    if (level >= 1 && level <= static_cast<int>(ExpToLevelUp.size())) return ExpToLevelUp[level - 1];
    return 100;
}
