#pragma once
// The head-up display of a level: gold, wave counter, enemies left and the experience bar, the
// trash can on which pieces are sold, and the fight button that starts each wave.
#include <string>

#include <glm/vec2.hpp>

#include "Scripts/UI/Base/ScreenUI.h"
#include "Scripts/UI/Screen/UITrashCan.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"

class LevelController;

class UIIngameScreen : public ScreenUI {
public:
    std::string goldText;
    std::string waveText;
    std::string enemyCountText;
    float expFill = 0;
    engine::Handle<UITrashCan> trashCan;
    // Shown in preparation, hidden while a wave runs.
    engine::Handle<engine::Button> fightButton;
    // Deals made into the card row; the row itself comes later.
    int dealCount = 0;
    // The victory effect plays.
    bool winShown = false;
    engine::Handle<LevelController> levelController;

    // Lays out the trash can and the fight button.
    void Initialize(UIManager* manager) override;
    void Setup(LevelController* controller);
    // Shows next; the count from current is not animated yet.
    void UpdateGoldText(int current, int next, bool isAnimate);
    void UpdateWaveText(int wave, int maxWave);
    void UpdateEnemyCount(int amount);
    void UpdateExpFill(float fillAmount);
    // Back to preparation after a cleared wave: the fight button, the trash can and new cards.
    void SetUpWave();
    // The fight button: hides it and the trash can, and starts the wave.
    void StartBattle();
    void OnWin();
    // The trash can's price label; it stays hidden on level 1, where nothing is sold.
    void SetSellPriceText(bool status, int price);
    // Whether a point in screen pixels lies on the trash can as the player sees it (edges
    // included); never on level 1.
    bool IsMouseOnTrash(glm::vec2 mousePos) const;

    void Draw(engine::DrawContext& context) override;

private:
    // The preparation's controls shown, or the battle's view without them.
    void ShowPreparation(bool shown);
    void DealCards();
};
