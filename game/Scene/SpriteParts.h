#pragma once
// Building blocks of the templates' pictures.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// A child object that shows one sprite at a local position.
engine::SpriteRenderer* AddSprite(engine::GameObject& parent, std::string name, engine::SpritePtr sprite,
                                  glm::vec2 localPosition, int sortingOrder);
