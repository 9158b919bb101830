#pragma once
// The head-up display of a level: the level's gold, the wave counter, the enemies left and the
// experience bar; the card row, the trash can on which pieces are sold, and the fight, refresh,
// power-up and pause buttons. The level controller drives it; it calls back into the level
// controller for gold, cards and the start of a wave.
// Between waves the fight button and the trash can (from stored level 2 on) are shown and the card
// row is up; during a wave they are hidden and the row is down. Every level starts prepared, also
// on a kept screen that ended its last level in battle.
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/ItemData/ItemIngameSO.h"
#include "Scripts/UI/Base/ScreenUI.h"
#include "Scripts/UI/Screen/UICardPanel.h"
#include "Scripts/UI/Screen/UITrashCan.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelController;

class UIIngameScreen : public ScreenUI {
public:
    static constexpr int kRefreshPrice = 5;
    static constexpr int kPowerUpPrice = 100;
    static constexpr int kPowerUpSpeed = 50;
    // The card row's anchored y between waves and during one, and the seconds of its slides.
    static constexpr float kCardRowUpY = 200;
    static constexpr float kCardRowDownY = -500;
    static constexpr float kSlideUpSeconds = 0.3f;
    static constexpr float kSlideDownSeconds = 0.5f;
    static constexpr float kGoldCountSeconds = 1;
    // The experience bar fills at half a second per full bar, within these bounds (real time).
    static constexpr float kExpSecondsPerBar = 0.5f;
    static constexpr float kExpMinSeconds = 0.1f;
    static constexpr float kExpMaxSeconds = 0.4f;

    // Set in the template.
    engine::Handle<UICardPanel> cardPanel;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Text> waveText;
    engine::Handle<engine::Text> enemyCountText;
    engine::Handle<engine::Button> fightButton;
    engine::Handle<engine::Button> refreshButton;
    engine::Handle<engine::Button> powerButton;
    engine::Handle<engine::Image> expFillImage;
    engine::Handle<engine::Button> pauseButton;
    engine::Handle<engine::ParticleEffect> fxWin;
    engine::Handle<UITrashCan> trashCan;

    engine::Handle<LevelController> levelController;  // set by Setup
    engine::TweenHandle expTween;                     // the running experience fill, if any

    // Wires the buttons and the card row, and starts listening to the experience bar.
    void Initialize(UIManager* manager) override;
    // Binds the level, lays the screen out for its preparation and deals the first cards; the
    // refresh button shows from stored level 2 on, the power-up button always.
    void Setup(LevelController* controller);
    // Back to preparation after a cleared wave: fight button, trash can, card row up, new cards.
    void SetUpWave();
    // The fight button: card row down, fight button and trash can hidden, the wave starts.
    void StartBattle();
    // New cards: for 5 gold from the button (nothing below 5), free when the row has been emptied;
    // nothing outside the preparation.
    void RefreshCard(bool isAuto);
    // Once a level, for 100 gold: the power towers speed up and the button hides.
    void PowerUp();
    // Pauses the game under the pause popup (not once the level has ended); closing the popup
    // resumes it.
    void PauseGame();
    // The trash can's price label; it stays hidden on level 1, where nothing is sold.
    void SetSellPriceText(bool status, int price);
    // Whether a point in screen pixels lies on the trash can as the player sees it (edges
    // included); never on level 1, nor while the can is hidden.
    bool IsMouseOnTrash(glm::vec2 mousePos) const;
    // Shows next at once, or counts to it from current over a second.
    void UpdateGoldText(int current, int next, bool isAnimate);
    // Fills the bar from where it stands to fillAmount, stopping a fill under way.
    void UpdateExpFill(float fillAmount);
    void UpdateEnemyCount(int amount);
    void UpdateWaveText(int wave, int maxWave);
    void OnWin();
    void SetCard(const std::vector<const ItemIngameSO*>& items);

    // Stops a running gold count, then the base's deactivation.
    void Deactive() override;
    void OnScreenDestroyed() override;

private:
    // The fight button and the trash can as preparation or battle shows them.
    void ShowPreparationControls(bool shown);
    void SlideCardRow(float y, float seconds);

    engine::Event<float>::Connection expBarConnection_;
};
