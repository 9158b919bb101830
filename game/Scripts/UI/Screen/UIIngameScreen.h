#pragma once
// The head-up display of a level: gold, wave counter, enemies left and the experience bar, and
// the trash can on which pieces are sold.
#include <string>

#include <glm/vec2.hpp>

#include "Scripts/UI/Base/ScreenUI.h"
#include "Scripts/UI/Screen/UITrashCan.h"
#include "engine/core/Life.h"

class LevelController;

class UIIngameScreen : public ScreenUI {
public:
    std::string goldText;
    std::string waveText;
    std::string enemyCountText;
    float expFill = 0;
    engine::Handle<UITrashCan> trashCan;
    engine::Handle<LevelController> levelController;

    // Lays out the trash can on the screen's own canvas.
    void Initialize(UIManager* manager) override;
    void Setup(LevelController* controller);
    // Shows next; the count from current is not animated yet.
    void UpdateGoldText(int current, int next, bool isAnimate);
    void UpdateWaveText(int wave, int maxWave);
    void UpdateEnemyCount(int amount);
    void UpdateExpFill(float fillAmount);
    // The trash can's price label; it stays hidden on level 1, where nothing is sold.
    void SetSellPriceText(bool status, int price);
    // Whether a point in screen pixels lies on the trash can as the player sees it (edges
    // included); never on level 1.
    bool IsMouseOnTrash(glm::vec2 mousePos) const;

    void Draw(engine::DrawContext& context) override;
};
