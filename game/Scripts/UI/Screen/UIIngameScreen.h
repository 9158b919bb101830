#pragma once
// The head-up display of a level: gold, wave counter, enemies left and the experience bar.
#include <string>

#include "Scripts/UI/Base/ScreenUI.h"
#include "engine/core/Life.h"

class LevelController;

class UIIngameScreen : public ScreenUI {
public:
    std::string goldText;
    std::string waveText;
    std::string enemyCountText;
    float expFill = 0;
    engine::Handle<LevelController> levelController;

    void Setup(LevelController* controller);
    // Shows next; the count from current is not animated yet.
    void UpdateGoldText(int current, int next, bool isAnimate);
    void UpdateWaveText(int wave, int maxWave);
    void UpdateEnemyCount(int amount);
    void UpdateExpFill(float fillAmount);

    void Draw(engine::DrawContext& context) override;
};
