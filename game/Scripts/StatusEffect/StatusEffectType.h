/*
 * Numbers the kinds of effect; StatusEffectManager chooses a template by this value.
 */
#pragma once
#include <cstdint>

namespace Moorland {

enum class StatusEffectType : int32_t {
    BURNING = 0,
    FROSTBITE = 1,
    ELECTROCUTE = 2,
    BLEEDING = 3,
    POISON = 4,
    CURSE = 5,
    STUNNING = 6,
    KNOCKUP = 7,
};

}  // namespace Moorland
