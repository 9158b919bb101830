/*
 * Draws a whole popup directly into the draw list, with sizes recomputed from the screen on each
 * draw. The panel's height follows the number of lines, so changing title or lines needs no
 * further call.
 */
#include "Scripts/UI/Popup/UIPopupPanel.h"

#include <algorithm>

#include "Scripts/UI/Base/UIShapes.h"

namespace {

// Above the head-up display.
constexpr int kPopupLayer = 60;
const engine::Color kDim = engine::Color::Rgb(0x000000, 0.55f);
const engine::Color kPanel = engine::Color::Rgb(0x1E2740);
const engine::Color kPanelEdge = engine::Color::Rgb(0x3B4A72);
const engine::Color kTitle = engine::Color::Rgb(0xFFC93C);
const engine::Color kText = engine::colors::White;

}  // namespace

void UIPopupPanel::Draw(engine::DrawContext& context) {
    engine::DrawList& list = context.list;
    glm::vec2 screen(context.screenSize);
    // One unit is a pixel on a 540 x 960 screen, and the smaller ratio wins so the panel's width
    // fits. A 1080 x 1920 screen gives 2, while 1080 x 1200 gives 1.25.
    float unit = std::min(screen.x / 540.0f, screen.y / 960.0f);
    float titleSize = 40 * unit;
    float lineSize = 24 * unit;
    // Three lines give 110 + 120 = 230 units. The 40 per line must match the step in the loop
    // below.
    float height = (110 + 40 * static_cast<float>(lines.size())) * unit;
    glm::vec2 min(screen.x / 2 - 200 * unit, screen.y / 2 - height / 2);
    glm::vec2 max(screen.x / 2 + 200 * unit, screen.y / 2 + height / 2);

    list.FilledRect({0, 0}, screen, kDim, kPopupLayer);
    float edge = 3 * unit;
    // The border is a larger rectangle behind the panel, showing 3 units on each side. Its radius
    // is larger too, which keeps the rim even around the corners.
    DrawRoundedRect(list, min - edge, max + edge, 24 * unit, kPanelEdge, kPopupLayer);
    DrawRoundedRect(list, min, max, 22 * unit, kPanel, kPopupLayer);
    // y grows upwards, so the text runs down from max.y: the title at 30 units below the top, the
    // first line at 100, the second at 140.
    float y = max.y - 30 * unit;
    list.Text(title, {screen.x / 2, y}, titleSize, kTitle, engine::TextAlign::Center, kPopupLayer);
    y -= 70 * unit;
    for (const std::string& line : lines) {
        list.Text(line, {screen.x / 2, y}, lineSize, kText, engine::TextAlign::Center, kPopupLayer);
        y -= 40 * unit;
    }
}
