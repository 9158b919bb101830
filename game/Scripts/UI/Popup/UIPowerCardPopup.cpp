/*
 * Deals the popup's cards and runs its hold-to-peek fade. Initialize shuffles the available cards
 * and makes an item for each one shown; a chosen card's callback hides the popup. Separately, the
 * press area's events set isHolding and start a fade. Each new fade stops the one before it, so
 * two coroutines never pull the alpha in different directions.
 */
#include "Scripts/UI/Popup/UIPowerCardPopup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

void UIPowerCardPopup::Initialize() {
    IsClick = false;
    std::vector<PowerCardInfo> cards = GameManager::Instance()->GetAvailablePowerCards();
    engine::Random& random = engine::Runtime::Current().random();
    int count = static_cast<int>(cards.size());
    // Position i swaps with one drawn from i onwards, so no entry is dealt twice.
    for (int i = 0; i < count; ++i) std::swap(cards[i], cards[random.Range(i, count)]);

    int shown = std::min(count, kMaxCards);
    // With three cards and a spacing of 300 the middle is 1 and the heights are 300, 0 and -300;
    // two cards stand at 150 and -150.
    float middle = static_cast<float>(shown - 1) / 2;
    engine::Handle<UIPowerCardPopup> self(this);
    for (int i = 0; i < shown; ++i) {
        engine::GameObject* object = engine::Instantiate(*cardTemplate, &contentTransform->gameObject());
        object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, (middle - i) * cardSpacing});
        object->GetComponent<UIPowerCardItem>()->Initialize(this, cards[i], [self] {
            if (self) self->Hide();
        });
    }
}

void UIPowerCardPopup::Start() {
    SetupEventTrigger();
    canvasGroup->alpha = 1;
}

void UIPowerCardPopup::SetupEventTrigger() {
    if (!eventTrigger) return;
    eventTrigger->Clear();
    eventTrigger->Add(engine::EventTriggerType::PointerDown, [this](engine::PointerEventData&) { OnPointerDown(); });
    eventTrigger->Add(engine::EventTriggerType::PointerUp, [this](engine::PointerEventData&) { OnPointerUp(); });
    eventTrigger->Add(engine::EventTriggerType::PointerExit, [this](engine::PointerEventData&) { OnPointerUp(); });
}

void UIPowerCardPopup::OnPointerDown() {
    isHolding = true;
    StartFade(0, holdDuration);
}

void UIPowerCardPopup::OnPointerUp() {
    // Release and exit both come here, and an exit may come with no press, so only the first after
    // a press starts the fade-in.
    if (!isHolding) return;
    isHolding = false;
    StartFade(1, fadeDuration);
}

void UIPowerCardPopup::StartFade(float targetAlpha, float duration) {
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeToAlpha(targetAlpha, duration));
}

engine::Routine UIPowerCardPopup::FadeToAlpha(float targetAlpha, float duration) {
    float start = canvasGroup->alpha;
    float elapsed = 0;
    while (elapsed < duration) {
        if (!isHolding && targetAlpha < 1) co_return;
        elapsed += engine::Time::DeltaTime();
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        float s = t * t * (3 - 2 * t);
        canvasGroup->alpha = start + (targetAlpha - start) * s;
        co_await engine::NextFrame{};
    }
    // Lands exactly on the target, also when a duration of zero skips the loop.
    canvasGroup->alpha = targetAlpha;
}
