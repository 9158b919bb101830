#pragma once
// An enemy field with the status-effect templates and their manager, one enemy far left of the
// board (it walks for a minute before it reaches it) and the effects' data at their defaults.
#include <memory>

#include "Scene/StatusEffectTemplates.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/StatusEffect/CrowdControlData.h"
#include "Scripts/StatusEffect/DamageOverTimeData.h"
#include "Scripts/StatusEffect/StatusEffectApplication.h"
#include "support/EnemyField.h"

namespace testing_support {

// Data of the type at the values a new data object of that kind has.
inline std::unique_ptr<Moorland::StatusEffectData> DefaultData(Moorland::StatusEffectType type) {
    using namespace Moorland;
    switch (type) {
        case StatusEffectType::BURNING: return std::make_unique<BurningEffectData>(nullptr, type);
        case StatusEffectType::BLEEDING: return std::make_unique<BleedingEffectData>(nullptr, type);
        case StatusEffectType::POISON: return std::make_unique<PoisonEffectData>();
        case StatusEffectType::FROSTBITE: return std::make_unique<FrostbiteEffectData>();
        case StatusEffectType::STUNNING: return std::make_unique<StunningEffectData>(nullptr, type);
        case StatusEffectType::KNOCKUP: return std::make_unique<KnockUpEffectData>();
        case StatusEffectType::ELECTROCUTE: return std::make_unique<ElectrocuteEffectData>(nullptr, type);
        case StatusEffectType::CURSE: return std::make_unique<CurseEffectData>(nullptr, type);
    }
    return nullptr;
}

struct EffectField : EnemyField {
    Moorland::StatusEffectManager* manager = nullptr;
    SpawnEnemy* spawner = nullptr;
    EnemyController* enemy = nullptr;

    EffectField() {
        RegisterStatusEffectTemplates(t.runtime.resources());
        manager = CreateStatusEffectManager(t.scene(), t.runtime.resources());
        spawner = level->spawnEnemy.Get();
        enemy = SpawnLeft(-60);
        spawner->enemys.emplace_back(enemy);
    }

    Moorland::StatusEffect* Apply(const Moorland::StatusEffectData& data,
                                  Moorland::EffectPlacement placement = Moorland::EffectPlacement::AboveEnemy) {
        return Moorland::ApplyStatusEffect(*enemy, data.effectType, data, placement);
    }
    int Listed(Moorland::StatusEffectType type) const {
        int count = 0;
        for (const auto& effect : enemy->activeStatusEffects)
            if (effect && effect->statusName == type) ++count;
        return count;
    }
    float TimeScale() const { return enemy->animEnemy->skeletonAnimation()->state().TimeScale(); }
    void Pause() {
        game->SwitchGameState(GameState::Pause);
        spawner->PauseEnemes();
    }
    void Resume() {
        game->SwitchGameState(GameState::Playing);
        spawner->ResumeEnemies();
    }
};

}  // namespace testing_support
