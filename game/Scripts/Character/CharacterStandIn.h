#pragma once
// The attack every hero kind shares until it gets its own projectile: the kind's animations, and a
// fresh damage record handed to LaunchStandIn where the projectile will be launched.
#include <optional>

#include "Scripts/Character/Character.h"

class CharacterStandIn : public Character {
public:
    // The base's set-up, then "idle" looping.
    void Initialize(const CharacterObjectSO& definition) override;
    // "attack" once, then "idle" looping, behind what plays already; one record per attack.
    void StartAttack() override;
    void Dispose() override {}

    const std::optional<DamageInfo>& lastLaunch() const { return lastLaunch_; }
    int launchCount() const { return launchCount_; }

protected:
    virtual void LaunchStandIn(DamageInfo damageInfo);

private:
    std::optional<DamageInfo> lastLaunch_;
    int launchCount_ = 0;
};
