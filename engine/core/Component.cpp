/*
 * Derives a component's active state from its own switch, its life and its object's hierarchy, and
 * runs the hooks only when that state flips.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActive();
}

void Component::RefreshActive() {
    bool now = enabled_ && IsAlive() && owner_->activeInHierarchy();
    if (now == active_) return;
    // Stored before the scene and the hooks are told, so a SetEnabled call inside a hook compares
    // against the new state.
    active_ = now;
    if (isRenderer_) owner_->scene().OnRendererActiveChanged(*this);
    if (now) {
        if (!started_) owner_->scene().startsPending_ = true;
        owner_->scene().OnComponentActive(*this);
        OnEnable();
    } else {
        StopAllCoroutines();
        OnDisable();
    }
}

}  // namespace engine
