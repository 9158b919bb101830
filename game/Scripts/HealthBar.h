#pragma once
// The base's health over the board: a filled bar with the text "{current}/{max}". Laid out in
// units of a world-space canvas, so the object's scale sets its size in the world.
#include <string>

#include "engine/core/Renderer.h"

class HealthBar : public engine::Renderer {
public:
    // The bar's size in canvas units.
    static constexpr float kWidth = 80;
    static constexpr float kHeight = 7;

    float fillAmount = 1;
    std::string healthText;

    void UpdateHealthDisplay(int current, int max);

    void Draw(engine::DrawContext& context) override;
};
