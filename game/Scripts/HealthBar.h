#pragma once
// The base's health next to the board: a bar filled in proportion to the health, and the text
// "{current}/{max}". Laid out in units of a world-space canvas kWidth × kHeight, so the object's
// scale sets its size in the world (the scene builder makes its parts, see Scene/HealthBarTemplate.h).
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

class HealthBar : public engine::Component {
public:
    // The bar's size in canvas units.
    static constexpr float kWidth = 100;
    static constexpr float kHeight = 14;

    engine::Handle<engine::SpriteRenderer> fillBar;
    engine::Handle<engine::TextRenderer> healthText;

    void UpdateHealthDisplay(int current, int max);
};
