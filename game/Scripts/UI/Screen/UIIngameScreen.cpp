#include "Scripts/UI/Screen/UIIngameScreen.h"

#include <algorithm>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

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
const engine::Color kTrash = engine::Color::Rgb(0xE85D5D);
const engine::Color kTrashEdge = engine::Color::Rgb(0xA83A3A);
const engine::Color kFight = engine::Color::Rgb(0xE8513A);
const engine::Color kVictory = engine::Color::Rgb(0xFFC93C);

// The trash can stands at the lower right, above where the card row runs; layout units of the
// 1080 x 1920 reference.
constexpr glm::vec2 kTrashSize{200, 200};
constexpr glm::vec2 kTrashPosition{-40, 480};
constexpr glm::vec2 kPriceSize{150, 70};
// The fight button sits at the bottom of the screen, in the middle.
constexpr glm::vec2 kFightSize{460, 150};
constexpr glm::vec2 kFightPosition{0, 90};

engine::GameObject& MakeBox(engine::GameObject& parent, const char* name, glm::vec2 size) {
    engine::GameObject* object = parent.scene().CreateGameObject(name, &parent);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return *object;
}

UITrashCan& BuildTrashCan(engine::GameObject& canvas) {
    engine::GameObject& can = MakeBox(canvas, "TrashCan", kTrashSize);
    auto& rect = *can.GetComponent<engine::RectTransform>();
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetAnchoredPosition(kTrashPosition);
    auto* face = can.AddComponent<engine::Image>();
    face->SetColor(kTrash);
    face->SetCornerRadius(32);
    engine::widgets::AddPanelShadow(can);
    engine::Text& caption = engine::widgets::MakeLabel(can, "Caption", "SELL", 46, kText);
    caption.rectTransform().StretchToParent();

    engine::GameObject& holder = MakeBox(can, "Price", kPriceSize);
    auto& holderRect = *holder.GetComponent<engine::RectTransform>();
    holderRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    holderRect.SetAnchoredPosition({0, kPriceSize.y / 2 + 12});
    auto* pill = holder.AddComponent<engine::Image>();
    pill->SetColor(kGold);
    pill->SetCornerRadius(kPriceSize.y / 2);
    engine::Text& price = engine::widgets::MakeLabel(holder, "Text", "", 44, kTrashEdge);
    price.rectTransform().StretchToParent();
    holder.SetActive(false);

    return *can.AddComponentWith<UITrashCan>([&](UITrashCan& trash) {
        trash.rectTransform = &rect;
        trash.textHolder = &holder;
        trash.text = &price;
    });
}

engine::Button& BuildFightButton(engine::GameObject& canvas) {
    engine::Button& button = engine::widgets::MakeButton(canvas, "FightButton", "FIGHT", kFight);
    auto& rect = *button.gameObject().GetComponent<engine::RectTransform>();
    rect.SetSizeDelta(kFightSize);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition(kFightPosition);
    return button;
}

bool SellingAllowed() { return DataManager::Level() != 1; }

}  // namespace

void UIIngameScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    // On the view object the interface manager stretches over its screens' holder.
    trashCan = &BuildTrashCan(gameObject());
    fightButton = &BuildFightButton(gameObject());
    fightButton->onClick.Add([this] { StartBattle(); });
}

void UIIngameScreen::SetSellPriceText(bool status, int price) {
    if (trashCan) trashCan->SetText(status && SellingAllowed(), std::to_string(price));
}

bool UIIngameScreen::IsMouseOnTrash(glm::vec2 mousePos) const {
    if (!SellingAllowed() || !trashCan || !trashCan->rectTransform) return false;
    if (!trashCan->rectTransform->ContainsScreenPoint(mousePos)) return false;
    engine::Log::Info("Mouse is inside rect!");
    return true;
}

void UIIngameScreen::Setup(LevelController* controller) {
    levelController = controller;
    // The screen is kept from level to level, and every level starts in preparation.
    ShowPreparation(true);
    winShown = false;
    DealCards();
}

void UIIngameScreen::SetUpWave() {
    ShowPreparation(true);
    DealCards();
}

void UIIngameScreen::StartBattle() {
    ShowPreparation(false);
    levelController->StartBattle();
}

void UIIngameScreen::OnWin() { winShown = true; }

void UIIngameScreen::ShowPreparation(bool shown) {
    if (fightButton) fightButton->gameObject().SetActive(shown);
    if (trashCan) trashCan->gameObject().SetActive(shown && SellingAllowed());
}

void UIIngameScreen::DealCards() { ++dealCount; }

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

    if (winShown)
        list.Text("VICTORY", {screen.x / 2, screen.y * 0.62f}, 64 * unit, kVictory, engine::TextAlign::Center,
                  kHudLayer);
}
