#pragma once
// Building blocks of the templates' pictures.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// A child object that shows one sprite at a local position.
engine::SpriteRenderer* AddSprite(engine::GameObject& parent, std::string name, engine::SpritePtr sprite,
                                  glm::vec2 localPosition, int sortingOrder);

// How a child burst of sparks looks: looping (a trail) or once (a hit).
struct Sparks {
    engine::Color colour;
    bool loop = false;
    float lifetime = 0.3f;  // seconds
    float radius = 0.3f;    // world units
    float size = 0.07f;
    int count = 6;
    int sortingOrder = 0;
};

// A child object with a particle burst.
engine::ParticleEffect* AddSparks(engine::GameObject& parent, std::string name, const Sparks& look);
