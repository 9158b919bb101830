#pragma once
// A curse gathers curse points: at one short of the maximum its mark shows, at the maximum the
// enemy takes a hit of its whole current health and the curse ends. Otherwise it lasts as long
// as its enemy.
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/core/GameObject.h"

namespace Moorland {

class CurseEffect : public StatusEffect {
public:
    static constexpr int kCursePointMax = 5;

    int cursePointAdd = 0;  // points gathered
    int cursePointMAX = kCursePointMax;
    engine::GameObject* curseEff = nullptr;  // the mark, hidden until shown

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
};

}  // namespace Moorland
