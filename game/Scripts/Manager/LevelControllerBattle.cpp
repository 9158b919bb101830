// The level's battle flow: a wave starts, a cleared wave goes back to preparation with the next
// wave's gold, the last cleared wave wins, the base's health running out loses. The first of win
// and loss decides the level; once it has ended the other does nothing.
#include <vector>

#include "Scripts/Character/Character.h"
#include "Scripts/Character/Character10.h"
#include "Scripts/Common/AudioManager.h"
#include "Scripts/Enemy/Enemy.h"
#include "Scripts/HealthBar.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Level/WaveEvents.h"
#include "Scripts/Manager/CameraManager.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/TowerPower.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/tween/Tweens.h"

namespace {
// The camera takes in the board and the ground the enemies cross during a wave, and closes in
// again, a little below the centre, for the preparation.
constexpr float kBattleFraming = 1.6f;  // the board and the ground the enemies cross, filling the screen
constexpr float kPrepareFraming = 1.3f;
constexpr float kPrepareShiftY = -2.0f;
constexpr float kFramingSeconds = 1.0f;
}  // namespace

// The win arrives through its own event here, not from enemyCount reaching zero, which only feeds
// the display.
void LevelController::Start() {
    enemyDieConnection_ = Enemy::OnDie.Connect([this](Enemy& enemy) { OnEnemyDie(enemy); });
    waveCompletedConnection_ = WaveEvents::OnWaveCompleted.Connect([this](int wave) { OnWaveCompleted(wave); });
    allWavesCompletedConnection_ = WaveEvents::OnAllWavesCompleted.Connect([this] { Win(); });
}

void LevelController::StartBattle() {
    // Update handles the pointer only in the Prepare state, so from this line on pieces can no
    // longer be lifted or placed.
    levelState_ = ELevelState::Battle;
    for (const auto& tower : towerPowers)
        if (tower) tower->StartFight();
    spawnEnemy->StartSpawning();
    CameraManager::Instance()->FitCameraToBounds(BoardFraming(0, kBattleFraming), kFramingSeconds);
    RefreshSupportBonuses(*this);
    for (const auto& tile : listTile)
        if (tile) tile->OnStartWave();
}

// obj counts waves from 1 while the spawner's enemy counts are indexed from 0: for obj 2 the text
// shows wave 2 and the count comes from index 1. Setting the state back to Prepare lets Update
// take the pointer again.
void LevelController::OnWaveCompleted(int obj) {
    AddGold(spawnEnemy->GoldInWave());
    CameraManager::Instance()->FitCameraToBounds(BoardFraming(kPrepareShiftY, kPrepareFraming), kFramingSeconds);
    levelState_ = ELevelState::Prepare;
    ingameScreen->SetUpWave();
    ingameScreen->UpdateWaveText(obj, maxWave);
    enemyCount = spawnEnemy->MaxEnemyInWave(obj - 1);
    ingameScreen->UpdateEnemyCount(enemyCount);
    for (const auto& tile : listTile)
        if (tile) tile->OnPrepareWave();
    for (const auto& tower : towerPowers)
        if (tower) tower->PrepareWave();
}

void LevelController::OnEnemyDie(Enemy&) {
    enemyCount -= 1;
    if (ingameScreen) ingameScreen->UpdateEnemyCount(enemyCount);
}

void LevelController::Win() {
    if (levelState_ == ELevelState::End) return;
    ingameScreen->OnWin();
    spawnEnemy->StopSpawning();
    StopSupportSound();
    levelState_ = ELevelState::End;
    // The state is already End, so a Lose during the delay returns at once. Whether a power-card
    // choice is open is asked when the delay ends, so one raised in the meantime still holds the
    // rewards back.
    engine::Tweens::DelayedCall(kWinDelay, [this] {
        if (PowerCardChoiceOpen())
            winWaitsForChoice_ = StartCoroutine(GrantWinOnceChoiceCloses());
        else
            GrantWin();
    }).SetRealTime().SetLink(this);
}

bool LevelController::PowerCardChoiceOpen() {
    GameManager* game = GameManager::Instance();
    return game && game->IsPowerCardChoiceOpen();
}

// The caller keeps this routine's handle in winWaitsForChoice_ so that ClearLevel can stop it;
// otherwise the old level's win could be granted over a new board.
engine::Routine LevelController::GrantWinOnceChoiceCloses() {
    co_await engine::WaitWhile{[] { return PowerCardChoiceOpen(); }};
    GrantWin();
}

void LevelController::GrantWin() {
    // The level is raised before the reward lookup, so GetReward is asked with the raised number.
    // Without a reward entry the popup gets an empty list and no items are added.
    DataManager::SetLevel(DataManager::Level() + 1);
    UIWinPopup* popup = UIManager::Instance()->ShowPopup<UIWinPopup>(nullptr);
    DataManager* data = DataManager::Instance();
    std::vector<const ItemIngameSO*> rewards;
    if (const RewardInfo* reward = data->rewardWin->GetReward(DataManager::Level())) {
        rewards = reward->reward;
        std::vector<ItemData> items;
        for (const ItemIngameSO* piece : rewards) items.emplace_back(piece->ID, piece->itemType, 1);
        data->ModifyItemData(0, items);
    }
    popup->Setup(maxWave, rewards);
}

void LevelController::Lose() {
    if (levelState_ == ELevelState::End) return;
    levelState_ = ELevelState::End;
    spawnEnemy->StopSpawning();
    StopSupportSound();
    if (GameManager* game = GameManager::Instance()) game->CloseLevelPopupsAtLoss();
    UIManager::Instance()->ShowPopup<UILosePopup>(nullptr);
}

void LevelController::StopSupportSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopLoopSound();
}

// With 3 health left, a hit of 5 gives -2, which is set to 0 before Lose runs, and the bar then
// shows 0 of 50. Further hits call Lose again, where the End state turns them away.
void LevelController::TakeDamage(int damage) {
    mainHealth -= damage;
    if (mainHealth <= 0) {
        mainHealth = 0;
        Lose();
    }
    healthBar->UpdateHealthDisplay(mainHealth, kStartHealth);
}

void LevelController::AddSpeedTower(int speedReduce) {
    for (const auto& tower : towerPowers)
        if (tower) tower->IncreaseSpeed(speedReduce);
}

// An empty tile or a piece that is not a hero fails the cast and is skipped. The pointers are raw
// and last only as long as the pieces, which a merge, a sale or ClearLevel destroys.
std::vector<Character*> LevelController::GetCharacters() const {
    std::vector<Character*> heroes;
    for (const auto& tile : listTile) {
        auto* hero = tile ? dynamic_cast<Character*>(tile->GetSelectable()) : nullptr;
        if (hero && !hero->IsMaxLevel()) heroes.push_back(hero);
    }
    return heroes;
}

std::vector<TileObject*> LevelController::GetTileObjects() const {
    std::vector<TileObject*> tiles;
    for (const auto& tile : listTile)
        if (tile && dynamic_cast<Character*>(tile->GetSelectable()) && tile->powerBonus == 0) tiles.push_back(tile.Get());
    return tiles;
}

// Cells are centred on whole coordinates, hence the half cell taken off. A 5 by 6 board has its
// centre at (2, 2.5); the preparation framing moves it to (2, 0.5) and spans 6.5 by 7.8.
Bounds LevelController::BoardFraming(float centreShiftY, float scale) const {
    glm::vec3 centre(sizeX * 0.5f - 0.5f, sizeY * 0.5f - 0.5f + centreShiftY, 0);
    return {centre, {scale * sizeX, scale * sizeY, 0}};
}
