#pragma once
// The layout the stand-in popups share until their templates exist: a canvas over the screens
// with the screen dimmed behind a white panel. The dimmed backdrop takes every press, so none
// reaches the board while the popup is up. Sizes are layout units of the 1080 x 1920 reference.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace popup_layout {

// Above the screens.
inline constexpr int kSortingOrder = 100;

// The panel, under a canvas made a child of the popup's own object.
engine::GameObject& BuildPanel(engine::Component& popup, glm::vec2 panelSize);
// A label across the panel with its centre y layout units above the panel's centre.
engine::Text& AddRow(engine::GameObject& panel, const char* name, float y, float fontSize,
                     engine::Color color = engine::widgets::style::kText);
// Places a control's centre y layout units above the panel's centre.
void PlaceAt(engine::Component& control, float y);

}  // namespace popup_layout
