#pragma once
// The default controls and their look, built the way templates build views: each Make call
// creates a named object under parent with everything the control needs, and returns its main
// component. The caller places it through its RectTransform; sizes and font sizes are layout
// units of a canvas made for a 1080 x 1920 portrait reference (MakeCanvas).
// The look is that of a casual mobile game: white rounded panels on a soft shadow, bright rounded
// buttons standing on a darker lip, pale rounded fields, dark readable text.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {

class Button;
class Canvas;
class Dropdown;
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;

namespace widgets {

namespace style {
inline constexpr Color kPanel = Color::Rgb(0xFFFFFF);
inline constexpr Color kPanelShadow{0.09f, 0.12f, 0.22f, 0.22f};
inline constexpr Color kText = Color::Rgb(0x2D3550);
inline constexpr Color kMutedText = Color::Rgb(0x9AA3B8);
inline constexpr Color kOnButtonText = Color::Rgb(0xFFFFFF);
inline constexpr Color kPrimary = Color::Rgb(0x4CC36B);      // green: go on, confirm
inline constexpr Color kSecondary = Color::Rgb(0x3FA2F7);    // blue: other actions
inline constexpr Color kField = Color::Rgb(0xEEF2F8);
inline constexpr Color kHighlight = Color::Rgb(0xE3EEFF);    // the chosen row of a list
inline constexpr float kPanelRadius = 36;
inline constexpr float kButtonRadius = 30;
inline constexpr float kFieldRadius = 22;
inline constexpr float kFontSize = 44;
inline constexpr float kLip = 10;  // how far a button's darker edge shows below it

// The darker edge under a button of this face colour.
Color LipOf(Color face);
}  // namespace style

// A root canvas with a CanvasScaler for the reference resolution.
Canvas& MakeCanvas(std::string name, int sortingOrder = 0);
// A white rounded panel with a soft shadow.
Image& MakePanel(GameObject& parent, std::string name, glm::vec2 size);
// The soft shadow a panel stands on, for a graphic of another shape or colour.
void AddPanelShadow(GameObject& object);
// A label of one or more lines, centred in its rectangle unless aligned otherwise.
Text& MakeLabel(GameObject& parent, std::string name, std::string text, float fontSize = style::kFontSize,
                Color color = style::kText);
// A rounded button with a centred caption, its first child.
Button& MakeButton(GameObject& parent, std::string name, std::string caption, Color face = style::kPrimary);
InputField& MakeInputField(GameObject& parent, std::string name, std::string placeholder);
Dropdown& MakeDropdown(GameObject& parent, std::string name, std::vector<std::string> options);
Toggle& MakeToggle(GameObject& parent, std::string name, std::string caption);
// A vertical scroll view: a masked viewport filling it and a content of the given height at its
// top, for rows to be added under content.
ScrollRect& MakeScrollView(GameObject& parent, std::string name, glm::vec2 size, float contentHeight);

}  // namespace widgets
}  // namespace engine
