#pragma once
// A headless runtime with an event system and a root canvas at one layout unit per pixel, and
// helpers that place boxes in screen pixels and drive pointers and the keyboard frame by frame.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestRuntime.h"

namespace testing_support {

struct UiScene : TestRuntime {
    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;

    UiScene() {
        events = scene().CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = scene().CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    }

    engine::GameObject& root() { return canvas->gameObject(); }

    // An object with a layout rectangle centred at a screen point (the canvas fills the screen).
    engine::GameObject& Place(const std::string& name, engine::GameObject& parent, glm::vec2 centre, glm::vec2 size) {
        engine::GameObject* object = scene().CreateGameObject(name, &parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->transform().SetPosition({centre, 0});
        return *object;
    }
    // The same with an image on it.
    engine::Image& Box(const std::string& name, engine::GameObject& parent, glm::vec2 centre, glm::vec2 size) {
        return *Place(name, parent, centre, size).AddComponent<engine::Image>();
    }

    // Each input helper queues its event for the next frame and steps it.
    void Send(engine::PointerEvent::Type type, glm::vec2 at, int id = 0) {
        runtime.input().Schedule(runtime.clock().frameCount + 1, engine::PointerEvent{type, id, at});
        Step();
    }
    void Down(glm::vec2 at, int id = 0) { Send(engine::PointerEvent::Type::Down, at, id); }
    void Move(glm::vec2 at, int id = 0) { Send(engine::PointerEvent::Type::Move, at, id); }
    void Up(glm::vec2 at, int id = 0) { Send(engine::PointerEvent::Type::Up, at, id); }
    void Tap(glm::vec2 at, int id = 0) {
        Down(at, id);
        Up(at, id);
    }
    // Down at from, one move a frame in `steps` even steps to to, up at to.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4, int id = 0) {
        Down(from, id);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps), id);
        Up(to, id);
    }
    void Type(const std::string& text) { Keyboard({engine::KeyboardEvent::Type::Text, text}); }
    void Key(const std::string& key) { Keyboard({engine::KeyboardEvent::Type::Key, key}); }
    void Keyboard(engine::KeyboardEvent event) {
        runtime.input().Schedule(runtime.clock().frameCount + 1, std::move(event));
        Step();
    }
};

}  // namespace testing_support
