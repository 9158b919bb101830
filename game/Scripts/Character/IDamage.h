/*
 * Lets a hit be delivered without knowing the receiver's class.
 */
#pragma once
// What can receive a hit.
#include "Scripts/Character/CharacterType.h"
#include "Scripts/Character/DamageInfo.h"

class IDamage {
public:
    virtual ~IDamage() = default;
    // The record comes by value, so a receiver may alter its copy without changing the sender's.
    virtual void TakeDamage(DamageInfo damageInfo) = 0;
    virtual CharacterType GetCharacterType() const = 0;
};
