/*
 * Independent helpers for scenes and interface: random generators, a pointer test, layers, a turn
 * towards a target, scrolling to an item and the screen's proportions. They need no order of
 * calls, and mouse position and screen size are read from the current runtime on each call.
 */
#include "Scripts/Common/StaticFunction.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

namespace {

std::string EulerText(glm::vec3 euler) {
    std::ostringstream text;
    text << "(" << euler.x << ", " << euler.y << ", " << euler.z << ")";
    return text.str();
}

// The shortest turn from one horizontal direction to another; none when either is too short to point.
glm::quat HorizontalTurn(glm::vec3 from, glm::vec3 to) {
    from.y = 0;
    to.y = 0;
    // Tested before normalizing, which would divide by zero for a direction such as (0, 1, 0) once
    // its y is dropped.
    if (glm::length(from) <= 0.00001f || glm::length(to) <= 0.00001f) return glm::quat{1, 0, 0, 0};
    return glm::quat(glm::normalize(from), glm::normalize(to));
}

}  // namespace

std::mt19937 StaticFunction::FreshGenerator() {
    // The device is created once and kept; each call draws a new seed from it, and the caller owns
    // the generator it gets.
    static std::random_device device;
    return std::mt19937{device()};
}

bool StaticFunction::IsPointerOverUIObject() {
    return engine::EventSystem::IsPointerOverUI(engine::Runtime::Current().input().MousePosition());
}

void StaticFunction::ChangeLayerRecursive(engine::Transform& targetTransform, int newLayer) {
    // The object itself is changed first, then each child with everything below it.
    targetTransform.gameObject().SetLayer(newLayer);
    for (engine::Transform* child : targetTransform.children()) ChangeLayerRecursive(*child, newLayer);
}

// Returns the rotation the parent needs for the child to face the target horizontally; nothing is
// rotated here. If the child faces +z and the target lies towards +x, the turn is 90 degrees about
// y, and a parent at 30 degrees gets 120.
glm::quat StaticFunction::RotateParentToTarget(const engine::Transform& parent, const engine::Transform& child,
                                               const engine::Transform& target) {
    glm::vec3 toTarget = target.position() - child.position();
    // A target at the child's own position gives a zero direction, which HorizontalTurn answers
    // with no turn, so the parent's rotation comes back.
    glm::vec3 direction = glm::length(toTarget) > 0.00001f ? glm::normalize(toTarget) : glm::vec3{0};
    glm::quat turn = HorizontalTurn(child.forward(), direction);
    // The angles come back in [0, 360) already.
    glm::vec3 euler = engine::Transform::QuatToEuler(turn * parent.rotation());
    glm::quat result = engine::Transform::EulerToQuat(euler);
    // The text is put together inside the lambda, so it is formatted only if Log calls it.
    DebugSystem::Log([&] { return "Required Rotation: " + EulerText(engine::Transform::QuatToEuler(turn)); });
    DebugSystem::Log([&] { return "Target Rotation Needed: " + EulerText(engine::Transform::QuatToEuler(result)); });
    return result;
}

void StaticFunction::ScrollToIndex(const engine::RectTransform& targetItem, engine::ScrollRect& scrollRect,
                                   float timeDelay, std::function<void()> onComplete) {
    engine::RectTransform* viewport = scrollRect.viewport.Get();
    if (viewport == nullptr) viewport = scrollRect.gameObject().GetComponent<engine::RectTransform>();
    engine::RectTransform* content = scrollRect.content.Get();
    // This path returns without calling onComplete.
    if (content == nullptr || viewport == nullptr) return;  // nothing to scroll
    float x = targetItem.anchoredPosition().x - viewport->rect().width / 2;
    // Centres the item without leaving the range from 0 to the content's sizeDelta.x. With a
    // viewport 400 wide and a sizeDelta.x of 1000, an item at 900 gives 700 and one at 100 gives
    // 0. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    x = std::clamp(x, 0.0f, std::max(0.0f, content->sizeDelta().x));
    // The content moves left to show what lies further right, hence the sign.
    float target = -x;
    if (timeDelay > 0.01f) {
        auto tween = engine::UiTweens::AnchorPosX(*content, target, timeDelay);
        if (onComplete) tween.OnComplete(std::move(onComplete));
        return;
    }
    // Without a tween the jump happens at once, and onComplete runs before this method returns.
    content->SetAnchoredPosition({target, content->anchoredPosition().y});
    if (onComplete) onComplete();
}

float StaticFunction::DistanceRatioScreen() {
    glm::ivec2 screen = engine::Runtime::Current().ScreenSize();
    if (screen.x <= 0) return 0;  // no width yet, e.g. a minimised window
    // Height over width, less 16 / 9: a 1080 x 1920 screen gives about 0 and 1080 x 2400 about
    // 0.44. The casts avoid integer division.
    return static_cast<float>(screen.y) / static_cast<float>(screen.x) - 1.7777778f;
}
