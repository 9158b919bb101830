#pragma once
// Holds the game state and runs the start-up: the splash, the frame-rate target, the player's
// data, the interface, and then the main screen or the stored level. Starts levels and returns to
// the main screen behind the loading curtain, pauses and resumes the game, and keeps the power
// cards taken in this run.
#include <cstdint>
#include <vector>

#include "Scripts/Common/Singleton.h"
#include "Scripts/ItemData/PowerCardData.h"
#include "Scripts/ItemData/PowerCardSO.h"
#include "Scripts/ItemData/PowerCardType.h"
#include "Scripts/Manager/ItemPoolDirector.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"

class DataManager;
class LevelController;
class UIManager;

enum class GameState : int32_t {
    Menu = 0,
    Playing = 1,
    Pause = 2,
    GameOver = 3,
};

class GameManager : public Singleton<GameManager> {
public:
    // The splash's length and the wait before the data is loaded, both from the start.
    static constexpr float kSplashSeconds = 2.0f;
    static constexpr float kStartUpDelay = 1.0f;
    static constexpr int kFrameRate = 60;
    // Stored levels above this start on the main screen.
    static constexpr int kLastLevelStartedAtOnce = 5;

    engine::Handle<DataManager> dataManager;
    engine::Handle<LevelController> levelController;
    engine::Handle<UIManager> uiManager;
    const PowerCardSO* powerCardSO = nullptr;
    const ItemPoolDirector* itemPoolDirector = nullptr;
    std::vector<int> ExpToLevelUp{100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600, 51200};
    PowerCardData powerCardData;

    GameState currentGameState() const { return currentGameState_; }
    bool isGamePaused() const { return currentGameState_ == GameState::Pause; }

    // Loads and starts level behind the curtain; nothing while a load runs.
    void PlayLevel(int level);
    // Plays the stored level.
    void Next();
    // Clears the board at once, then shows the main screen behind the curtain; nothing while a
    // load runs.
    void Continue();
    // The state Pause; the enemies stop.
    void PauseGame();
    // The state Playing; the enemies move again.
    void ResumeGame();
    void SwitchGameState(GameState newState) { currentGameState_ = newState; }

    // The level reached by one of the levelled cards; 0 for the others.
    int GetPowerCardLevel(PowerCardType powerCardType) const;
    // The card's value at its current level; 0 before it is taken.
    int GetPowerCardData(PowerCardType powerCardType) const;
    // The value the card gives once taken next: the last value at its top level.
    int GetNextPowerCard(PowerCardType powerCardType) const;
    // Experience for the level-up after `level`: ExpToLevelUp[level - 1] from 1 to its size, else 100.
    int GetExpToLevelUp(int level) const;
    // The recycling-bin card is taken: pieces sell for their full price.
    bool HashBecyclingBin() const { return powerCardData.recyclingBin > 0; }
    // Offers the power cards when the experience bar fills; the offer is not made yet.
    void ShowPowerCardPopup() {}

protected:
    void Start() override;

private:
    void LoadAndShowFirstView();
    // The catalogue's first entry of the card, or nullptr.
    const PowerCardInfo* FindPowerCard(PowerCardType powerCardType) const;

    GameState currentGameState_ = GameState::Menu;
    engine::Event<>::Connection upLevelConnection_;
};
