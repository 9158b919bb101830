#include "Scripts/UI/Screen/UIIngameScreen.h"

#include <algorithm>

#include "Scripts/Manager/LevelController.h"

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

}  // namespace

void UIIngameScreen::Setup(LevelController* controller) { levelController = controller; }

void UIIngameScreen::UpdateGoldText(int, int next, bool) { goldText = std::to_string(next); }

void UIIngameScreen::UpdateWaveText(int wave, int maxWave) {
    waveText = "Wave " + std::to_string(wave) + "/" + std::to_string(maxWave);
}

void UIIngameScreen::UpdateEnemyCount(int amount) { enemyCountText = std::to_string(amount); }

void UIIngameScreen::UpdateExpFill(float fillAmount) { expFill = fillAmount; }

void UIIngameScreen::Draw(engine::DrawContext& context) {
    engine::DrawList& list = context.list;
    glm::vec2 screen(context.screenSize);
    float unit = std::min(screen.x / 540.0f, screen.y / 960.0f);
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
}
