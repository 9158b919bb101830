#include "Scripts/Manager/LevelController.h"

#include "engine/core/Statics.h"

namespace {
ELevelState& State() {
    static ELevelState state = ELevelState::Prepare;
    static const int resetId = engine::statics::RegisterReset([] { state = ELevelState::Prepare; });
    (void)resetId;
    return state;
}
}  // namespace

ELevelState LevelController::levelState() { return State(); }

void LevelController::SetLevelState(ELevelState state) { State() = state; }
