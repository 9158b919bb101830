#pragma once
// The states of an enemy. Heroes, projectiles and queries skip an enemy in Die.
#include <cstdint>
#include <string>

enum class EnemyStatus : int32_t { Idle = 0, Move = 1, Attack = 2, Die = 3 };

// The state's own name ("Idle", "Move", "Attack", "Die"); the number for any other value.
std::string ToString(EnemyStatus status);
