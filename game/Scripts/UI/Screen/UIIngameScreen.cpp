#include "Scripts/UI/Screen/UIIngameScreen.h"

#include <algorithm>

#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIPointer.h"
#include "Scripts/UI/Base/UIShapes.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int kHudLayer = 50;
const engine::Color kPanel = engine::Color::Rgb(0x141B2E, 0.85f);
const engine::Color kPanelEdge = engine::Color::Rgb(0x3B4A72);
const engine::Color kGold = engine::Color::Rgb(0xFFC93C);
const engine::Color kGoldShine = engine::Color::Rgb(0xFFF1B8);
const engine::Color kText = engine::colors::White;
const engine::Color kEnemy = engine::Color::Rgb(0xFF6B6B);
const engine::Color kExpBack = engine::Color::Rgb(0x0F1526);
const engine::Color kExpFill = engine::Color::Rgb(0x8CE66B);
const engine::Color kFight = engine::Color::Rgb(0xE8513A);
const engine::Color kFightEdge = engine::Color::Rgb(0x8A2A1C);
const engine::Color kFightShine = engine::Color::Rgb(0xFF8A6B);
const engine::Color kVictory = engine::Color::Rgb(0xFFC93C);

// The layout is made for a 540 x 960 screen and scaled to fit.
float LayoutUnit(glm::vec2 screen) { return std::min(screen.x / 540.0f, screen.y / 960.0f); }

}  // namespace

void UIIngameScreen::Setup(LevelController* controller) {
    levelController = controller;
    // The screen is kept from level to level, and every level starts in preparation.
    fightButtonShown = true;
    winShown = false;
    DealCards();
}

void UIIngameScreen::SetUpWave() {
    fightButtonShown = true;
    DealCards();
}

void UIIngameScreen::StartBattle() {
    fightButtonShown = false;
    levelController->StartBattle();
}

void UIIngameScreen::OnWin() { winShown = true; }

void UIIngameScreen::DealCards() { ++dealCount; }

void UIIngameScreen::FightButtonRect(glm::vec2 screenSize, glm::vec2& min, glm::vec2& max) {
    float unit = LayoutUnit(screenSize);
    glm::vec2 half(110 * unit, 38 * unit);
    glm::vec2 centre(screenSize.x / 2, 90 * unit);
    min = centre - half;
    max = centre + half;
}

void UIIngameScreen::Update() {
    if (!fightButtonShown || !levelController) return;
    glm::vec2 min, max;
    FightButtonRect(glm::vec2(engine::Runtime::Current().ScreenSize()), min, max);
    if (PressedInside(min, max)) StartBattle();
}

void UIIngameScreen::UpdateGoldText(int, int next, bool) { goldText = std::to_string(next); }

void UIIngameScreen::UpdateWaveText(int wave, int maxWave) {
    waveText = "Wave " + std::to_string(wave) + "/" + std::to_string(maxWave);
}

void UIIngameScreen::UpdateEnemyCount(int amount) { enemyCountText = std::to_string(amount); }

void UIIngameScreen::UpdateExpFill(float fillAmount) { expFill = fillAmount; }

void UIIngameScreen::Draw(engine::DrawContext& context) {
    engine::DrawList& list = context.list;
    glm::vec2 screen(context.screenSize);
    float unit = LayoutUnit(screen);
    float margin = 16 * unit;
    float height = 56 * unit;
    float top = screen.y - margin;
    float fontSize = 26 * unit;

    // Gold, left.
    glm::vec2 goldMin(margin, top - height), goldMax(margin + 150 * unit, top);
    list.FilledRect(goldMin, goldMax, kPanel, kHudLayer);
    list.OutlinedRect(goldMin, goldMax, kPanelEdge, 2 * unit, kHudLayer);
    glm::vec2 coin(goldMin.x + height / 2, goldMin.y + height / 2);
    list.Circle(coin, height * 0.3f, kGold, true, kHudLayer);
    list.Circle(coin + glm::vec2(-height * 0.08f, height * 0.08f), height * 0.1f, kGoldShine, true, kHudLayer);
    list.Text(goldText, {coin.x + height * 0.5f, top - (height - fontSize) / 2}, fontSize, kText,
              engine::TextAlign::Left, kHudLayer);

    // Wave, centre.
    glm::vec2 waveMin(screen.x / 2 - 90 * unit, top - height), waveMax(screen.x / 2 + 90 * unit, top);
    list.FilledRect(waveMin, waveMax, kPanel, kHudLayer);
    list.OutlinedRect(waveMin, waveMax, kPanelEdge, 2 * unit, kHudLayer);
    list.Text(waveText, {screen.x / 2, top - (height - fontSize) / 2}, fontSize, kText, engine::TextAlign::Center,
              kHudLayer);

    // Enemies left, right.
    glm::vec2 enemyMin(screen.x - margin - 110 * unit, top - height), enemyMax(screen.x - margin, top);
    list.FilledRect(enemyMin, enemyMax, kPanel, kHudLayer);
    list.OutlinedRect(enemyMin, enemyMax, kPanelEdge, 2 * unit, kHudLayer);
    glm::vec2 skull(enemyMin.x + height / 2, enemyMin.y + height / 2);
    list.Circle(skull, height * 0.26f, kEnemy, true, kHudLayer);
    list.Text(enemyCountText, {skull.x + height * 0.45f, top - (height - fontSize) / 2}, fontSize, kText,
              engine::TextAlign::Left, kHudLayer);

    // Experience, under the row.
    float barTop = top - height - 10 * unit;
    glm::vec2 expMin(margin, barTop - 12 * unit), expMax(screen.x - margin, barTop);
    list.FilledRect(expMin, expMax, kExpBack, kHudLayer);
    float fill = std::clamp(expFill, 0.0f, 1.0f);
    if (fill > 0)
        list.FilledRect(expMin, {expMin.x + (expMax.x - expMin.x) * fill, expMax.y}, kExpFill, kHudLayer);
    list.OutlinedRect(expMin, expMax, kPanelEdge, 2 * unit, kHudLayer);

    if (fightButtonShown) DrawFightButton(list, screen, unit);
    if (winShown)
        list.Text("VICTORY", {screen.x / 2, screen.y * 0.62f}, 64 * unit, kVictory, engine::TextAlign::Center,
                  kHudLayer);
}

void UIIngameScreen::DrawFightButton(engine::DrawList& list, glm::vec2 screen, float unit) const {
    glm::vec2 min, max;
    FightButtonRect(screen, min, max);
    float radius = (max.y - min.y) / 2;
    glm::vec2 edge(3 * unit);
    DrawRoundedRect(list, min - edge, max + edge, radius + edge.x, kFightEdge, kHudLayer);
    DrawRoundedRect(list, min, max, radius, kFight, kHudLayer);
    glm::vec2 shineMin(min.x + radius * 0.6f, (min.y + max.y) / 2 + 4 * unit);
    DrawRoundedRect(list, shineMin, {max.x - radius * 0.6f, max.y - 6 * unit}, 12 * unit, kFightShine, kHudLayer);
    float fontSize = 34 * unit;
    list.Text("FIGHT", {screen.x / 2, (min.y + max.y) / 2 + fontSize * 0.6f}, fontSize, kText,
              engine::TextAlign::Center, kHudLayer);
}
