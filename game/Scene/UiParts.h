#pragma once
// Building blocks of the interface's layouts, in layout units of the 1080 x 1920 reference canvas.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A child with a layout rectangle of this size at this anchored position (pinned to the parent's
// centre).
engine::RectTransform& MakeRect(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
// A child that covers its parent.
engine::RectTransform& MakeStretched(engine::GameObject& parent, std::string name);
// A rounded shape of one colour; a radius of half the size makes a circle.
engine::Image& MakeShape(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                         engine::Color color, float radius);
// A gold coin: a rim, its face and a shine; returns the rim, which the others sit on.
engine::Image& MakeCoin(engine::GameObject& parent, std::string name, glm::vec2 position, float diameter);
// A one-line label centred at the position; a second copy in shadowColor sits shadowDrop below it
// when shadowDrop is not 0.
engine::Text& MakeTitle(engine::GameObject& parent, std::string name, std::string text, glm::vec2 position,
                        float fontSize, engine::Color color, engine::Color shadowColor = {}, float shadowDrop = 0);
