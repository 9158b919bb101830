#include "Scene/LogTemplates.h"

#include <string>
#include <vector>

#include "Scene/ProjectileTemplates.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scripts/Projectile/LogProjectile.h"
#include "Scripts/Projectile/ThornProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;
using engine::SpritePtr;

namespace {

// A log rolls at walking pace for a few tiles rather than flying: about 16 units before it stops.
constexpr float kLogSpeed = 8.0f;
constexpr float kLogLifeTime = 2.0f;
// A short, firm shove back from the board.
constexpr float kKnockUpSeconds = 0.2f;
constexpr float kKnockUpDistance = 1.2f;
// Thorns fall just behind both ends of the log, leaving two lines of traps along its path.
constexpr glm::vec2 kThornDrops[] = {{-0.45f, 0.5f}, {-0.45f, -0.5f}};
// About the reach of an enemy's body: it steps on the trap rather than passing by it.
constexpr float kThornRadius = 0.45f;
// Thorns lie on the ground: under the enemies that walk over them.
constexpr int kThornOrder = sorting::Enemy - 1;

constexpr Color kBark = Color::Rgb(0x8B5A2B);
constexpr Color kBarkDark = Color::Rgb(0x5A3A1E);
constexpr Color kCutWood = Color::Rgb(0xE9C48A);
constexpr Color kChips = Color::Rgb(0xD9A55B);
constexpr Color kThornGreen = Color::Rgb(0x43A047);
constexpr Color kThornTip = Color::Rgb(0xB9F6CA);

// ---- Log: seen from above, lying across its path, with cut ends and a band in the hero's colour.

struct LogLook {
    Color colour;
    SpritePtr shadow =
        MakeSprite({.shape = LookShape::RoundedSquare, .size = {0.5f, 1.45f}, .color = Color::Rgb(0x000000).WithAlpha(0.3f)});
    SpritePtr bark = MakeSprite({.shape = LookShape::RoundedSquare,
                                 .size = {0.42f, 1.36f},
                                 .color = kBark,
                                 .outlineColor = kBarkDark,
                                 .outlineWidth = 0.03f});
    SpritePtr grain = MakeSprite({.size = {0.035f, 1.1f}, .color = kBarkDark});
    SpritePtr end = MakeSprite({.shape = LookShape::Circle,
                                .size = {0.36f, 0.14f},
                                .color = kCutWood,
                                .outlineColor = kBarkDark,
                                .outlineWidth = 0.02f});
    SpritePtr band = MakeSprite({.size = {0.46f, 0.12f}, .color = colour});
};

void BuildLog(GameObject& root, const LogLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Shadow", look.shadow, {-0.05f, -0.05f}, sorting::Projectile);
    AddSprite(*body, "Bark", look.bark, {0, 0}, sorting::Projectile + 1);
    for (float x : {-0.1f, 0.1f}) AddSprite(*body, "Grain", look.grain, {x, 0}, sorting::Projectile + 2);
    for (float y : {-0.66f, 0.66f}) AddSprite(*body, "End", look.end, {0, y}, sorting::Projectile + 2);
    AddSprite(*body, "Band", look.band, {0, 0}, sorting::Projectile + 2);
    AddSparks(root, "Chips", {.colour = kChips, .loop = true, .radius = 0.3f, .size = 0.08f, .count = 7,
                              .sortingOrder = sorting::Projectile});
    GameObject& impact = AddSparks(root, "Impact", {.colour = kChips, .lifetime = 0.4f, .radius = 0.7f, .size = 0.08f,
                                                    .count = 7, .sortingOrder = sorting::Projectile + 2})->gameObject();
    impact.SetActive(false);

    std::vector<engine::Transform*> drops;
    for (glm::vec2 at : kThornDrops) {
        GameObject* point = root.scene().CreateGameObject("ThornDrop", &root);
        point->transform().SetLocalPosition({at, 0});
        drops.push_back(&point->transform());
    }
    const engine::Template* thorn = engine::Runtime::Current().resources().Load(kThornTemplatePath);
    root.AddComponentWith<LogProjectile>([&](LogProjectile& log) {
        log.display = body;
        log.impact = &impact;
        log.speed = kLogSpeed;
        log.lifeTime = kLogLifeTime;
        log.thornSpawnPos = std::move(drops);
        log.thornProjectile = thorn;
        log.statusEffectData.knockupTime = kKnockUpSeconds;
        log.statusEffectData.distance = kKnockUpDistance;
    });
}

// ---- Thorn: a spiky green star flat on the ground, pale at the tips, on a faint patch the size of
// its reach so the trap reads on the dark ground.

struct ThornLook {
    SpritePtr patch = MakeSprite({.shape = LookShape::Circle,
                                  .size = {2 * kThornRadius, 2 * kThornRadius},
                                  .color = kThornTip.WithAlpha(0.16f)});
    SpritePtr spikes = MakeSprite({.shape = LookShape::Star,
                                   .size = {0.52f, 0.52f},
                                   .color = kThornGreen,
                                   .outlineColor = kThornTip,
                                   .outlineWidth = 0.035f});
    SpritePtr heart = MakeSprite({.shape = LookShape::Circle, .size = {0.12f, 0.12f}, .color = kBarkDark});
};

void BuildThorn(GameObject& root, const ThornLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Patch", look.patch, {0, 0}, kThornOrder);
    AddSprite(*body, "Spikes", look.spikes, {0, 0}, kThornOrder);
    AddSprite(*body, "Heart", look.heart, {0, 0}, kThornOrder);
    GameObject& impact = AddSparks(root, "Impact", {.colour = kThornTip, .radius = 0.4f, .size = 0.08f, .count = 7,
                                                    .sortingOrder = sorting::Projectile})->gameObject();
    impact.SetActive(false);
    root.AddComponentWith<ThornProjectile>([&](ThornProjectile& thorn) {
        thorn.display = body;
        thorn.impact = &impact;
        thorn.radius = kThornRadius;
    });
}

}  // namespace

engine::Template::Builder MakeLog(Color colour) {
    return ShareLook<LogLook, BuildLog>({colour});
}

void RegisterThornTemplate(engine::Resources& resources) {
    resources.Register(std::string(kThornTemplatePath), ShareLook<ThornLook, BuildThorn>({}));
}

void AddThornTemplate(engine::Pool& pool, const engine::Resources& resources) {
    if (const engine::Template* thorn = resources.Load(kThornTemplatePath)) pool.AddTemplate(*thorn);
}
