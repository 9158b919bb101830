/*
 * Puts a text spawner and the damage-number component on one new object, the spawner first because
 * the component is given a pointer to it.
 */
#include "Scene/DamageNumbersSetup.h"

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scripts/Enemy/Enemy.h"

FloatingDamageNumbers* CreateDamageNumbers(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("DamageNumbers");
    auto* spawner = object->AddComponentWith<engine::FloatingTextSpawner>(
        [](engine::FloatingTextSpawner& s) {
            s.sortingOrder = sorting::DamageNumber;
            s.maxShown = kMaxDamageNumbers;
        });
    return object->AddComponentWith<FloatingDamageNumbers>([&](FloatingDamageNumbers& numbers) {
        numbers.spawner = spawner;
        // The key is the enemy's own constant, so the style's name is written in one place.
        numbers.styles[Enemy::kDamageNumberStyle] = {
            .color = palette::DamageText,
            .criticalColor = palette::CriticalText,
            .outlineColor = palette::Ink,
        };
    });
}
