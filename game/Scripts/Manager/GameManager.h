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
    // The state Playing; the enemies move again. Nothing while a reason to pause remains: the
    // pause popup or a power-card choice still open.
    void ResumeGame();
    // A lost level's choice or pause popup would hide under the lose popup: both go, and the game
    // runs on as after any loss.
    void CloseLevelPopupsAtLoss();
    // Pauses under the pause popup, resuming when it closes; nothing while it is open already or
    // once the level has ended.
    void ShowPausePopup();
    // A power-card choice is on screen (or waits behind the one that is).
    bool IsPowerCardChoiceOpen() const { return powerCardChoiceOpen_; }
    void SwitchGameState(GameState newState) { currentGameState_ = newState; }

    // The cards a level deals from: its own pool, or else, built anew on each call, the heroes of
    // the player's line-up in slot order and then every connector part of the catalogue.
    ItemPoolInfo GetListItemToUse(int level) const;

    // Power cards. Taken cards stay in force for as long as the game runs; they are not saved.
    // The experience the tracker at this level needs for its next level-up.
    int GetExpToLevelUp(int level) const;
    // Pauses and offers cards. A level-up while a choice is open waits for it: the choices come
    // one after another, and the game resumes when the last one closes. When no card can be
    // offered there is no choice and no pause; only the experience bar is redrawn.
    void ShowPowerCardPopup();
    // The cards that may be offered now, in catalogue order.
    std::vector<PowerCardInfo> GetAvailablePowerCards() const;
    void ApplyPowerCard(PowerCardType powerCardType);
    // The level reached by one of the levelled cards; 0 for the others.
    int GetPowerCardLevel(PowerCardType powerCardType) const;
    // The card's value at its current level; 0 before it is taken.
    int GetPowerCardData(PowerCardType powerCardType) const;
    // The value the card gives when taken next; the last value once at its top level.
    int GetNextPowerCard(PowerCardType powerCardType) const;
    // The recycling-bin card is taken: pieces sell for their full price.
    bool HashBecyclingBin() const { return powerCardData.recyclingBin > 0; }
    // One hero's tile, drawn at random, gets a power bonus; nothing without such a tile.
    void BuffGun();
    // One hero below the top level, drawn at random, levels up; nothing without such a hero.
    void RandomUpgradeGun();
    void ResetPowerCardData();

protected:
    void Start() override;

private:
    void LoadAndShowFirstView();
    // The catalogue's first entry of the card, or nullptr.
    const PowerCardInfo* FindPowerCard(PowerCardType powerCardType) const;
    // Shows the choice and pauses; false, doing nothing, when no card can be offered.
    bool OpenPowerCardChoice();
    void ClosePowerCardChoice();
    void ClosePausePopup();
    // Takes down the last level's pause popup and power-card choice, dropping what their closing
    // would do (a resume, the next choice): they belong to a level that is gone.
    void DismissLevelPopups();

    GameState currentGameState_ = GameState::Menu;
    engine::Event<>::Connection upLevelConnection_;
    // A choice is on screen, and how many level-ups wait behind it.
    bool powerCardChoiceOpen_ = false;
    int pendingPowerCardChoices_ = 0;
    bool pausePopupOpen_ = false;
};
