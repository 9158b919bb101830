/*
 * Picks the template by the data's type, makes an object from it and initialises the StatusEffect
 * found on it. The result is not on an enemy yet: ApplyStatusEffect then places, starts and lists
 * it.
 */
#include "Scripts/StatusEffect/StatusEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Moorland {

const engine::Template* StatusEffectManager::TemplateFor(StatusEffectType type) const {
    // No default case, so a compiler that checks enum switches can point out a new type that lacks
    // one. A value outside the enum falls through to nullptr.
    switch (type) {
        case StatusEffectType::BURNING: return burningEffect;
        case StatusEffectType::FROSTBITE: return frostbiteEffect;
        case StatusEffectType::ELECTROCUTE: return ElectrocuteEffect;
        case StatusEffectType::BLEEDING: return bleedingEffect;
        case StatusEffectType::POISON: return poisonEffect;
        case StatusEffectType::CURSE: return curseEffect;
        case StatusEffectType::STUNNING: return stunningEffect;
        case StatusEffectType::KNOCKUP: return knockUpEffect;
    }
    return nullptr;
}

StatusEffect* StatusEffectManager::CreateEffect(const StatusEffectData& statusEffectData) {
    const engine::Template* source = TemplateFor(statusEffectData.effectType);
    StatusEffect* effect = nullptr;
    if (source)
        if (engine::GameObject* made = engine::Instantiate(*source)) effect = made->GetComponent<StatusEffect>();
    // A missing template, a failed Instantiate and an object without a StatusEffect all end here
    // with the same message.
    if (!effect) {
        engine::Log::Error("No status effect template for type " +
                           std::to_string(static_cast<int>(statusEffectData.effectType)));
        return nullptr;
    }
    // Done before the caller gets the effect, so OnStartEffect can rely on values taken from the
    // data, such as the knock-up time.
    effect->Initialize(statusEffectData);
    return effect;
}

}  // namespace Moorland
