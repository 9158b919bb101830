#pragma once
// Minimal stand-in for the level controller: only the level state that the board tiles read.
// The full controller replaces this file.
#include <cstdint>

enum class ELevelState : int32_t { Prepare = 0, Battle = 1, End = 2 };

class LevelController {
public:
    // Shared by all code; Prepare at the start of every runtime.
    static ELevelState levelState();
    static void SetLevelState(ELevelState state);
};
