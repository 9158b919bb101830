/*
 * Spawns pooled text labels under the spawner and moves them itself from one list of records. Show
 * takes a label from the pool, writes its look and appends a record with its start, end and alpha.
 * Animate, called by the tween manager once Awake has registered the spawner, ages the records and
 * hands their progress to Place. A finished label goes back to the pool, and the list is compacted
 * in the same pass.
 */
#include "engine/render/FloatingText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

void FloatingTextSpawner::Awake() {
    template_ = std::make_unique<Template>("FloatingText", [](GameObject& root) { root.AddComponent<TextRenderer>(); });
    pool_ = std::make_unique<Pool>("FloatingText", gameObject());
    pool_->AddTemplate(*template_);
    pool_->LimitOut(*template_, maxShown);
    tweens_ = &Runtime::Current().tweens();
    tweens_->AddAnimator(*this);
}

void FloatingTextSpawner::OnDestroy() {
    // Keeps the tween manager from stepping a destroyed spawner; tweens_ is still null if Awake
    // never ran.
    if (tweens_) tweens_->RemoveAnimator(*this);
    tweens_ = nullptr;
}

TextRenderer* FloatingTextSpawner::Show(std::string text, const Transform& target, bool isCritical,
                                        const FloatingTextStyle& style) {
    return Show(std::move(text), target.position(), isCritical, style);
}

TextRenderer* FloatingTextSpawner::Show(std::string text, glm::vec3 position, bool isCritical,
                                        const FloatingTextStyle& style) {
    if (!IsAlive()) return nullptr;
    glm::vec3 start = position + style.offset;
    // Spawning past the budget ends the oldest text; its record stays in rising_ with an empty
    // label until the next Animate.
    GameObject* object = pool_->Spawn(*template_, start, glm::quat(1, 0, 0, 0), &gameObject());
    auto* label = object->GetComponent<TextRenderer>();
    label->text = std::move(text);
    label->fontSize = style.fontSize * (isCritical ? style.criticalScale : 1.0f);
    // A pooled label may still carry the alpha its last fade left, so the colour is written
    // afresh.
    label->color = isCritical ? style.criticalColor : style.color;
    label->outlineColor = style.outlineColor;
    label->outlineWidth = style.outlineWidth;
    label->shadowColor = style.shadowColor;
    label->sortingLayer = sortingLayer;
    label->sortingOrder = sortingOrder;

    Transform& placement = object->transform();
    placement.SetLocalScale(glm::vec3(style.pop));
    // The pop, the rise and the fade are worked out in the spawner's own space.
    glm::vec3 low = placement.localPosition();
    glm::vec3 high = transform().InverseTransformPoint(start + glm::vec3(0, style.rise, 0));
    // The starting alpha is kept in the record because Place overwrites the label's own; scaling
    // that one again each frame would compound the fade.
    rising_.push_back({Handle<TextRenderer>(label), style, low, high, label->color.a});
    return label;
}

void FloatingTextSpawner::Place(Rising& text, float progress) {
    const FloatingTextStyle& style = text.style;
    TextRenderer& label = *text.label;
    Transform& placement = label.transform();
    float age = progress * style.duration;
    float popped = style.popDuration > 0 ? std::min(age / style.popDuration, 1.0f) : 1.0f;
    glm::vec3 scale(style.pop + (1 - style.pop) * Evaluate(Ease::OutBack, popped));
    if (placement.localScale() != scale) placement.SetLocalScale(scale);  // settled: left alone
    float fade = style.duration - style.fadeAfter;
    if (age >= style.fadeAfter) {
        // With the default style, progress 0.75 gives age 0.675, which is 0.225 into a fade of
        // 0.45, so faded is 0.5. When fadeAfter equals duration there is no time to fade, and
        // faded goes straight to 1 instead of dividing by zero.
        float faded = fade > 0 ? std::min((age - style.fadeAfter) / fade, 1.0f) : 1.0f;
        label.color.a = text.alpha * (1 - Evaluate(kDefaultEase, faded));
    }
    placement.SetLocalPosition(text.low + (text.high - text.low) * Evaluate(Ease::OutCubic, progress));
}

// Ends the texts whose rise is over, in the order they were shown; drops those that ended early.
void FloatingTextSpawner::Animate(float scaledDt, float) {
    size_t kept = 0;
    for (Rising& text : rising_) {
        if (!text.label) continue;
        text.elapsed += scaledDt;
        // A duration of zero or less ends the text at its first step.
        float progress = text.style.duration > 0 ? text.elapsed / text.style.duration : 1.0f;
        if (progress >= 1) {
            Place(text, 1);
            pool_->Despawn(&text.label->gameObject());
            continue;
        }
        Place(text, progress);
        // Survivors slide down over the gaps and keep their order: with the first of three gone,
        // entry 1 moves to slot 0 and entry 2 to slot 1. Before the first gap an entry would be
        // moved onto itself, so it is left alone.
        if (&rising_[kept] != &text) rising_[kept] = std::move(text);
        ++kept;
    }
    rising_.resize(kept);
}

int FloatingTextSpawner::ShownCount() const {
    // Active children are counted rather than rising_, which can still hold texts that ended
    // early.
    int count = 0;
    for (const Transform* child : transform().children())
        if (child->gameObject().activeSelf()) ++count;
    return count;
}

}  // namespace engine
