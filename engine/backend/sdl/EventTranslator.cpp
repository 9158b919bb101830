/*
 * Feed offers each event to TranslatePointer first, and only what makes no pointer event is looked
 * at as a quit, key or text event. The fingers down and the mouse button's state are remembered
 * between events and decide pointer ids, so events must be fed in the order they arrive.
 */
#include "engine/backend/sdl/EventTranslator.h"

#include <algorithm>

#include "engine/backend/sdl/ScreenFlip.h"

namespace engine::sdl {

glm::vec2 PointerSpace::FromWindow(float x, float y) const {
    // Without a known window size positions are taken as pixels already, which also avoids
    // dividing by zero. An 800x600 window with 1600x1200 pixels turns (100, 100) into (200, 200),
    // then y into 1000.
    bool known = windowSize.x > 0 && windowSize.y > 0;
    glm::vec2 scale = known ? glm::vec2(pixelSize) / glm::vec2(windowSize) : glm::vec2(1);
    return FlipY(glm::vec2(x, y) * scale, static_cast<float>(pixelSize.y));
}

glm::vec2 PointerSpace::FromNormalized(float x, float y) const {
    return FlipY(glm::vec2(x, y) * glm::vec2(pixelSize), static_cast<float>(pixelSize.y));
}

bool EventTranslator::FingerHoldsPrimary() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const auto& entry) { return entry.second == 0; });
}

int EventTranslator::ClaimPointer(SDL_FingerID finger) {
    // Id 0 is given only when nothing is down. If finger 0 lifts while finger 1 stays, the next
    // finger gets 2, not 0.
    int id = fingers_.empty() && !mouseDown_ ? 0 : 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& entry) { return entry.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

std::optional<PointerEvent> EventTranslator::TranslatePointer(const SDL_Event& event, const PointerSpace& space) {
    using Type = PointerEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Fingers arrive as finger events too; their copies as mouse events would double them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (FingerHoldsPrimary()) break;
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            return PointerEvent{mouseDown_ ? Type::Down : Type::Up, 0,
                                space.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || FingerHoldsPrimary()) break;
            return PointerEvent{Type::Move, 0,
                                space.FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))};
        case SDL_FINGERDOWN:
            // A second down for a finger already held is dropped, so the finger keeps its id.
            if (fingers_.contains(event.tfinger.fingerId)) break;
            return PointerEvent{Type::Down, ClaimPointer(event.tfinger.fingerId),
                                space.FromNormalized(event.tfinger.x, event.tfinger.y)};
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingers_.find(event.tfinger.fingerId);
            // A finger whose down was not seen has no id, so its events make no pointer event.
            if (it == fingers_.end()) break;
            bool up = event.type == SDL_FINGERUP;
            PointerEvent pointer{up ? Type::Up : Type::Move, it->second,
                                 space.FromNormalized(event.tfinger.x, event.tfinger.y)};
            // Erased only after its id is copied into the event, as erasing ends the iterator; the
            // id is then free again.
            if (up) fingers_.erase(it);
            return pointer;
        }
        default: break;
    }
    return std::nullopt;
}

bool EventTranslator::Feed(const SDL_Event& event, const PointerSpace& space, Input& input) {
    if (std::optional<PointerEvent> pointer = TranslatePointer(event, space)) {
        input.Apply(*pointer);
        return true;
    }
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
            input.SetKey(SDL_GetKeyName(event.key.keysym.sym), true);
            // SDL repeats key-down events while a key is held, so this runs for the repeats too.
            input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP: input.SetKey(SDL_GetKeyName(event.key.keysym.sym), false); break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        default: break;
    }
    return true;
}

}  // namespace engine::sdl
