/*
 * Turns pointer, keyboard and chord events into one frame's input state. BeginFrame first drops
 * what lasted a single frame, then replays the scheduled events that are due; whatever is applied
 * later adds to the same frame. Downs and ups have their own lists beside the touches, because a
 * touch holds just one phase and could not show a press and a release from the same frame.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame(int64_t frame) {
    // An ended touch stays listed until the next frame begins, so its release can be read for one
    // frame.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == PointerPhase::Ended; });
    for (auto& touch : touches_) touch.phase = PointerPhase::Stationary;
    downThisFrame_.clear();
    upThisFrame_.clear();
    keyboard_.clear();
    // Runs after the clearing above, which would otherwise wipe these events. Events for a frame
    // already past are still applied, and those sharing a frame keep the order they were scheduled
    // in.
    while (!scheduled_.empty() && scheduled_.begin()->first <= frame) {
        Apply(scheduled_.begin()->second);
        scheduled_.erase(scheduled_.begin());
    }
    while (!scheduledKeyboard_.empty() && scheduledKeyboard_.begin()->first <= frame) {
        keyboard_.push_back(std::move(scheduledKeyboard_.begin()->second));
        scheduledKeyboard_.erase(scheduledKeyboard_.begin());
    }
}

void Input::Schedule(int64_t frame, PointerEvent event) { scheduled_.emplace(frame, event); }
void Input::Schedule(int64_t frame, KeyboardEvent event) { scheduledKeyboard_.emplace(frame, std::move(event)); }

void Input::Apply(const PointerEvent& event) {
    if (event.id == 0) mousePosition_ = event.position;
    Touch* touch = Find(event.id);
    switch (event.type) {
        case PointerEvent::Type::Down:
            if (touch && touch->phase != PointerPhase::Ended) return;  // already down
            // The finger went up earlier in this frame: its record is reused, so touches_ holds
            // one entry per finger.
            if (touch) {
                touch->phase = PointerPhase::Began;
                touch->position = event.position;
            } else {
                touches_.push_back({event.id, event.position, PointerPhase::Began});
            }
            downThisFrame_.push_back(event.id);
            break;
        case PointerEvent::Type::Move:
            if (touch && touch->phase != PointerPhase::Ended) {
                touch->position = event.position;
                // A press that moves within its first frame stays Began, or code looking for new
                // touches by phase would miss it.
                if (touch->phase != PointerPhase::Began) touch->phase = PointerPhase::Moved;
            }
            break;
        case PointerEvent::Type::Up:
            if (!touch || touch->phase == PointerPhase::Ended) return;
            touch->position = event.position;
            touch->phase = PointerPhase::Ended;
            upThisFrame_.push_back(event.id);
            break;
    }
}

bool Input::GetPointerDown(int id) const {
    return std::find(downThisFrame_.begin(), downThisFrame_.end(), id) != downThisFrame_.end();
}

bool Input::GetPointer(int id) const {
    const Touch* touch = Find(id);
    return touch && touch->phase != PointerPhase::Ended;
}

bool Input::GetPointerUp(int id) const {
    return std::find(upThisFrame_.begin(), upThisFrame_.end(), id) != upThisFrame_.end();
}

void Input::SetKey(const std::string& key, bool down) {
    keys_[key] = down;
    FollowChord();
}

bool Input::IsChordHeld() const {
    return (GetKey("Left Ctrl") || GetKey("Right Ctrl")) && (GetKey("Left Shift") || GetKey("Right Shift")) &&
           GetKey("D");
}

void Input::FollowChord() {
    bool held = IsChordHeld();
    // Acts only when the chord changes, since SetKey comes here for every key, repeats included.
    if (held == chordTouchesDown_) return;
    chordTouchesDown_ = held;
    for (int i = 0; i < kChordFingers; ++i) {
        // The fingers get x of -100, -200 and -300, so they stay apart as well as off the screen.
        glm::vec2 offScreen{-100.0f * (i + 1), -100.0f};
        Apply({held ? PointerEvent::Type::Down : PointerEvent::Type::Up, kChordFirstFinger + i, offScreen});
    }
}

bool Input::GetKey(const std::string& key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second;
}

bool Input::GetKeyDown(const std::string& key) const {
    return std::any_of(keyboard_.begin(), keyboard_.end(),
                       [&](const KeyboardEvent& e) { return e.type == KeyboardEvent::Type::Key && e.value == key; });
}

Touch* Input::Find(int id) {
    for (auto& touch : touches_)
        if (touch.fingerId == id) return &touch;
    return nullptr;
}

const Touch* Input::Find(int id) const { return const_cast<Input*>(this)->Find(id); }

}  // namespace engine
