/*
 * Drives the game from splash to first view and moves between levels and the main screen, with
 * pausing tied to two flags, one per popup. Code that closes a popup clears its flag first and
 * then calls ResumeGame, which refuses while either flag is set. Changing level or screen goes
 * through DismissLevelPopups, so no flag or waiting choice carries over.
 */
#include "Scripts/Manager/GameManager.h"

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIPausePopup.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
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
    // Falls due at 1 second, while the 2-second splash is still running.
    engine::Tweens::DelayedCall(kStartUpDelay, [this] { LoadAndShowFirstView(); }).SetRealTime().SetLink(this);
}

// The data comes first, before the interface is initialised. Stored level 5 still starts at once;
// 6 opens the main screen.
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
    DismissLevelPopups();
    // The state stays Menu until the loading callback sets Playing, just before the level is
    // created.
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
    DismissLevelPopups();
    currentGameState_ = GameState::Menu;
    levelController->ClearLevel();
    uiManager->Loading(1, [this] { uiManager->ShowScreen<UIMainScreen>(); }, nullptr);
}

void GameManager::PauseGame() {
    currentGameState_ = GameState::Pause;
    levelController->spawnEnemy->PauseEnemes();
}

void GameManager::ResumeGame() {
    if (pausePopupOpen_ || powerCardChoiceOpen_) return;
    currentGameState_ = GameState::Playing;
    levelController->spawnEnemy->ResumeEnemies();
}

void GameManager::CloseLevelPopupsAtLoss() {
    if (!uiManager || !(powerCardChoiceOpen_ || pausePopupOpen_)) return;
    DismissLevelPopups();
    // Gets past its own guard only because the dismissal has just cleared both flags.
    ResumeGame();
}

void GameManager::ShowPausePopup() {
    if (pausePopupOpen_ || LevelController::levelState() == ELevelState::End) return;
    pausePopupOpen_ = true;
    PauseGame();
    engine::Handle<GameManager> self(this);
    // The callback holds a handle, not this, because the popup may close after the manager is
    // gone.
    uiManager->ShowPopup<UIPausePopup>([self] {
        if (self) self->ClosePausePopup();
    });
}

void GameManager::ClosePausePopup() {
    pausePopupOpen_ = false;
    ResumeGame();
}

// Does not resume: each caller sets the state itself or calls ResumeGame. A waiting count left
// above 0 would open extra choices after the next level's first one.
void GameManager::DismissLevelPopups() {
    powerCardChoiceOpen_ = false;
    pendingPowerCardChoices_ = 0;
    pausePopupOpen_ = false;
    uiManager->DismissPopups<UIPowerCardPopup>();
    uiManager->DismissPopups<UIPausePopup>();
}
