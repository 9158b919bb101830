/*
 * Turns the eight status effects into templates and gives the scene a manager that holds them.
 * Each builder fills an empty root with its particle children, if it has some, and then adds the
 * effect component, passing it pointers to the children it has to control.
 * RegisterStatusEffectTemplates has to run before CreateStatusEffectManager, which loads the
 * templates by the same paths.
 */
#include "Scene/StatusEffectTemplates.h"

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scripts/StatusEffect/BleedingEffect.h"
#include "Scripts/StatusEffect/BurningEffect.h"
#include "Scripts/StatusEffect/CurseEffect.h"
#include "Scripts/StatusEffect/ElectrocuteEffect.h"
#include "Scripts/StatusEffect/FrostbiteEffect.h"
#include "Scripts/StatusEffect/KnockUpEffect.h"
#include "Scripts/StatusEffect/PoisonEffect.h"
#include "Scripts/StatusEffect/StunningEffect.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::ParticleEffect;
using namespace Moorland;

namespace {

// Registration and loading both use these constants, so the two sides cannot drift apart in
// spelling.
constexpr const char* kBurning = "StatusEffects/Burning";
constexpr const char* kFrostbite = "StatusEffects/Frostbite";
constexpr const char* kElectrocute = "StatusEffects/Electrocute";
constexpr const char* kBleeding = "StatusEffects/Bleeding";
constexpr const char* kPoison = "StatusEffects/Poison";
constexpr const char* kCurse = "StatusEffects/Curse";
constexpr const char* kStunning = "StatusEffects/Stunning";
constexpr const char* kKnockUp = "StatusEffects/KnockUp";

// The builders fill this by position, as colour, loop, playOnAwake, lifetime. Swapping the two
// flags here would still compile and would silently change the effects that set them.
struct Sparkles {
    engine::Color color;
    bool loop = true;
    bool playOnAwake = true;
    float lifetime = 0.5f;
};

// Size, radius, count and sorting order are the same for every effect; only what Sparkles holds
// can differ.
ParticleEffect* AddParticles(GameObject& root, const char* name, Sparkles look) {
    GameObject* object = root.scene().CreateGameObject(name, &root);
    return object->AddComponentWith<ParticleEffect>([&](ParticleEffect& fx) {
        fx.color = look.color;
        fx.loop = look.loop;
        fx.playOnAwake = look.playOnAwake;
        fx.startLifetime = look.lifetime;
        fx.startSize = 0.12f;
        fx.radius = 0.3f;
        fx.count = 6;
        fx.sortingOrder = sorting::StatusEffect;
    });
}

void BuildBurning(GameObject& root) {
    // Only the colour is given, so the defaults apply: the flames loop and start by themselves,
    // with a lifetime of half a second.
    ParticleEffect* flames = AddParticles(root, "Flames", {palette::Flame});
    root.AddComponentWith<BurningEffect>([&](BurningEffect& e) { e.bunningEffect = flames; });
}

void BuildBleeding(GameObject& root) {
    ParticleEffect* drops = AddParticles(root, "Drops", {palette::Bleed});
    root.AddComponentWith<BleedingEffect>([&](BleedingEffect& e) { e.bleedingEff = drops; });
}

void BuildPoison(GameObject& root) {
    // The returned pointer is dropped, since PoisonEffect is handed no particles: the bubbles
    // start and loop on their own.
    AddParticles(root, "Bubbles", {palette::Poison});
    root.AddComponent<PoisonEffect>();
}

void BuildFrostbite(GameObject& root) {
    // None of the four starts by itself, because playOnAwake is false for each; the component gets
    // the pointers instead. The icon loops once started, while the other three are single bursts.
    ParticleEffect* icon = AddParticles(root, "FrostIcon", {palette::Frost, true, false});
    ParticleEffect* froze = AddParticles(root, "Froze", {palette::Frost, false, false});
    ParticleEffect* idle = AddParticles(root, "FrozenIdle", {palette::Frost, false, false});
    ParticleEffect* shards = AddParticles(root, "FrozenBreak", {palette::Light, false, false});
    root.AddComponentWith<FrostbiteEffect>([&](FrostbiteEffect& e) {
        e.frozenEffIcon = icon;
        e.frozeEff = froze;
        e.frozenIdle = idle;
        e.frozenBreak = shards;
    });
}

void BuildStunning(GameObject& root) {
    // Loops like the frost icon, but stays still until something plays it.
    ParticleEffect* stars = AddParticles(root, "StunIcon", {palette::Stun, true, false});
    root.AddComponentWith<StunningEffect>([&](StunningEffect& e) { e.stunningEffIcon = stars; });
}

// Shown by the enemy's motion alone: the effect keeps the place it was made at, off the enemy.
void BuildKnockUp(GameObject& root) { root.AddComponent<KnockUpEffect>(); }

void BuildElectrocute(GameObject& root) {
    // Both flags repeat their defaults only to reach the fourth field; 0.25 seconds is half the
    // usual lifetime and makes the sparks flicker faster.
    AddParticles(root, "Sparks", {palette::Spark, true, true, 0.25f});
    root.AddComponent<ElectrocuteEffect>();
}

void BuildCurse(GameObject& root) {
    ParticleEffect* mark = AddParticles(root, "CurseMark", {palette::Curse});
    // These particles would play on awake, so the whole object is switched off to keep the mark
    // hidden until it is activated.
    mark->gameObject().SetActive(false);
    // Takes the object rather than the particles, unlike the other effects, because the mark is
    // shown by activating its object.
    root.AddComponentWith<CurseEffect>([&](CurseEffect& e) { e.curseEff = &mark->gameObject(); });
}

}  // namespace

void RegisterStatusEffectTemplates(engine::Resources& resources) {
    // Plain functions are enough as builders here, since no effect needs data from outside its own
    // instance.
    resources.Register(kBurning, BuildBurning);
    resources.Register(kFrostbite, BuildFrostbite);
    resources.Register(kElectrocute, BuildElectrocute);
    resources.Register(kBleeding, BuildBleeding);
    resources.Register(kPoison, BuildPoison);
    resources.Register(kCurse, BuildCurse);
    resources.Register(kStunning, BuildStunning);
    resources.Register(kKnockUp, BuildKnockUp);
}

StatusEffectManager* CreateStatusEffectManager(engine::Scene& scene, const engine::Resources& resources) {
    return scene.CreateGameObject("StatusEffectManager")->AddComponentWith<StatusEffectManager>([&](StatusEffectManager& m) {
        // The manager stores what Load returns for each path; no effect is instantiated here.
        m.burningEffect = resources.Load(kBurning);
        m.frostbiteEffect = resources.Load(kFrostbite);
        m.ElectrocuteEffect = resources.Load(kElectrocute);
        m.bleedingEffect = resources.Load(kBleeding);
        m.poisonEffect = resources.Load(kPoison);
        m.curseEffect = resources.Load(kCurse);
        m.stunningEffect = resources.Load(kStunning);
        m.knockUpEffect = resources.Load(kKnockUp);
    });
}
