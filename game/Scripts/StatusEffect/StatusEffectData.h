#pragma once
// What an application hands an effect: which kind to make, who caused it, and the kind's own
// values. Shared by reference: a projectile template's data object serves every effect it applies.
#include <utility>

#include "Scripts/StatusEffect/StatusEffectType.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"

class Character;

namespace Moorland {

class StatusEffectData {
public:
    StatusEffectType effectType = StatusEffectType::BURNING;
    engine::Handle<Character> owner;  // may be empty

    virtual ~StatusEffectData() = default;
    // Stores the owner; nothing calls it.
    void Initialize(engine::Handle<Character> newOwner) { owner = std::move(newOwner); }

protected:
    StatusEffectData() = default;
    StatusEffectData(engine::Handle<Character> owner, StatusEffectType effectType)
        : effectType(effectType), owner(std::move(owner)) {}
};

// The data as the kind an effect expects; nullptr, with an error line, when it is another kind.
template <class T>
const T* DataAs(const StatusEffectData& data) {
    const T* kind = dynamic_cast<const T*>(&data);
    if (!kind) engine::Log::Error("Status effect given data of another kind");
    return kind;
}

}  // namespace Moorland
