/*
 * Creates the interface's basic pieces, each as a new child object. MakeRect makes the object and
 * its rectangle; MakeStretched and MakeShape build on it, MakeCoin builds on MakeShape, and
 * MakeTitle places engine labels instead. New objects go into the scene of the current Runtime, so
 * one must be running before a layout is built.
 */
#include "Scene/UiParts.h"

#include "Scene/Palette.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Widgets.h"

namespace {
// Wide enough for any one line the layouts show.
constexpr float kTitleWidth = 1400;
}  // namespace

engine::RectTransform& MakeRect(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    engine::GameObject* object = engine::Runtime::Current().scene().CreateGameObject(std::move(name), &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

engine::RectTransform& MakeStretched(engine::GameObject& parent, std::string name) {
    // The zero size and position are placeholders until the rectangle is stretched over its
    // parent.
    engine::RectTransform& rect = MakeRect(parent, std::move(name), {0, 0}, {0, 0});
    rect.StretchToParent();
    return rect;
}

engine::Image& MakeShape(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                         engine::Color color, float radius) {
    auto* image = MakeRect(parent, std::move(name), position, size).gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->raycastTarget = false;  // pictures; the backgrounds take the presses
    return *image;
}

engine::Image& MakeCoin(engine::GameObject& parent, std::string name, glm::vec2 position, float diameter) {
    engine::Image& rim =
        MakeShape(parent, std::move(name), position, glm::vec2(diameter), palette::PowerDeep, diameter / 2);
    // Sizes scale with the coin. At a diameter of 100 the face is 78, leaving a rim of 11 all
    // round, and the 26-unit shine sits 14 left of and 14 above the centre.
    float face = diameter * 0.78f, shine = diameter * 0.26f;
    MakeShape(rim.gameObject(), "Face", {0, 0}, glm::vec2(face), palette::Power, face / 2);
    MakeShape(rim.gameObject(), "Shine", glm::vec2(-diameter * 0.14f, diameter * 0.14f), glm::vec2(shine),
              palette::PowerHot, shine / 2);
    return rim;
}

engine::Text& MakeTitle(engine::GameObject& parent, std::string name, std::string text, glm::vec2 position,
                        float fontSize, engine::Color color, engine::Color shadowColor, float shadowDrop) {
    auto place = [&](engine::Text& label, glm::vec2 at) {
        auto& rect = label.rectTransform();
        // The box is wider than the text needs and wrapping is off, so the label stays on one
        // line; its height is half as much again as the font size, for example 81 for size 54.
        rect.SetSizeDelta({kTitleWidth, fontSize * 1.5f});
        rect.SetAnchoredPosition(at);
        label.SetWrap(false);
        return &label;
    };
    // The shadow is made first so that the real label lies over it. It also has to copy name and
    // text, which the last call moves from.
    if (shadowDrop != 0)
        place(engine::widgets::MakeLabel(parent, name + " Shadow", text, fontSize, shadowColor),
              position - glm::vec2(0, shadowDrop));
    // Only the front label is returned, so changing its text later does not change the shadow's.
    return *place(engine::widgets::MakeLabel(parent, std::move(name), std::move(text), fontSize, color), position);
}
