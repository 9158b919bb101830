/*
 * Registers one template per hero definition and builds the hero when that template is used.
 * Registration checks the ID and gathers the skeleton, sound and projectile into one small struct,
 * so bad data fails at load time instead of when a hero appears. Building then picks the class
 * from the ID, adds it to the root, does the wiring shared by all kinds, and sets the extra fields
 * that only some kinds have.
 */
#include "Scene/HeroTemplates.h"

#include <concepts>
#include <string>
#include <string_view>

#include "Scene/Palette.h"
#include "Scene/ProjectileTemplates.h"
#include "Scene/SortingOrders.h"
#include "Scripts/Character/CharacterKinds.h"
#include "Scripts/Common/AnimationHandle.h"
#include "Scripts/Common/PieceTemplateData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"

using engine::GameObject;

namespace {

// Must match the cases in BuildHero: registration accepts IDs from 1 to this number, and an
// accepted ID without a case would build an object with no hero on it.
constexpr int kKindCount = 10;

// The attack values the heroes' templates carry.
constexpr int kGunnerDoubleAttackRate = 30;  // percent
// Seconds into the attack at which the heroes that time their shot let it go, by kind.
float DelaySpawnBullet(int kind) {
    // Kinds not listed get 0. The value is used only for classes derived from
    // DelayedShotCharacter, so a new kind of that sort needs its own case here to have a delay.
    switch (kind) {
        case 3: return 0.4f;
        case 5: return 0.45f;
        case 7: return 0.35f;
        default: return 0;
    }
}

// Copied into each template's builder. The projectile is a plain pointer that is not owned, so the
// registered template has to outlive the builders that refer to it.
struct HeroParts {
    int kind;
    engine::SkeletonDataPtr skeleton;
    engine::AudioClipPtr shootSFX;
    const engine::Template* projectile;  // none for a hero that fires nothing
};

// Works through the base class, so every kind gets the same children. The picture, the spawn point
// and the spark are separate objects under the root.
void WireHero(Character& hero, GameObject& root, const HeroParts& parts) {
    engine::Scene& scene = root.scene();
    GameObject* picture = scene.CreateGameObject("root", &root);
    picture->AddComponentWith<engine::SkeletonAnimation>([&](engine::SkeletonAnimation& skeleton) {
        skeleton.skeletonData = parts.skeleton;
        skeleton.sortingOrder = sorting::Piece;
    });
    hero.animationHandle = picture->AddComponent<AnimationHandle>();
    hero.root = picture;

    GameObject* spawnPoint = scene.CreateGameObject("spawnPoint", &root);
    spawnPoint->transform().SetLocalPosition({0.2f, 0.15f, 0});
    hero.spawnPoint = spawnPoint;

    GameObject* spark = scene.CreateGameObject("shockFX", &root);
    hero.shockFX = spark->AddComponentWith<engine::ParticleEffect>([](engine::ParticleEffect& fx) {
        // Keeps the spark from playing by itself when the hero appears.
        fx.playOnAwake = false;
        fx.startLifetime = 0.3f;
        fx.color = palette::PowerHot;
        fx.startSize = 0.12f;
        fx.radius = 0.35f;
        fx.count = 6;
        fx.sortingOrder = sorting::TileEffect;
    });
    hero.shootSFX = parts.shootSFX;
}

// The checks on the class are made at compile time. A kind without the field never has the
// assignment compiled, so one function serves kinds with different members.
template <class Kind>
void BuildKind(GameObject& root, const HeroParts& parts) {
    Kind* hero = root.AddComponent<Kind>();
    WireHero(*hero, root, parts);
    if constexpr (std::derived_from<Kind, AttackingCharacter>) hero->projectile = parts.projectile;
    // Kind 5 would get 0.45 seconds here if its class derives from DelayedShotCharacter; otherwise
    // the line disappears.
    if constexpr (std::derived_from<Kind, DelayedShotCharacter>) hero->delaySpawnBullet = DelaySpawnBullet(parts.kind);
    if constexpr (std::same_as<Kind, Character1>) hero->doubleAttackRate = kGunnerDoubleAttackRate;
}

void BuildHero(GameObject& root, const HeroParts& parts) {
    switch (parts.kind) {
        case 1: return BuildKind<Character1>(root, parts);
        case 2: return BuildKind<Character2>(root, parts);
        case 3: return BuildKind<Character3>(root, parts);
        case 4: return BuildKind<Character4>(root, parts);
        case 5: return BuildKind<Character5>(root, parts);
        case 6: return BuildKind<Character6>(root, parts);
        case 7: return BuildKind<Character7>(root, parts);
        case 8: return BuildKind<Character8>(root, parts);
        case 9: return BuildKind<Character9>(root, parts);
        case 10: return BuildKind<Character10>(root, parts);
    }
}

}  // namespace

void RegisterHeroTemplates(engine::Resources& resources, const GameData& data) {
    for (const CharacterObjectSO* hero : data.itemObjectContainer.GetItemObjects<CharacterObjectSO>(ItemType::Character)) {
        // Empty entries in the catalogue are skipped, not reported.
        if (!hero) continue;
        std::string name = "Character" + std::to_string(hero->ID);
        // Throws, so the code after a call to it can rely on the check having passed. Heroes
        // registered earlier in the loop stay registered.
        auto fail = [&](const std::string& why) {
            throw DataError("hero template \"" + hero->character + "\": " + why);
        };
        if (hero->ID < 1 || hero->ID > kKindCount) fail("no hero kind has ID " + std::to_string(hero->ID));
        // The shot sound is optional.
        const std::string shot = "Shot_" + name;
        const AudioContainerSO& sounds = data.audio.commonSound;
        // The clip is asked for only when the container has it; otherwise the hero gets a null
        // sound.
        HeroParts parts{hero->ID, data.skeletons.Find(name), sounds.Contains(shot) ? sounds.GetClip(shot) : nullptr,
                        nullptr};
        if (!parts.skeleton) fail("no skeleton \"" + name + "\"");
        // An empty path means this hero fires nothing, and the projectile stays null. A path that
        // is given but not registered is an error.
        if (std::string_view path = ProjectileTemplatePath(hero->ID); !path.empty()) {
            if (!resources.Contains(path)) fail("no projectile template \"" + std::string(path) + "\"");
            parts.projectile = resources.Load(path);
        }
        // Registered under the path in the definition, while the skeleton and sound are looked up
        // by the name made from the ID. The parts are captured by value because the local struct
        // ends with this turn of the loop.
        resources.Register(
            hero->character, [parts](GameObject& root) { BuildHero(root, parts); }, piece_template::HeroData(name));
    }
}
