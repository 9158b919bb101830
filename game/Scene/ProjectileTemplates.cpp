/*
 * Builds the heroes' projectile templates and gathers them into one pool. A table links each hero
 * id to a template path and a maker, which takes the hero's colour and returns the builder to
 * register. The bullet and the bolt are made here, the other shots by makers from their own
 * headers. Registration has to come before the pool is created, because the pool finds its
 * templates by path in the resources.
 */
#include "Scene/ProjectileTemplates.h"

#include <array>
#include <string>

#include "Scene/BombTemplates.h"
#include "Scene/BoomerangTemplate.h"
#include "Scene/ElectricBoltTemplate.h"
#include "Scene/LaserTemplate.h"
#include "Scene/LogTemplates.h"
#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Projectile/BulletProjectile.h"
#include "Scripts/Projectile/StraightProjectile.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"

using engine::Color;
using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;
using engine::SpritePtr;

namespace {

// World units around a straight shot within which it hits.
constexpr float kStraightRadius = 0.35f;

// ---- Bullet: a glowing ball with a bright core and a shimmer around it, bursting on the hit.

struct BulletLook {
    // Must stay the first member: the sprites below are initialised from it in order of
    // declaration. Giving just a colour, as in {colour}, thus produces the whole look.
    Color colour;
    SpritePtr glow = MakeSprite({.shape = LookShape::Circle, .size = {0.28f, 0.28f}, .color = colour.WithAlpha(0.45f)});
    SpritePtr core = MakeSprite({.shape = LookShape::Circle,
                                 .size = {0.14f, 0.14f},
                                 .color = palette::PowerHot,
                                 .outlineColor = colour,
                                 .outlineWidth = 0.02f});
};

// The sprites come ready made from the look, so building another bullet creates no new ones. Trail
// and impact hang on the root beside the display, not under it, so they can still show once the
// display is hidden.
void BuildBullet(GameObject& root, const BulletLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Glow", look.glow, {0, 0}, sorting::Projectile + 1);
    AddSprite(*body, "Core", look.core, {0, 0}, sorting::Projectile + 2);
    engine::ParticleEffect* trail = AddSparks(root, "Trail", {.colour = look.colour, .loop = true, .lifetime = 0.25f,
                                                              .radius = 0.16f, .sortingOrder = sorting::Projectile});
    GameObject& impact = AddSparks(root, "Impact", {.colour = look.colour, .radius = 0.35f,
                                                    .sortingOrder = sorting::Projectile})->gameObject();
    // Starts switched off, so the burst is not seen until the impact object is activated.
    impact.SetActive(false);
    root.AddComponentWith<BulletProjectile>([&](BulletProjectile& bullet) {
        bullet.display = body;
        bullet.impact = &impact;
        bullet.trail = trail;
    });
}

// ---- Straight shot: a bright bolt along its facing, with a fading streak behind it.

struct BoltLook {
    Color colour;
    SpritePtr streak = MakeSprite({.size = {0.42f, 0.06f}, .color = colour.WithAlpha(0.35f)});
    SpritePtr bolt = MakeSprite({.shape = LookShape::RoundedSquare,
                                 .size = {0.34f, 0.12f},
                                 .color = colour,
                                 .outlineColor = palette::PowerHot.WithAlpha(0.6f),
                                 .outlineWidth = 0.015f});
    SpritePtr core = MakeSprite({.size = {0.2f, 0.04f}, .color = palette::PowerHot});
};

// The bolt is drawn pointing along +x, so the root's rotation gives its facing. The streak spans x
// -0.53 to -0.11 and the bolt starts at -0.17; they overlap by 0.06 and the higher sorting order
// puts the bolt on top.
void BuildBolt(GameObject& root, const BoltLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Streak", look.streak, {-0.32f, 0}, sorting::Projectile);
    AddSprite(*body, "Bolt", look.bolt, {0, 0}, sorting::Projectile + 1);
    AddSprite(*body, "Core", look.core, {0.02f, 0}, sorting::Projectile + 2);
    root.AddComponentWith<StraightProjectile>([&](StraightProjectile& shot) {
        shot.display = body;
        shot.radius = kStraightRadius;
    });
}

ShotBuilder MakeBullet(Color colour) { return ShareLook<BulletLook, BuildBullet>({colour}); }
ShotBuilder MakeBolt(Color colour) { return ShareLook<BoltLook, BuildBolt>({colour}); }

// The path is a view, which is fine for string literals but would dangle over a temporary string.
struct Shot {
    int heroId;
    std::string_view path;
    ShotBuilder (*make)(Color colour);
};

// The array size has to follow the rows. A tenth row would not compile, but a removed one would
// leave an entry with id 0, an empty path and a null maker, which registration would then call.
const std::array<Shot, 9> kShots{{
    {1, "Projectiles/Bullet", MakeBullet},
    {2, "Projectiles/Arrow", MakeBolt},
    {3, "Projectiles/FireBomb", MakeFireBomb},
    {4, "Projectiles/Boomerang", MakeBoomerang},
    {5, "Projectiles/ElectricBolt", MakeElectricBolt},
    {6, "Projectiles/Laser", MakeLaser},
    {7, "Projectiles/IceBomb", MakeIceBomb},
    {8, "Projectiles/Log", MakeLog},
    {9, "Projectiles/PoisonBomb", MakePoisonBomb},
}};

// The colour that stands for the hero.
Color HeroColour(const GameData& data, int heroId) {
    // The skeleton's name is made from the id, so hero 3 is looked up as "Character3". A hero
    // without a skeleton gets the palette's gold.
    engine::SkeletonDataPtr skeleton = data.skeletons.Find("Character" + std::to_string(heroId));
    return skeleton ? skeleton->look.keyColor : palette::Power;
}

}  // namespace

// An id with no row in the table gives an empty view, so callers have to allow for that. Other
// results point at string literals and stay valid for the whole run.
std::string_view ProjectileTemplatePath(int heroId) {
    for (const Shot& shot : kShots)
        if (shot.heroId == heroId) return shot.path;
    return {};
}

// Each hero's colour is read here, once, and passed to the maker by value; changing the skeleton's
// key colour later does not reach shots already registered.
void RegisterProjectileTemplates(engine::Resources& resources, const GameData& data) {
    RegisterThornTemplate(resources);
    for (const Shot& shot : kShots)
        resources.Register(std::string(shot.path), shot.make(HeroColour(data, shot.heroId)));
    RegisterBombLaunches(resources);
}

engine::Pool& CreateProjectilePool(engine::PoolDirectory& pools, const engine::Resources& resources) {
    engine::Pool& pool = pools.Create(std::string(FactoryObject::Projectile));
    // A path whose template can't be loaded is skipped without a message, so calling this before
    // registration would leave the hero shots out of the pool.
    for (const Shot& shot : kShots)
        if (const engine::Template* source = resources.Load(shot.path)) pool.AddTemplate(*source);
    AddBombLaunches(pool, resources);
    AddThornTemplate(pool, resources);
    return pool;
}
