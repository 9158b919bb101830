/*
 * Plays the attack animations and stores the damage record instead of firing, keeping the latest
 * record and a running count.
 */
#include "Scripts/Character/CharacterStandIn.h"

void CharacterStandIn::Initialize(const CharacterObjectSO& definition) {
    Character::Initialize(definition);
    if (animationHandle) animationHandle->PlayAnimation("idle", 0, 0, true, false);
}

// Needs no target, and a record is made even when there is no animationHandle.
void CharacterStandIn::StartAttack() {
    if (animationHandle) {
        animationHandle->AddAnimation("attack", 0, false, 0);
        animationHandle->AddAnimation("idle", 0, true, 0);
    }
    LaunchStandIn(GetDamageInfo());
}

void CharacterStandIn::LaunchStandIn(DamageInfo damageInfo) {
    lastLaunch_ = std::move(damageInfo);
    ++launchCount_;
}
