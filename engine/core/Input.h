#pragma once
// Pointer input for one frame. Positions are screen pixels, origin bottom left, y up. The mouse is
// pointer 0. A pointer pressed and released within one frame reports both its down and its up.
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

class Input {
public:
    // Called once at the start of every frame, before any event of that frame.
    void BeginFrame(int64_t frame);
    void Apply(const PointerEvent& event);
    // Queues an event for the start of the given frame (frames count from 1).
    void Schedule(int64_t frame, PointerEvent event);
    bool HasScheduled() const { return !scheduled_.empty(); }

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
    void SetKey(const std::string& key, bool down) { keys_[key] = down; }
    bool GetKey(const std::string& key) const;

private:
    Touch* Find(int id);
    const Touch* Find(int id) const;

    std::vector<Touch> touches_;
    std::vector<int> downThisFrame_;
    std::vector<int> upThisFrame_;
    glm::vec2 mousePosition_{0};
    std::multimap<int64_t, PointerEvent> scheduled_;
    std::map<std::string, bool> keys_;
};

}  // namespace engine
