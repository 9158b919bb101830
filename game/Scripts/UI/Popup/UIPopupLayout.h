#pragma once
// The frame the popups share: the screen dimmed behind a white panel, on the popup's root object
// over the popups' holder (the view object the interface manager makes, or a template's root). The
// dimmed backdrop takes every press, so none reaches the board while the popup is up. Sizes are
// layout units of the 1080 x 1920 reference.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine {
class Image;
}

namespace popup_layout {

struct Frame {
    engine::Image& backdrop;
    engine::Image& panel;
};
// The backdrop and the panel on a popup's root object, for a template that builds them before it
// adds the view (which may take them as its fadeBG and mainPopUp).
Frame BuildFrame(engine::GameObject& root, glm::vec2 panelSize);
// The backdrop and the panel on the popup's own object; returns the panel.
engine::GameObject& BuildPanel(engine::Component& popup, glm::vec2 panelSize);
// A label across the panel with its centre y layout units above the panel's centre.
engine::Text& AddRow(engine::GameObject& panel, const char* name, float y, float fontSize,
                     engine::Color color = engine::widgets::style::kText);
// Places a control's centre y layout units above the panel's centre.
void PlaceAt(engine::Component& control, float y);

}  // namespace popup_layout
