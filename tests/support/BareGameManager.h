#pragma once
// A game manager for tests of single pieces: the game state and the power cards, without the
// start-up, which needs the whole scene.
#include "Scripts/Manager/GameManager.h"
#include "engine/core/Scene.h"

namespace testing_support {

inline GameManager* AddBareGameManager(engine::Scene& scene) {
    auto* manager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    manager->SetEnabled(false);
    return manager;
}

}  // namespace testing_support
