#pragma once
// Text drawn in the world: centred on its object, sized in world units times the object's scale,
// at the object's depth. An outline and a drop shadow, drawn with the text as one item, keep it
// readable over anything behind it; both fade with the text's own alpha. The object's own scale
// stretches the picture of the text its parents' scale gives (a number popping in stays one picture).
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Renderer.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    std::string text;  // empty draws nothing
    float fontSize = 0.5f;  // em height in world units, before the object's scale
    Color color = colors::White;
    Color outlineColor = colors::Clear;
    float outlineWidth = 0;  // world units; 0 draws no outline
    Color shadowColor = colors::Clear;
    glm::vec2 shadowOffset{0.03f, -0.05f};  // world units
    TextAlign align = TextAlign::Center;  // about the object's position

    void Draw(DrawContext& context) override;
};

}  // namespace engine
