#pragma once
// What the enemy template "Enemy_{id}" is made from: its stats and the names in its skeleton.
#include <string>

#include "Scripts/ItemData/CharacterStats.h"

struct EnemyDefinition {
    int id = 0;
    CharacterStats originalStats;
    std::string animNameIdle;
    std::string animNameMove;
    std::string animNameAttack;
    std::string animNameDie;
    std::string eventAttack;  // the animation event at which an attack lands
};
