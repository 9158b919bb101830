#pragma once
// A picture in world units, standing in for an imported sprite asset: one shape of the look
// vocabulary (or a plain rectangle) in one colour, with an optional rim and a glyph on top.
// Sprites are shared like assets: renderers point at them and never change them.
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Shapes.h"

namespace engine {

struct Sprite {
    std::optional<LookShape> shape;  // none: a plain rectangle
    glm::vec2 size{1};               // width and height in world units
    Color color = colors::White;
    Color outlineColor = colors::Clear;
    float outlineWidth = 0;  // world units, added around the shape
    std::string glyph;       // a few characters drawn centred on top; may be empty
    Color glyphColor = colors::White;
    float glyphHeight = 0.6f;  // of the sprite's height
    // A named image drawn in the sprite's box in place of the shape, for when real art exists.
    std::string image;
    // The rim's and the shape's fans, made when the sprite is first drawn whole.
    mutable KeptMesh outlineMesh, shapeMesh;
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(Sprite sprite) { return std::make_shared<const Sprite>(std::move(sprite)); }

}  // namespace engine
