/*
 * Drives the in-game screen through a level's cycle of preparation and battle. Initialize wires
 * the buttons and the experience event, Setup readies the screen for a level, and after that
 * SetUpWave and StartBattle bring the preparation controls and the card row in and out. Hands come
 * from the level controller and go to the card panel. The remaining methods spend gold or update
 * labels and bars, mostly doing nothing when their control is absent.
 */
#include "Scripts/UI/Screen/UIIngameScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {

// Selling, the trash can and the refresh button come with the second level.
bool PastFirstLevel() { return DataManager::Level() > 1; }

template <class T>
void Show(const engine::Handle<T>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

}  // namespace

// Meant to run once per screen, since each call adds the button listeners again.
void UIIngameScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    if (cardPanel) cardPanel->Initialize(this);
    if (fightButton) fightButton->onClick.Add([this] { StartBattle(); });
    if (refreshButton) refreshButton->onClick.Add([this] { RefreshCard(false); });
    if (pauseButton) pauseButton->onClick.Add([this] { PauseGame(); });
    if (powerButton) powerButton->onClick.Add([this] { PowerUp(); });
    // The event belongs to the EnemyTracker class and not to this screen, so the connection is
    // kept and OnScreenDestroyed drops it; otherwise the callback would go on using a destroyed
    // screen.
    expBarConnection_ = EnemyTracker::UpExpBarAction.Connect([this](float fill) { UpdateExpFill(fill); });
}

void UIIngameScreen::Setup(LevelController* controller) {
    levelController = controller;
    // A kept screen may come back from the last level's battle: every level starts prepared.
    ShowPreparationControls(true);
    if (cardPanel && cardPanel->rectTransform) {
        // A slide still running would pull the row away from the position set here, so it is
        // killed first.
        engine::Tweens::Kill(cardPanel->rectTransform.Get());
        glm::vec2 at = cardPanel->rectTransform->anchoredPosition();
        cardPanel->rectTransform->SetAnchoredPosition({at.x, kCardRowUpY});
    }
    SetCard(controller->GetItems());
    Show(refreshButton, PastFirstLevel());
    // PowerUp hides this button after a purchase, and showing it here offers the boost again in
    // each new level.
    Show(powerButton, true);
}

void UIIngameScreen::SetUpWave() {
    ShowPreparationControls(true);
    SlideCardRow(kCardRowUpY, kSlideUpSeconds);
    if (levelController) SetCard(levelController->GetItems());
}

void UIIngameScreen::StartBattle() {
    SlideCardRow(kCardRowDownY, kSlideDownSeconds);
    ShowPreparationControls(false);
    if (levelController) levelController->StartBattle();
}

void UIIngameScreen::ShowPreparationControls(bool shown) {
    Show(fightButton, shown);
    Show(trashCan, shown && PastFirstLevel());
}

void UIIngameScreen::SlideCardRow(float y, float seconds) {
    if (!cardPanel || !cardPanel->rectTransform) return;
    engine::RectTransform& row = *cardPanel->rectTransform;
    // The row itself is the tag, so this and the kill in Setup find the slide whichever method
    // started it.
    engine::Tweens::Kill(&row);  // a slide the other way stops where it is
    engine::UiTweens::AnchorPosY(row, y, seconds).SetEase(engine::Ease::OutQuad).SetTag(&row);
}

// The refresh button passes false and pays; the card panel passes true when its row is sold out
// and gets the new hand free.
void UIIngameScreen::RefreshCard(bool isAuto) {
    // The cards are seen and bought only between waves, and the next preparation deals anew.
    if (!levelController || LevelController::levelState() != ELevelState::Prepare) return;
    if (!isAuto) {
        if (levelController->gold() < kRefreshPrice) return;
        levelController->AddGold(-kRefreshPrice);
    }
    SetCard(levelController->GetItems());
}

void UIIngameScreen::PowerUp() {
    // Gold equal to the price is enough. The button is hidden after the purchase, which limits the
    // boost to one per showing of the button.
    if (!levelController || levelController->gold() < kPowerUpPrice) return;
    levelController->AddGold(-kPowerUpPrice);
    levelController->AddSpeedTower(kPowerUpSpeed);
    Show(powerButton, false);
}

void UIIngameScreen::PauseGame() { GameManager::Instance()->ShowPausePopup(); }

void UIIngameScreen::SetSellPriceText(bool status, int price) {
    if (trashCan) trashCan->SetText(status && PastFirstLevel(), std::to_string(price));
}

bool UIIngameScreen::IsMouseOnTrash(glm::vec2 mousePos) const {
    if (!PastFirstLevel() || !trashCan || !trashCan->rectTransform) return false;
    // The can is hidden during battle but keeps its rectangle, so a drop there must not count as a
    // sale.
    if (!trashCan->gameObject().activeInHierarchy()) return false;
    if (!trashCan->rectTransform->ContainsScreenPoint(mousePos)) return false;
    engine::Log::Info("Mouse is inside rect!");
    return true;
}

void UIIngameScreen::UpdateGoldText(int current, int next, bool isAnimate) {
    if (!goldText) return;
    if (!isAnimate) {
        goldText->SetText(std::to_string(next));
        return;
    }
    // An earlier count still running goes on; the later one, updated after it, has the last word.
    engine::Text* label = goldText.Get();
    // Counts from the caller's current value, not from what the label shows. The setter holds a
    // plain pointer to the label, so the tween is linked to it and ends with it.
    engine::Tweens::To([current] { return current; }, [label](int shown) { label->SetText(std::to_string(shown)); },
                       next, kGoldCountSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetTag(this)
        .SetLink(label);
}

void UIIngameScreen::UpdateExpFill(float fillAmount) {
    if (!expFillImage) return;
    expTween.Kill();  // stops where it is; the new fill starts from there
    float distance = std::abs(fillAmount - expFillImage->fillAmount());
    // The time grows with the distance: half a bar takes half of kExpSecondsPerBar, unless the
    // limits shorten or lengthen it.
    float seconds = std::clamp(distance * kExpSecondsPerBar, kExpMinSeconds, kExpMaxSeconds);
    // Runs in real time, so the bar keeps filling while game time is slowed or stopped.
    expTween = engine::UiTweens::Fill(*expFillImage, fillAmount, seconds).SetEase(engine::Ease::OutQuad).SetRealTime();
}

void UIIngameScreen::UpdateEnemyCount(int amount) {
    if (enemyCountText) enemyCountText->SetText(std::to_string(amount));
}

void UIIngameScreen::UpdateWaveText(int wave, int maxWave) {
    if (waveText) waveText->SetText("Wave " + std::to_string(wave) + "/" + std::to_string(maxWave));
}

void UIIngameScreen::OnWin() {
    if (fxWin) fxWin->Play();
}

void UIIngameScreen::SetCard(const std::vector<const ItemIngameSO*>& items) {
    if (cardPanel) cardPanel->SetItem(items);
}

void UIIngameScreen::Deactive() {
    // Stops the gold counts, which carry this tag; the row's slide is tagged with the row, and
    // Setup ends it.
    engine::Tweens::Kill(this);
    ScreenUI::Deactive();
}

void UIIngameScreen::OnScreenDestroyed() { expBarConnection_.Disconnect(); }
