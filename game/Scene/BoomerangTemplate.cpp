#include "Scene/BoomerangTemplate.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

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

// Slow enough to follow the loop with the eye: out and back over three tiles in about 0.7 s.
constexpr float kSpeed = 9;
constexpr float kSpinDegreesPerSecond = 900;  // counter-clockwise, the way its loop turns
constexpr float kArmLength = 0.42f;
constexpr float kArmThickness = 0.13f;
constexpr float kArmOpening = 110;  // degrees between the arms

struct BoomerangLook {
    Color colour;
    // The blur of the spin around the blade.
    SpritePtr swish = MakeSprite(
        {.shape = LookShape::Circle, .size = {0.56f, 0.56f}, .color = palette::PowerHot.WithAlpha(0.12f)});
    SpritePtr arm = MakeSprite({.shape = LookShape::RoundedSquare,
                                .size = {kArmLength, kArmThickness},
                                .color = colour,
                                .outlineColor = palette::PowerHot,
                                .outlineWidth = 0.025f});
    SpritePtr elbow = MakeSprite({.shape = LookShape::Circle, .size = {0.1f, 0.1f}, .color = palette::PowerHot});
};

// Two arms opening from an elbow, laid out around the blade's middle so that it spins in place.
void BuildBoomerang(GameObject& root, const BoomerangLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    body->AddComponentWith<SelfRotate>([](SelfRotate& spin) { spin.rotateSpeed = kSpinDegreesPerSecond; });
    AddSprite(*body, "Swish", look.swish, {0, 0}, sorting::Projectile);
    const float reach = kArmLength / 2 - kArmThickness / 2;  // from the elbow to an arm's middle
    glm::vec2 arms[2];
    for (int i = 0; i < 2; ++i) {
        float angle = glm::radians(i == 0 ? -kArmOpening / 2 : kArmOpening / 2) + glm::radians(45.0f);
        arms[i] = glm::vec2(std::cos(angle), std::sin(angle)) * reach;
    }
    glm::vec2 middle = (arms[0] + arms[1]) / 3.0f;  // of the elbow and the two arms' middles
    for (int i = 0; i < 2; ++i) {
        engine::SpriteRenderer* arm =
            AddSprite(*body, i == 0 ? "Arm1" : "Arm2", look.arm, arms[i] - middle, sorting::Projectile + 1);
        float angle = std::atan2(arms[i].y, arms[i].x);
        arm->transform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
    }
    AddSprite(*body, "Elbow", look.elbow, -middle, sorting::Projectile + 2);
    root.AddComponentWith<BoomerangProjectile>([&](BoomerangProjectile& boomerang) {
        boomerang.display = body;
        boomerang.speed = kSpeed;
    });
}

}  // namespace

ShotBuilder MakeBoomerang(Color colour) {
    return ShareLook<BoomerangLook, BuildBoomerang>({colour});
}
