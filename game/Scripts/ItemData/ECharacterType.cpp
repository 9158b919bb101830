/*
 * Gives a hero kind its display text; the switch has no default, so a value outside it, such as 7,
 * drops through and becomes "7".
 */
#include "Scripts/ItemData/ECharacterType.h"

std::string ToString(ECharacterType type) {
    switch (type) {
        case ECharacterType::Damage: return "Damage";
        case ECharacterType::Support: return "Support";
        case ECharacterType::Effect: return "Effect";
    }
    return std::to_string(static_cast<int32_t>(type));
}
