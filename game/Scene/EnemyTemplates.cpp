/*
 * Turns each enemy definition into a template and gathers those templates, with the hit effect,
 * into one pool. Registration has to come before the pool is created, since the pool finds its
 * templates by loading them under the same names.
 */
#include "Scene/EnemyTemplates.h"

#include <string>

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scripts/Common/AnimationHandle.h"
#include "Scripts/Enemy/EnemyController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"

using engine::GameObject;

namespace {

// One name serves three lookups: the skeleton, the registered template and the pool's load.
// Changing it here changes all three together.
std::string EnemyTemplateName(int id) { return "Enemy_" + std::to_string(id); }

void BuildEnemy(GameObject& root, const EnemyDefinition& enemy, const engine::SkeletonDataPtr& skeleton) {
    root.AddComponentWith<engine::SkeletonAnimation>([&](engine::SkeletonAnimation& body) {
        body.skeletonData = skeleton;
        body.sortingOrder = sorting::Enemy;
    });
    auto* animation = root.AddComponent<AnimationHandle>();
    // Standing, until its first life starts.
    animation->PlayAnimation(enemy.animNameIdle, 0, 0, true, false);
    GameObject* holder = root.scene().CreateGameObject("EffectHolder", &root);
    // The controller is given the animation handle and the holder made above, so both must exist
    // first.
    root.AddComponentWith<EnemyController>([&](EnemyController& controller) {
        controller.effectDisplayHolder = holder;
        controller.originalStats = enemy.originalStats;
        // The runtime stats start equal to the original ones, which are kept in a separate field.
        controller.runtimeStats = enemy.originalStats;
        controller.animEnemy = animation;
        controller.animNameIdle = enemy.animNameIdle;
        controller.animNameMove = enemy.animNameMove;
        controller.animNameAttack = enemy.animNameAttack;
        controller.animNameDie = enemy.animNameDie;
        controller.eventAttack = enemy.eventAttack;
    });
}

// A short red spray, once per hit.
void BuildHitEffect(GameObject& root) {
    root.AddComponentWith<engine::ParticleEffect>([](engine::ParticleEffect& fx) {
        fx.startLifetime = 0.35f;
        fx.color = palette::Blood;
        fx.startSize = 0.13f;
        fx.radius = 0.35f;
        fx.count = 7;
        fx.sortingOrder = sorting::HitEffect;
    });
}

}  // namespace

void RegisterEnemyTemplates(engine::Resources& resources, const GameData& data) {
    for (const auto& [id, enemy] : data.enemies) {
        engine::SkeletonDataPtr skeleton = data.skeletons.Find(EnemyTemplateName(id));
        // The definition and the skeleton are captured by value, so building an enemy later does
        // not go back to the loop's variables.
        resources.Register(EnemyTemplateName(id),
                           [enemy, skeleton](GameObject& root) { BuildEnemy(root, enemy, skeleton); });
    }
    resources.Register(std::string(Enemy::kHitEffect), BuildHitEffect);
}

engine::Pool& CreateEnemyPool(engine::PoolDirectory& pools, const engine::Resources& resources, const GameData& data) {
    engine::Pool& pool = pools.Create(std::string(Enemy::kPoolName));
    // An enemy whose template does not load is passed over without an error, so calling this
    // before registration would leave the pool without enemies.
    for (const auto& [id, enemy] : data.enemies)
        if (const engine::Template* source = resources.Load(EnemyTemplateName(id))) pool.AddTemplate(*source);
    if (const engine::Template* hit = resources.Load(Enemy::kHitEffect)) {
        pool.AddTemplate(*hit);
        // The hit effect is the only template here given a limit on how many are out.
        pool.LimitOut(*hit, Enemy::kMaxHitEffects);
    }
    return pool;
}
