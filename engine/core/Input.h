#pragma once
// Pointer and keyboard input for one frame. Positions are screen pixels, origin bottom left, y up.
// The mouse is pointer 0. A pointer pressed and released within one frame reports both its down
// and its up. Typed text and key presses of the frame are kept in the order they came, for text
// entry.
// On a desktop without a touch screen, holding Ctrl+Shift+D stands in for three fingers held on the
// screen: while the chord is held three more touches are down (fingers kChordFirstFinger and the
// two after it), off the screen, so the gestures that count fingers see them and no control does.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    PointerPhase phase = PointerPhase::Began;
};

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int id = 0;
    glm::vec2 position{0};
};

// Typed text (what a key gives in the keyboard's layout, UTF-8) or a named key press ("Backspace",
// "Return"; auto-repeats of a held key count as presses).
struct KeyboardEvent {
    enum class Type { Text, Key };
    Type type = Type::Text;
    std::string value;
    friend bool operator==(const KeyboardEvent&, const KeyboardEvent&) = default;
};

class Input {
public:
    static constexpr int kChordFirstFinger = 1001;
    static constexpr int kChordFingers = 3;

    // Called once at the start of every frame, before any event of that frame.
    void BeginFrame(int64_t frame);
    void Apply(const PointerEvent& event);
    // Queues an event for the start of the given frame (frames count from 1).
    void Schedule(int64_t frame, PointerEvent event);
    void Schedule(int64_t frame, KeyboardEvent event);
    bool HasScheduled() const { return !scheduled_.empty() || !scheduledKeyboard_.empty(); }

    bool GetPointerDown(int id) const;
    bool GetPointer(int id) const;
    bool GetPointerUp(int id) const;
    bool GetMouseButtonDown(int button) const { return GetPointerDown(button); }
    bool GetMouseButton(int button) const { return GetPointer(button); }
    bool GetMouseButtonUp(int button) const { return GetPointerUp(button); }
    glm::vec2 MousePosition() const { return mousePosition_; }

    // Pointers that are down, or went up this frame.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& Touches() const { return touches_; }

    // Named keys held down (the window feeds these; tests set them directly).
    void SetKey(const std::string& key, bool down);
    bool GetKey(const std::string& key) const;
    bool IsChordHeld() const;

    // This frame's keyboard events, oldest first.
    void TypeText(std::string utf8) { keyboard_.push_back({KeyboardEvent::Type::Text, std::move(utf8)}); }
    void PressKey(std::string key) { keyboard_.push_back({KeyboardEvent::Type::Key, std::move(key)}); }
    const std::vector<KeyboardEvent>& KeyboardEvents() const { return keyboard_; }
    bool GetKeyDown(const std::string& key) const;

private:
    Touch* Find(int id);
    const Touch* Find(int id) const;
    // Puts the chord's touches down or lifts them when the chord has just been pressed or let go.
    void FollowChord();

    std::vector<Touch> touches_;
    std::vector<int> downThisFrame_;
    std::vector<int> upThisFrame_;
    glm::vec2 mousePosition_{0};
    std::multimap<int64_t, PointerEvent> scheduled_;
    std::multimap<int64_t, KeyboardEvent> scheduledKeyboard_;
    std::map<std::string, bool> keys_;
    std::vector<KeyboardEvent> keyboard_;
    bool chordTouchesDown_ = false;
};

}  // namespace engine
