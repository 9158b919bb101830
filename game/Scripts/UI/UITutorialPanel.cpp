/*
 * Leads the player to one button through a coroutine that waits, shows the overlay, closes the
 * ring and only then accepts the press. Release then takes the overlay down and calls back. The
 * panel keeps a single canvas and a single press token, so one lift has to end before the next
 * begins.
 */
#include "Scripts/UI/UITutorialPanel.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

void UITutorialPanel::TutorialClick(engine::Button& button, float delay, std::function<void()> callback) {
    StartCoroutine(Lift(&button, delay, std::move(callback)));
}

engine::Routine UITutorialPanel::Lift(engine::Handle<engine::Button> button, float delay, std::function<void()> callback) {
    // Blocked from the start, so a press during the waits or the ring's closing does not count.
    // With a delay of 0.4 s the button opens after about 0.1 + 0.4 + 0.5 = 1 s.
    button->interactable = false;
    liftedCanvas_ = button->gameObject().AddComponent<engine::Canvas>();
    if (imgFocus) {
        imgFocus->SetPixelsPerUnitMultiplier(1);
        imgFocus->SetEnabled(false);
    }
    if (hand) hand->gameObject().SetActive(false);
    co_await engine::WaitForSeconds{kOverlayDelay};

    if (holder) holder->SetActive(true);
    co_await engine::WaitForSeconds{delay};
    // The button may be destroyed while the coroutine sleeps, so its handle is tested again after
    // the waits, before it is used.
    if (!button) {
        TakeDown();
        co_return;
    }

    auto* buttonRect = button->gameObject().GetComponent<engine::RectTransform>();
    glm::vec3 at = button->transform().position();
    if (hand) {
        if (buttonRect) hand->SetAnchors(buttonRect->anchorMin(), buttonRect->anchorMax());
        hand->transform().SetPosition(at);
        hand->gameObject().SetActive(true);
    }
    if (imgFocus) {
        imgFocus->SetEnabled(true);
        imgFocus->transform().SetPosition(at);
    }
    if (liftedCanvas_) {
        liftedCanvas_->overrideSorting = true;
        liftedCanvas_->sortingOrder = kLiftedSortingOrder;
    }

    // The ring's border thickens as its multiplier falls from 1 toward 0.
    for (float timer = kFocusSeconds; timer > 0;) {
        timer -= engine::Time::DeltaTime();
        // Doubling maps the half second onto the multiplier's range: 0.25 s left gives 0.5.
        if (imgFocus) imgFocus->SetPixelsPerUnitMultiplier(timer * 2);
        co_await engine::NextFrame{};
    }
    if (!button) {
        TakeDown();
        co_return;
    }
    button->interactable = true;
    engine::Button& pressed = *button;
    pressToken_ = pressed.onClick.Add([this, &pressed, callback] { Release(pressed, callback); });
}

void UITutorialPanel::TakeDown() {
    // Without its own canvas the button is drawn with its surroundings again.
    if (liftedCanvas_) engine::Destroy(liftedCanvas_.Get());
    if (holder) holder->SetActive(false);
}

// The callback comes by value: removing the listener may destroy the closure that held it, and
// this copy is still there to call.
void UITutorialPanel::Release(engine::Button& button, std::function<void()> callback) {
    TakeDown();
    button.onClick.Remove(pressToken_);
    if (callback) callback();
}
