#pragma once
// Draws a sprite centred on its object, turned and scaled with it, at the object's depth.
// fillAmount stands in for the fill material's "_FillAmount": only the left part of the sprite,
// that fraction of its width, is drawn (0 draws nothing). The cut is exact for convex shapes.
#include "engine/core/Color.h"
#include "engine/core/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;  // none draws nothing
    Color color = colors::White;  // multiplies every colour of the sprite
    bool flipX = false;  // mirrors the picture (a fill then grows from the right)
    float fillAmount = 1;  // read clamped to 0..1

    void Draw(DrawContext& context) override;
};

}  // namespace engine
