#pragma once
// Stands in for the game's screens until they exist: the program's name on a card, and the number
// of the frame being drawn. Drawn in screen pixels, whatever the camera.
#include "engine/core/Renderer.h"

class TitleCard : public engine::Renderer {
public:
    void Draw(engine::DrawContext& context) override;
};
