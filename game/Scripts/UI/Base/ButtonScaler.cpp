/*
 * Scales the target down on press and back to 1 on release, whatever scale the layout gave it.
 */
#include "Scripts/UI/Base/ButtonScaler.h"

#include "engine/tween/Tweens.h"

void ButtonScaler::OnPointerDown(engine::PointerEventData&) {
    if (!target) target = &gameObject();
    engine::Tweens::Scale(target->transform(), scale, kSeconds);
}

void ButtonScaler::OnPointerUp(engine::PointerEventData&) {
    if (!target) target = &gameObject();
    engine::Tweens::Scale(target->transform(), glm::vec3(1), kSeconds);
}
