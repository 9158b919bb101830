/*
 * Draws a card with the title and an underline at the centre of the screen, and a frame counter in
 * the top left corner. Sizes are worked out from the screen on each draw, with y pointing up, so a
 * resized screen needs no other update.
 */
#include "TitleCard.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace {

const engine::Color kCard = engine::Color::Rgb(0x2A3450);
const engine::Color kEdge = engine::Color::Rgb(0x5FD3F3);
const engine::Color kTitle = engine::colors::White;
const engine::Color kCounter = engine::Color::Rgb(0xA9B4CC);

}  // namespace

void TitleCard::Draw(engine::DrawContext& context) {
    glm::vec2 screen(context.screenSize);
    glm::vec2 centre = screen / 2.0f;
    // Half the card's size. A 540x960 screen gives 216 by min(86.4, 108) = 86.4, a card of 432 by
    // 172.8; the width term keeps the card from growing too tall on narrow screens.
    glm::vec2 half(screen.x * 0.4f, std::min(screen.y * 0.09f, screen.x * 0.2f));
    float edge = std::max(2.0f, half.y * 0.04f);
    context.list.FilledRect(centre - half, centre + half, kCard, sortingLayer);
    context.list.OutlinedRect(centre - half, centre + half, kEdge, edge, sortingLayer);

    // The text hangs from its anchor; these fractions of the font size centre the title's letters on
    // the card and keep the underline clear of its descenders.
    float titleSize = half.y * 0.7f;
    context.list.Text("gridcharge", {centre.x, centre.y + titleSize * 0.6f}, titleSize, kTitle,
                      engine::TextAlign::Center, sortingLayer);
    float underline = centre.y - titleSize * 0.75f;
    context.list.Line({centre.x - half.x * 0.6f, underline}, {centre.x + half.x * 0.6f, underline}, kEdge, edge,
                      sortingLayer);

    // At least 12 pixels, to stay readable on low screens; a height of 960 gives 21.12.
    float counterSize = std::max(12.0f, screen.y * 0.022f);
    context.list.Text("frame " + std::to_string(engine::Time::FrameCount()),
                      {counterSize * 0.5f, screen.y - counterSize * 0.5f}, counterSize, kCounter,
                      engine::TextAlign::Left, sortingLayer);
}
