#pragma once
#include <string>
#include <vector>

#include "Scripts/ItemData/CharacterStats.h"
#include "Scripts/ItemData/ECharacterType.h"
#include "Scripts/ItemData/ItemIngameSO.h"
#include "Scripts/ItemData/SkillInfo.h"

// A hero definition.
class CharacterObjectSO : public ItemIngameSO {
public:
    ECharacterType characterType = ECharacterType::Damage;
    CharacterStats orginalStat;
    std::string character;     // template path of the hero, e.g. "Characters/Character1"
    int numTriggerAttack = 1;  // charge gathered before an attack
    std::vector<SkillInfo> skillInfos;
};
