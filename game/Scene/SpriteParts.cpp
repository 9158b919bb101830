/*
 * Both helpers create a named child in the parent's own scene, add one drawing component to it and
 * return that component, so a caller can wire it up or ignore it.
 */
#include "Scene/SpriteParts.h"

#include "engine/core/Scene.h"

engine::SpriteRenderer* AddSprite(engine::GameObject& parent, std::string name, engine::SpritePtr sprite,
                                  glm::vec2 localPosition, int sortingOrder) {
    engine::GameObject* child = parent.scene().CreateGameObject(std::move(name), &parent);
    // The position is relative to the parent, so the sprite moves with it; depth stays 0 and
    // sortingOrder sets what draws in front.
    child->transform().SetLocalPosition({localPosition, 0});
    return child->AddComponentWith<engine::SpriteRenderer>([&](engine::SpriteRenderer& renderer) {
        renderer.sprite = std::move(sprite);
        renderer.sortingOrder = sortingOrder;
    });
}

engine::ParticleEffect* AddSparks(engine::GameObject& parent, std::string name, const Sparks& look) {
    engine::GameObject* child = parent.scene().CreateGameObject(std::move(name), &parent);
    // Copies every field of Sparks; settings that Sparks lacks, such as playOnAwake, keep the
    // component's own defaults.
    return child->AddComponentWith<engine::ParticleEffect>([&](engine::ParticleEffect& fx) {
        fx.loop = look.loop;
        fx.startLifetime = look.lifetime;
        fx.color = look.colour;
        fx.startSize = look.size;
        fx.radius = look.radius;
        fx.count = look.count;
        fx.sortingOrder = look.sortingOrder;
    });
}
