#pragma once
// The head-up display of a level: gold, wave counter, enemies left and the experience bar, and
// the fight button that starts each wave.
#include <string>

#include <glm/vec2.hpp>

#include "Scripts/UI/Base/ScreenUI.h"
#include "engine/core/Life.h"

class LevelController;

class UIIngameScreen : public ScreenUI {
public:
    std::string goldText;
    std::string waveText;
    std::string enemyCountText;
    float expFill = 0;
    // Shown in preparation, hidden while a wave runs.
    bool fightButtonShown = true;
    // Deals made into the card row; the row itself comes later.
    int dealCount = 0;
    // The victory effect plays.
    bool winShown = false;
    engine::Handle<LevelController> levelController;

    void Setup(LevelController* controller);
    // Shows next; the count from current is not animated yet.
    void UpdateGoldText(int current, int next, bool isAnimate);
    void UpdateWaveText(int wave, int maxWave);
    void UpdateEnemyCount(int amount);
    void UpdateExpFill(float fillAmount);
    // Back to preparation after a cleared wave: the fight button and new cards.
    void SetUpWave();
    // The fight button: hides it and starts the wave.
    void StartBattle();
    void OnWin();

    // The fight button's rectangle in screen pixels, at the bottom of the screen.
    static void FightButtonRect(glm::vec2 screenSize, glm::vec2& min, glm::vec2& max);

    void Draw(engine::DrawContext& context) override;

protected:
    void Update() override;

private:
    void DealCards();
    void DrawFightButton(engine::DrawList& list, glm::vec2 screen, float unit) const;
};
