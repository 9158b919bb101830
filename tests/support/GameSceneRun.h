#pragma once
// The game's whole scene over the shipped catalogues, on a fresh data folder, as the program
// starts it. Nothing has run until the test steps it.
#include "Scene/GameScene.h"
#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace testing_support {

// Loaded once for the whole test program.
inline const GameData& ShippedData() {
    static const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    return data;
}

struct GameSceneRun {
    TempFolder folder;
    TestRuntime t;

    explicit GameSceneRun(int storedLevel = 1) {
        t.runtime.SetDataFolder(folder.path());
        DataManager::SetLevel(storedLevel);
        BuildGameScene(t.runtime, ShippedData());
    }

    GameManager& game() { return *GameManager::Instance(); }
    LevelController& level() { return *LevelController::Instance(); }
    UIManager& ui() { return *UIManager::Instance(); }
};

}  // namespace testing_support
