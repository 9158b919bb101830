#include "Scripts/Character/DamageInfo.h"

#include <cstdint>

#include "engine/core/Runtime.h"

int DamageInfo::DamageCalculation(const CharacterStats& stats) {
    damage = stats.damage;
    damageType = DamageType::NORMAL;
    if (Achieve(stats.critRate, "CRITRATE")) {
        damageType = DamageType::CRITICAL;
        // critDamage is a percentage of the damage; the product is taken wide so it cannot overflow.
        int64_t scaled = static_cast<int64_t>(damage) * stats.critDamage;
        damage = static_cast<int>(static_cast<float>(scaled) / 100.0f);
    }
    return damage;
}

bool DamageInfo::Achieve(int successRate, std::string_view where) {
    return engine::Runtime::Current().random().Range(0, 100) < successRate;
}

void DamageInfo::OnHit(bool status) {
    if (onHitSuccess.HasSubscribers()) onHitSuccess.Raise(status);
}
