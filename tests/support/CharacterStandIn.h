#pragma once
// A hero kind for tests: the kind's animations, and a fresh damage record kept (and counted) where
// a real kind would launch its projectile.
#include <optional>

#include "Scripts/Character/Character.h"

namespace testing_support {

class CharacterStandIn : public Character {
public:
    // The base's set-up, then "idle" looping.
    void Initialize(const CharacterObjectSO& definition) override {
        Character::Initialize(definition);
        if (animationHandle) animationHandle->PlayAnimation("idle", 0, 0, true, false);
    }
    // "attack" once, then "idle" looping, behind what plays already; one record per attack.
    void StartAttack() override {
        if (animationHandle) {
            animationHandle->AddAnimation("attack", 0, false, 0);
            animationHandle->AddAnimation("idle", 0, true, 0);
        }
        LaunchStandIn(GetDamageInfo());
    }
    void Dispose() override {}

    const std::optional<DamageInfo>& lastLaunch() const { return lastLaunch_; }
    int launchCount() const { return launchCount_; }

protected:
    virtual void LaunchStandIn(DamageInfo damageInfo) {
        lastLaunch_ = std::move(damageInfo);
        ++launchCount_;
    }

private:
    std::optional<DamageInfo> lastLaunch_;
    int launchCount_ = 0;
};

}  // namespace testing_support
