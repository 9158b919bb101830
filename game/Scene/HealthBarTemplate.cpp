/*
 * Builds the bar as three centred rectangles stacked by sorting order, with a text on top, then
 * adds the component that is given the fill and the text to work with.
 */
#include "Scene/HealthBarTemplate.h"

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "engine/core/Scene.h"

HealthBar* BuildHealthBar(engine::GameObject& root) {
    constexpr float kBorder = 1.5f;
    glm::vec2 size(HealthBar::kWidth, HealthBar::kHeight);
    // The border is added on both sides, so the frame is 3 units larger than the track in each
    // direction and 1.5 units of it show all round.
    AddSprite(root, "Frame", engine::MakeSprite({.size = size + 2 * kBorder, .color = palette::HealthFrame}), {0, 0},
              sorting::HealthBar);
    AddSprite(root, "Track", engine::MakeSprite({.size = size, .color = palette::HealthEmpty}), {0, 0},
              sorting::HealthBar + 1);
    // As large as the track and one order above it, so at its built size it covers the track
    // completely.
    engine::SpriteRenderer* fill =
        AddSprite(root, "Fill", engine::MakeSprite({.size = size, .color = palette::HealthFill}), {0, 0},
                  sorting::HealthBar + 2);
    engine::GameObject* textObject = root.scene().CreateGameObject("Text", &root);
    auto* text = textObject->AddComponentWith<engine::TextRenderer>([](engine::TextRenderer& label) {
        label.fontSize = HealthBar::kHeight * 0.8f;
        label.color = palette::Light;
        label.outlineColor = palette::HealthFrame;
        label.outlineWidth = 0.8f;
        label.sortingOrder = sorting::HealthFigures;
    });
    return root.AddComponentWith<HealthBar>([&](HealthBar& bar) {
        bar.fillBar = fill;
        bar.healthText = text;
    });
}
