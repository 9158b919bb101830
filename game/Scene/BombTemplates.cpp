#include "Scene/BombTemplates.h"

#include <string>

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scripts/Common/AudioManager.h"
#include "Scripts/Projectile/FireBombProjectile.h"
#include "Scripts/Projectile/IceBoom.h"
#include "Scripts/Projectile/MiniBomb.h"
#include "Scripts/Projectile/PoisonProjectile.h"
#include "Scripts/Projectile/StraightProjectile.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"

using engine::Color;
using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;
using engine::SpritePtr;

namespace {

// ---- What the bombs do, tuned for play.

// A bomb's flight: short enough that a walking enemy is still inside the blast when it lands.
constexpr float kBombFlightSeconds = 0.6f;
constexpr float kBombArcHeight = 1.2f;

// A mini-bomb hops a little over a tile out of the blast and bursts there.
constexpr float kMiniBombSpeed = 3;
constexpr float kMiniBombSeconds = 0.4f;
constexpr float kMiniBombArcHeight = 0.5f;
constexpr float kMiniBombRadius = 0.8f;

// An ice shard flies three and a half tiles.
constexpr float kShardSpeed = 9;
constexpr float kShardSeconds = 0.4f;
constexpr float kShardRadius = 0.3f;

// The ice bomb's slow and the poison bomb's poison.
constexpr float kFrostSlowSeconds = 1.5f;
constexpr float kFrostSlowScale = 0.6f;
constexpr int kPoisonTickDamage = 4;
constexpr float kPoisonSeconds = 4;  // four ticks

// ---- Looks.

constexpr Color kShell = Color::Rgb(0x4B5263);  // lighter than the night ground
constexpr Color kCork = Color::Rgb(0xA1785A);
constexpr Color kIce = palette::Frost;
constexpr Color kIceDeep = Color::Rgb(0x4FB6E0);

// A blast of radius 1, hidden until the bomb lands: a flash over the ground it covers and a
// burst of sparks to its edge for as long as the impact shows.
GameObject& AddImpact(GameObject& root, SpritePtr flash, Color sparks) {
    GameObject* impact = root.scene().CreateGameObject("Impact", &root);
    // The flash lies on the ground, under the enemies it reaches.
    AddSprite(*impact, "Flash", std::move(flash), {0, 0}, sorting::Enemy - 1);
    GameObject* burst = root.scene().CreateGameObject("Sparks", impact);
    burst->AddComponentWith<engine::ParticleEffect>([&](engine::ParticleEffect& fx) {
        fx.startLifetime = BombProjectile::kImpactSeconds;
        fx.color = sparks;
        fx.startSize = 0.16f;
        fx.radius = 1;
        fx.count = 10;
        fx.sortingOrder = sorting::Projectile + 2;
    });
    impact->SetActive(false);
    return *impact;
}

SpritePtr Flash(Color colour) {
    return MakeSprite({.shape = LookShape::Circle, .size = {2, 2}, .color = colour.WithAlpha(0.3f)});
}

// Round bombs with a lit fuse: the fire bomb in its hero's rim, the mini-bomb smaller.
struct RoundBombLook {
    float size;
    Color rim;
    SpritePtr shell = MakeSprite({.shape = LookShape::Circle,
                                  .size = {size, size},
                                  .color = kShell,
                                  .outlineColor = rim,
                                  .outlineWidth = size * 0.08f});
    SpritePtr shine = MakeSprite({.shape = LookShape::Circle,
                                  .size = {size * 0.25f, size * 0.25f},
                                  .color = palette::Light.WithAlpha(0.55f)});
    SpritePtr fuse = MakeSprite({.shape = LookShape::RoundedSquare, .size = {size * 0.16f, size * 0.3f},
                                 .color = palette::PowerDeep});
    SpritePtr spark = MakeSprite({.shape = LookShape::Star, .size = {size * 0.4f, size * 0.4f}, .color = palette::PowerHot});
    SpritePtr flash = Flash(palette::Flame);
};

GameObject* BuildRoundBody(GameObject& root, const RoundBombLook& look) {
    float s = look.size;
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Fuse", look.fuse, {s * 0.22f, s * 0.5f}, sorting::Projectile + 1);
    AddSprite(*body, "Shell", look.shell, {0, 0}, sorting::Projectile + 1);
    AddSprite(*body, "Shine", look.shine, {-s * 0.18f, s * 0.18f}, sorting::Projectile + 2);
    AddSprite(*body, "Spark", look.spark, {s * 0.26f, s * 0.68f}, sorting::Projectile + 2);
    return body;
}

// The template's blast sound. The shot builders are made from a colour alone, so the clip is
// taken from the sound catalogue when a bomb is made, in the running game.
engine::AudioClipPtr ExplosionSound() {
    AudioManager* audio = AudioManager::Instance();
    const AudioContainerSO* sounds = audio ? audio->commonSound : nullptr;
    return sounds && sounds->Contains(kExplosionClip) ? sounds->GetClip(kExplosionClip) : nullptr;
}

const engine::Template* Launched(std::string_view path) { return engine::Runtime::Current().resources().Load(path); }

void SetFlight(BombProjectile& bomb, GameObject* body, GameObject& impact) {
    bomb.display = body;
    bomb.impact = &impact;
    bomb.height = kBombArcHeight;
    bomb.lifeTime = kBombFlightSeconds;
    bomb.explodeSfx = ExplosionSound();
}

void BuildFireBomb(GameObject& root, const RoundBombLook& look) {
    GameObject* body = BuildRoundBody(root, look);
    GameObject& impact = AddImpact(root, look.flash, palette::Flame);
    root.AddComponentWith<FireBombProjectile>([&](FireBombProjectile& bomb) {
        SetFlight(bomb, body, impact);
        bomb.miniBomb = Launched(kMiniBombPath);
    });
}

void BuildMiniBomb(GameObject& root, const RoundBombLook& look) {
    GameObject* body = BuildRoundBody(root, look);
    GameObject& impact = AddImpact(root, look.flash, palette::Flame);
    root.AddComponentWith<MiniBomb>([&](MiniBomb& bomb) {
        bomb.display = body;
        bomb.impact = &impact;
        bomb.height = kMiniBombArcHeight;
        bomb.radius = kMiniBombRadius;
        bomb.speed = kMiniBombSpeed;
        bomb.lifeTime = kMiniBombSeconds;
    });
}

// A faceted ball of ice around a bright core in its hero's colour.
struct IceBombLook {
    Color core;
    SpritePtr ball = MakeSprite({.shape = LookShape::Octagon,
                                 .size = {0.4f, 0.4f},
                                 .color = kIceDeep,
                                 .outlineColor = palette::Light,
                                 .outlineWidth = 0.02f});
    SpritePtr facet = MakeSprite({.shape = LookShape::Diamond, .size = {0.27f, 0.3f}, .color = kIce});
    SpritePtr heart = MakeSprite({.shape = LookShape::Diamond, .size = {0.1f, 0.11f}, .color = core});
    SpritePtr flash = Flash(kIce);
};

void BuildIceBomb(GameObject& root, const IceBombLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Ball", look.ball, {0, 0}, sorting::Projectile + 1);
    AddSprite(*body, "Facet", look.facet, {0, 0}, sorting::Projectile + 2);
    AddSprite(*body, "Heart", look.heart, {0, 0}, sorting::Projectile + 2);
    GameObject& impact = AddImpact(root, look.flash, kIce);
    root.AddComponentWith<IceBoom>([&](IceBoom& bomb) {
        SetFlight(bomb, body, impact);
        bomb.straightProjectile = Launched(kIceShardPath);
        bomb.statusEffectData.slowDownDuration = kFrostSlowSeconds;
        bomb.statusEffectData.slowDownScale = kFrostSlowScale;
    });
}

// A thin splinter of ice along its facing.
struct ShardLook {
    SpritePtr splinter = MakeSprite({.shape = LookShape::Diamond,
                                     .size = {0.44f, 0.13f},
                                     .color = kIce,
                                     .outlineColor = palette::Light.WithAlpha(0.8f),
                                     .outlineWidth = 0.012f});
};

void BuildShard(GameObject& root, const ShardLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Splinter", look.splinter, {0, 0}, sorting::Projectile + 1);
    root.AddComponentWith<StraightProjectile>([&](StraightProjectile& shard) {
        shard.display = body;
        shard.radius = kShardRadius;
        shard.speed = kShardSpeed;
        shard.lifeTime = kShardSeconds;
    });
}

// A round green flask with a pale neck and a cork, rimmed in its hero's colour.
struct FlaskLook {
    Color rim;
    SpritePtr bowl = MakeSprite({.shape = LookShape::Circle,
                                 .size = {0.38f, 0.38f},
                                 .color = palette::Poison,
                                 .outlineColor = rim,
                                 .outlineWidth = 0.03f});
    SpritePtr neck = MakeSprite({.size = {0.12f, 0.14f}, .color = palette::Light.WithAlpha(0.85f)});
    SpritePtr cork = MakeSprite({.shape = LookShape::RoundedSquare, .size = {0.15f, 0.08f}, .color = kCork});
    SpritePtr bubble = MakeSprite({.shape = LookShape::Circle, .size = {0.08f, 0.08f}, .color = palette::Light.WithAlpha(0.7f)});
    SpritePtr flash = Flash(palette::Poison);
};

void BuildPoisonBomb(GameObject& root, const FlaskLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    AddSprite(*body, "Neck", look.neck, {0, 0.22f}, sorting::Projectile + 1);
    AddSprite(*body, "Cork", look.cork, {0, 0.31f}, sorting::Projectile + 2);
    AddSprite(*body, "Bowl", look.bowl, {0, 0}, sorting::Projectile + 1);
    AddSprite(*body, "Bubble", look.bubble, {-0.07f, 0.05f}, sorting::Projectile + 2);
    GameObject& impact = AddImpact(root, look.flash, palette::Poison);
    root.AddComponentWith<PoisonProjectile>([&](PoisonProjectile& bomb) {
        SetFlight(bomb, body, impact);
        bomb.statusEffectData.rawDamage = kPoisonTickDamage;
        bomb.statusEffectData.duration = kPoisonSeconds;
    });
}

}  // namespace

ShotBuilder MakeFireBomb(Color colour) { return ShareLook<RoundBombLook, BuildFireBomb>({0.42f, colour}); }
ShotBuilder MakeIceBomb(Color colour) { return ShareLook<IceBombLook, BuildIceBomb>({colour}); }
ShotBuilder MakePoisonBomb(Color colour) { return ShareLook<FlaskLook, BuildPoisonBomb>({colour}); }

void RegisterBombLaunches(engine::Resources& resources) {
    resources.Register(std::string(kMiniBombPath), ShareLook<RoundBombLook, BuildMiniBomb>({0.28f, palette::Flame}));
    resources.Register(std::string(kIceShardPath), ShareLook<ShardLook, BuildShard>({}));
}

void AddBombLaunches(engine::Pool& pool, const engine::Resources& resources) {
    for (std::string_view path : {kMiniBombPath, kIceShardPath})
        if (const engine::Template* source = resources.Load(path)) pool.AddTemplate(*source);
}
