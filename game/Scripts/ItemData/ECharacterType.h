#pragma once
// A hero's kind as the hero-info popup names it.
#include <cstdint>
#include <string>

enum class ECharacterType : int32_t {
    Damage = 0,
    Support = 1,
    Effect = 2,
};

// "Damage", "Support" or "Effect"; the number for a value outside the three.
std::string ToString(ECharacterType type);
