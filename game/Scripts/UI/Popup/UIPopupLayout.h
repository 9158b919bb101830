#pragma once
// The one way the popups lay out their frame: the screen dimmed behind a white panel, on the view
// object the interface manager makes over its popups' holder. The dimmed backdrop takes every
// press, so none reaches the board while the popup is up. Sizes are layout units of the
// 1080 x 1920 reference.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace popup_layout {

struct Frame {
    engine::Image& backdrop;  // the dimming background (a popup's fadeBG)
    engine::Image& panel;     // the panel (a popup's mainPopUp)
};

// The backdrop and the panel on a popup's root object, as a template builds them.
Frame BuildFrame(engine::GameObject& root, glm::vec2 panelSize);
// A label across the panel with its centre y layout units above the panel's centre.
engine::Text& AddRow(engine::GameObject& panel, const char* name, float y, float fontSize,
                     engine::Color color = engine::widgets::style::kText);
// Places a control's centre y layout units above the panel's centre.
void PlaceAt(engine::Component& control, float y);
// A coloured ribbon across the panel's top edge with the popup's title on it; returns the title.
engine::Text& AddRibbon(engine::GameObject& panel, std::string title, engine::Color color);
// A button with press feedback, its centre y layout units above the panel's centre.
engine::Button& AddButton(engine::GameObject& panel, const char* name, std::string caption, float y,
                          engine::Color face = engine::widgets::style::kPrimary);

}  // namespace popup_layout
