/*
 * Turns an enemy state into text, as used by the death log; a value outside the enumerators
 * becomes its number.
 */
#include "Scripts/Enemy/EnemyStatus.h"

#include <string>

std::string ToString(EnemyStatus status) {
    switch (status) {
        case EnemyStatus::Idle: return "Idle";
        case EnemyStatus::Move: return "Move";
        case EnemyStatus::Attack: return "Attack";
        case EnemyStatus::Die: return "Die";
    }
    return std::to_string(static_cast<int32_t>(status));
}
