#include "Scripts/Common/FactoryObject.h"

using engine::GameObject;
using engine::Pool;
using engine::Pools;

void FactoryObject::Despawn(std::string_view pool, GameObject* instance) {
    // The pool moves it under its own object only when it takes it back: a faulty return moves nothing.
    if (Pool* found = Pools().Find(pool)) found->Despawn(instance, found->gameObject());
}

void FactoryObject::Despawn(std::string_view pool, GameObject* instance, GameObject* parent) {
    if (Pool* found = Pools().Find(pool)) found->Despawn(instance, parent);
}

void FactoryObject::Despawn(std::string_view pool, GameObject* instance, float delay) {
    if (Pool* found = Pools().Find(pool)) found->Despawn(instance, delay);
}

void FactoryObject::Despawn(std::string_view pool, GameObject* instance, float delay, GameObject* parent) {
    if (Pool* found = Pools().Find(pool)) found->Despawn(instance, delay, parent);
}
