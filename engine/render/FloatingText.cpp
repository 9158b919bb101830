#include "engine/render/FloatingText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace engine {

void FloatingTextSpawner::Awake() {
    template_ = std::make_unique<Template>("FloatingText", [](GameObject& root) { root.AddComponent<TextRenderer>(); });
    pool_ = std::make_unique<Pool>("FloatingText", gameObject());
    pool_->AddTemplate(*template_);
    pool_->LimitOut(*template_, maxShown);
}

TextRenderer* FloatingTextSpawner::Show(std::string text, const Transform& target, bool isCritical,
                                        const FloatingTextStyle& style) {
    return Show(std::move(text), target.position(), isCritical, style);
}

TextRenderer* FloatingTextSpawner::Show(std::string text, glm::vec3 position, bool isCritical,
                                        const FloatingTextStyle& style) {
    if (!IsAlive()) return nullptr;
    glm::vec3 start = position + style.offset;
    GameObject* object = pool_->Spawn(*template_, start, glm::quat(1, 0, 0, 0), &gameObject());
    auto* label = object->GetComponent<TextRenderer>();
    label->text = std::move(text);
    label->fontSize = style.fontSize * (isCritical ? style.criticalScale : 1.0f);
    label->color = isCritical ? style.criticalColor : style.color;
    label->outlineColor = style.outlineColor;
    label->outlineWidth = style.outlineWidth;
    label->shadowColor = style.shadowColor;
    label->sortingLayer = sortingLayer;
    label->sortingOrder = sortingOrder;

    Transform& placement = object->transform();
    placement.SetLocalScale(glm::vec3(style.pop));
    // One step a frame for the pop, the rise and the fade, in the spawner's own space.
    glm::vec3 low = placement.localPosition();
    glm::vec3 high = transform().InverseTransformPoint(start + glm::vec3(0, style.rise, 0));
    float alpha = label->color.a;
    Handle<GameObject> shown(object);
    Tweens::To([] { return 0.0f; },
               [&placement, label, style, low, high, alpha](float progress) {
                   float age = progress * style.duration;
                   float popped = style.popDuration > 0 ? std::min(age / style.popDuration, 1.0f) : 1.0f;
                   glm::vec3 scale(style.pop + (1 - style.pop) * Evaluate(Ease::OutBack, popped));
                   if (placement.localScale() != scale) placement.SetLocalScale(scale);  // settled: left alone
                   float fade = style.duration - style.fadeAfter;
                   if (age >= style.fadeAfter) {
                       float faded = fade > 0 ? std::min((age - style.fadeAfter) / fade, 1.0f) : 1.0f;
                       label->color.a = alpha * (1 - Evaluate(kDefaultEase, faded));
                   }
                   placement.SetLocalPosition(low + (high - low) * Evaluate(Ease::OutCubic, progress));
               },
               1.0f, style.duration)
        .SetEase(Ease::Linear)
        .SetLink(label)
        .SetLink(this)
        .OnComplete([this, shown] {
            if (shown) pool_->Despawn(shown.Get());
        });
    return label;
}

int FloatingTextSpawner::ShownCount() const {
    int count = 0;
    for (const Transform* child : transform().children())
        if (child->gameObject().activeSelf()) ++count;
    return count;
}

}  // namespace engine
