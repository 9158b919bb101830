#pragma once
// The game's one entry to the object pools: every spawn and every return of a pooled object
// (projectiles, enemies, hit effects) passes through here. Callers place and initialise what they
// spawn, and keep no pointer to an instance after returning it.
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/pool/PoolDirectory.h"

class FactoryObject {
public:
    static constexpr std::string_view ObjectPool = "Object";
    static constexpr std::string_view Projectile = "Projectile";

    // The T on an instance taken from the pool: nullptr when it carries none, or when the pool or
    // the template name is unknown (an error line then says which).
    template <class T>
    static T* Spawn(std::string_view pool, const engine::Template& source) {
        return SpawnFrom<T>(pool, source);
    }
    template <class T>
    static T* Spawn(std::string_view pool, std::string_view templateName) {
        return SpawnFrom<T>(pool, templateName);
    }
    template <class T>
    static T* Spawn(std::string_view pool, const engine::Template& source, engine::GameObject* parent) {
        return SpawnFrom<T>(pool, source, parent);
    }
    template <class T>
    static T* Spawn(std::string_view pool, std::string_view templateName, engine::GameObject* parent) {
        return SpawnFrom<T>(pool, templateName, parent);
    }
    template <class T>
    static T* Spawn(std::string_view pool, const engine::Template& source, glm::vec3 position, glm::quat rotation) {
        return SpawnFrom<T>(pool, source, position, rotation);
    }
    template <class T>
    static T* Spawn(std::string_view pool, std::string_view templateName, glm::vec3 position, glm::quat rotation) {
        return SpawnFrom<T>(pool, templateName, position, rotation);
    }
    template <class T>
    static T* Spawn(std::string_view pool, const engine::Template& source, glm::vec3 position, glm::quat rotation,
                    engine::GameObject* parent) {
        return SpawnFrom<T>(pool, source, position, rotation, parent);
    }
    template <class T>
    static T* Spawn(std::string_view pool, std::string_view templateName, glm::vec3 position, glm::quat rotation,
                    engine::GameObject* parent) {
        return SpawnFrom<T>(pool, templateName, position, rotation, parent);
    }

    // Back under the pool's own object, keeping its world placement.
    static void Despawn(std::string_view pool, engine::GameObject* instance);
    static void Despawn(std::string_view pool, engine::GameObject* instance, engine::GameObject* parent);
    // After delay seconds of game time, which also pass while the game is paused; 0 or less: now.
    static void Despawn(std::string_view pool, engine::GameObject* instance, float delay);
    static void Despawn(std::string_view pool, engine::GameObject* instance, float delay, engine::GameObject* parent);

private:
    template <class T, class... Args>
    static T* SpawnFrom(std::string_view poolName, const Args&... args) {
        engine::Pool* pool = engine::Pools().Find(poolName);
        engine::GameObject* instance = pool ? pool->Spawn(args...) : nullptr;
        return instance ? instance->GetComponent<T>() : nullptr;
    }
};
