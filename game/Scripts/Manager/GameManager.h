#pragma once
// Minimal stand-in for the game manager: only the game state and the power-card data that the
// board pieces read. The full manager replaces this file.
#include <cstdint>

#include "Scripts/Common/Singleton.h"
#include "Scripts/ItemData/PowerCardData.h"

enum class GameState : int32_t { Menu = 0, Playing = 1, Pause = 2, GameOver = 3 };

class GameManager : public Singleton<GameManager> {
public:
    GameState currentGameState = GameState::Menu;
    PowerCardData powerCardData;

    bool isGamePaused() const { return currentGameState == GameState::Pause; }
    void SwitchGameState(GameState newState) { currentGameState = newState; }
    bool HashBecyclingBin() const { return powerCardData.recyclingBin > 0; }
};
