#pragma once
// A shot field with the status effects and heroes to fire from. A test hero stands where it is put,
// at the depth enemies walk at on its row, with its shot point on itself; it never attacks by
// itself. Shots are taken from the pool at the hero's shot point and started with the hero as
// their owner, as a hero launches them.
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "Scene/StatusEffectTemplates.h"
#include "Scripts/Character/Character.h"
#include "Scripts/StatusEffect/StatusEffectManager.h"
#include "support/ShotField.h"

namespace testing_support {

class TestHero final : public Character {
public:
    void StartAttack() override {}
    void Dispose() override {}
};

struct HeroShotField : ShotField {
    HeroShotField() {
        RegisterStatusEffectTemplates(field.t.runtime.resources());
        CreateStatusEffectManager(field.t.scene(), field.t.runtime.resources());
    }

    // level: the merge level; statLevel: the level of its stats record.
    TestHero* Hero(glm::vec2 at, int level = 1, int statLevel = 1) {
        engine::GameObject* object = field.t.scene().CreateGameObject("Hero");
        object->transform().SetPosition(AtDepth(at));
        auto* hero = object->AddComponent<TestHero>();
        hero->spawnPoint = field.t.scene().CreateGameObject("spawnPoint", object);
        hero->level = level;
        hero->characterStats.level = statLevel;
        return hero;
    }
    template <class T>
    T* Fire(std::string_view path, Character& hero, Enemy* target, int damage = 7) {
        glm::vec3 at = hero.spawnPoint->transform().position();
        T* shot = FactoryObject::Spawn<T>(FactoryObject::Projectile, Template(path), at, glm::quat(1, 0, 0, 0));
        DamageInfo record;
        record.damage = damage;
        shot->Initialize(record, target, &hero);
        return shot;
    }
    // The hero sold or merged away.
    void Remove(Character& hero) { field.t.scene().Destroy(&hero.gameObject()); }
};

}  // namespace testing_support
