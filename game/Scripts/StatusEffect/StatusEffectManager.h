#pragma once
// Holds one template per effect type and makes the effects from them.
#include "Scripts/Common/Singleton.h"
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/core/Resources.h"

namespace Moorland {

class StatusEffectManager : public ::Singleton<StatusEffectManager> {
public:
    const engine::Template* burningEffect = nullptr;
    const engine::Template* frostbiteEffect = nullptr;
    const engine::Template* ElectrocuteEffect = nullptr;
    const engine::Template* bleedingEffect = nullptr;
    const engine::Template* poisonEffect = nullptr;
    const engine::Template* curseEffect = nullptr;
    const engine::Template* stunningEffect = nullptr;
    const engine::Template* knockUpEffect = nullptr;

    // A new effect of the data's type, a root object at the template's placement, initialised
    // from the data. nullptr, with an error line, when the type has no template.
    StatusEffect* CreateEffect(const StatusEffectData& statusEffectData);

private:
    const engine::Template* TemplateFor(StatusEffectType type) const;
};

}  // namespace Moorland
