/*
 * Adds experience to the shared counters and tells listeners: the bar is refreshed against the
 * current level's threshold first, and UpLevelAction is raised only once the counters hold the new
 * level.
 */
#include "Scripts/Enemy/EnemyTracker.h"

#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"

void EnemyTracker::AddExp(int exp) {
    if (LevelController::levelState() == ELevelState::End) return;
    totalExp += exp;
    UpdateExpFill();
    if (totalExp >= GameManager::Instance()->GetExpToLevelUp(currentLevel)) {
        totalExp = 0;
        currentLevel += 1;
        UpLevelAction.RaiseIfSubscribed();
    }
}

void EnemyTracker::UpdateExpFill() {
    int threshold = GameManager::Instance()->GetExpToLevelUp(currentLevel);
    UpExpBarAction.RaiseIfSubscribed(static_cast<float>(totalExp) / static_cast<float>(threshold));
}
