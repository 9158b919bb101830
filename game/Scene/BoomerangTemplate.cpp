#include "Scene/BoomerangTemplate.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scripts/Extensions/SelfRotate.h"
#include "Scripts/Projectile/BoomerangProjectile.h"
#include "engine/core/Scene.h"

using engine::Color;
using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;
using engine::SpritePtr;

namespace {

// Slow enough to follow the loop with the eye: a throw over three tiles takes about 0.8 s.
constexpr float kSpeed = 9;
constexpr float kSpinDegreesPerSecond = 900;  // counter-clockwise, the way its loop turns
constexpr float kArmLength = 0.36f;
constexpr float kArmThickness = 0.12f;

struct BoomerangLook {
    Color colour;
    SpritePtr glow = MakeSprite({.shape = LookShape::Circle, .size = {0.5f, 0.5f}, .color = colour.WithAlpha(0.22f)});
    SpritePtr arm = MakeSprite({.shape = LookShape::RoundedSquare,
                                .size = {kArmLength, kArmThickness},
                                .color = colour,
                                .outlineColor = palette::PowerHot.WithAlpha(0.75f),
                                .outlineWidth = 0.02f});
    SpritePtr elbow = MakeSprite({.shape = LookShape::Circle, .size = {0.1f, 0.1f}, .color = palette::PowerHot});
};

// Two arms meeting at an elbow, laid out around the blade's middle so that it spins in place.
void BuildBoomerang(GameObject& root, const BoomerangLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    body->AddComponentWith<SelfRotate>([](SelfRotate& spin) { spin.rotateSpeed = kSpinDegreesPerSecond; });
    AddSprite(*body, "Glow", look.glow, {0, 0}, sorting::Projectile);
    constexpr float half = kArmLength / 2, shift = kArmLength / 4;
    AddSprite(*body, "ArmX", look.arm, {half - shift, -shift}, sorting::Projectile + 1);
    engine::SpriteRenderer* armY = AddSprite(*body, "ArmY", look.arm, {-shift, half - shift}, sorting::Projectile + 1);
    armY->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    AddSprite(*body, "Elbow", look.elbow, {-shift, -shift}, sorting::Projectile + 2);
    root.AddComponentWith<BoomerangProjectile>([&](BoomerangProjectile& boomerang) {
        boomerang.display = body;
        boomerang.speed = kSpeed;
    });
}

}  // namespace

ShotBuilder MakeBoomerang(Color colour) {
    auto look = std::make_shared<const BoomerangLook>(BoomerangLook{colour});
    return [look](GameObject& root) { BuildBoomerang(root, *look); };
}
