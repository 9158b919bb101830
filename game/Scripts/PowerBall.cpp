/*
 * Shows the look whose index is one below the given level and hides the others, so level 3 leaves
 * only levels[2] on; empty entries are skipped.
 */
#include "Scripts/PowerBall.h"

void PowerBall::ChangeLevel(int level) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (engine::GameObject* look = levels[i].Get()) look->SetActive(level == static_cast<int>(i) + 1);
}
