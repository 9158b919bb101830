#include "engine/render/FloatingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

void FloatingTextSpawner::Awake() {
    template_ = std::make_unique<Template>("FloatingText", [](GameObject& root) { root.AddComponent<TextRenderer>(); });
    pool_ = std::make_unique<Pool>("FloatingText", gameObject());
    pool_->AddTemplate(*template_);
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
    Tweens::Scale(placement, glm::vec3(1), style.popDuration).SetEase(Ease::OutBack).SetLink(this);
    Tweens::Fade([label] { return label->color; }, [label](Color c) { label->color = c; }, 0,
                 style.duration - style.fadeAfter)
        .SetDelay(style.fadeAfter)
        .SetLink(label)
        .SetLink(this);
    Handle<GameObject> shown(object);
    Tweens::Move(placement, start + glm::vec3(0, style.rise, 0), style.duration)
        .SetEase(Ease::OutCubic)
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
