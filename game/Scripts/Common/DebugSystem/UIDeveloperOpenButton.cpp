/*
 * Keeps a draggable button on the screen and swaps it with the console panel: a tap hides the
 * button and gives the panel a callback that shows it again. Positions are worked out in screen
 * pixels and become layout units only in MoveTo, with Scale as the factor both ways. Start has to
 * run first, because without the rectTransform it looks up, moves do nothing and sizes read as
 * zero.
 */
#include "Scripts/Common/DebugSystem/UIDeveloperOpenButton.h"

#include <algorithm>

#include "Scripts/Common/DebugSystem/UIDeveloperConsolePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kStartHeight = 0.4f;  // of the screen's height
}  // namespace

void UIDeveloperOpenButton::Start() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    glm::vec2 screen = ScreenSize();
    // On a 1000 by 2000 screen, a button 100 pixels wide starts at x 950, y 800.
    MoveTo({screen.x - PixelSize().x / 2, kStartHeight * screen.y});
}

void UIDeveloperOpenButton::SetActive(bool active) { gameObject().SetActive(active); }

glm::vec2 UIDeveloperOpenButton::ScreenPosition() const {
    engine::RectTransform* rect = rectTransform.Get();
    return rect ? rect->anchoredPosition() * Scale() : glm::vec2(0);
}

void UIDeveloperOpenButton::OnDrag(engine::PointerEventData& eventData) {
    isDragging = true;
    glm::vec2 room = ScreenSize() - PixelSize();
    // For that button x stays within 0 to 900. The inner max matters when the button is larger
    // than the screen: std::clamp is undefined if its upper bound is below its lower one.
    MoveTo({std::clamp(eventData.position.x, 0.0f, std::max(room.x, 0.0f)),
            std::clamp(eventData.position.y, 0.0f, std::max(room.y, 0.0f))});
}

void UIDeveloperOpenButton::OnEndDrag(engine::PointerEventData&) { isDragging = false; }

void UIDeveloperOpenButton::OnPointerClick(engine::PointerEventData&) {
    // The flag is cleared only in OnEndDrag, so the click of a release that ends a drag is ignored
    // as long as it arrives before that call.
    if (isDragging) return;
    UIDeveloperConsolePanel* panel = developerConsolePanel.Get();
    if (!panel) return;
    engine::Handle<UIDeveloperOpenButton> self = this;
    panel->Show([self] {
        if (UIDeveloperOpenButton* button = self.Get()) button->SetActive(true);
    });
    SetActive(false);
}

void UIDeveloperOpenButton::MoveTo(glm::vec2 screenPosition) {
    if (engine::RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(screenPosition / Scale());
}

float UIDeveloperOpenButton::Scale() const {
    engine::RectTransform* rect = rectTransform.Get();
    // Also guards the division below; a factor of 1 treats layout units as pixels.
    if (!rect || rect->rect().size().x <= 0) return 1;
    return rect->ScreenRect().size().x / rect->rect().size().x;
}

glm::vec2 UIDeveloperOpenButton::ScreenSize() const { return glm::vec2(engine::Runtime::Current().ScreenSize()); }

glm::vec2 UIDeveloperOpenButton::PixelSize() const {
    engine::RectTransform* rect = rectTransform.Get();
    return rect ? rect->rect().size() * Scale() : glm::vec2(0);
}
