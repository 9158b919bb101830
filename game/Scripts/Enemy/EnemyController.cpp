/*
 * Walks an enemy to the board and makes it attack there. Update calls Move unless the game is
 * paused or the enemy is dead; Move asks IsAttack first and takes a step only while the reach box
 * misses the board. Initialize has to run before that, since it sets the target.
 */
#include "Scripts/Enemy/EnemyController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Time.h"

namespace {
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    glm::vec3 way = to - from;
    float distance = glm::length(way);
    // Returning the target itself prevents overshooting, and the zero test keeps a negative step
    // from dividing by zero.
    if (distance == 0 || distance <= maxStep) return to;
    return from + way / distance * maxStep;
}
}  // namespace

void EnemyController::Initialize() {
    Enemy::Initialize();
    const LevelController& level = *LevelController::Instance();
    sizeX = level.sizeX;
    sizeY = level.sizeY;
    targetPosition = glm::vec3(sizeX * 0.5f, sizeY * 0.5f, 0);
}

void EnemyController::Update() {
    GameManager* game = GameManager::Instance();
    if (game && game->isGamePaused()) return;
    if (enemyStatus() == EnemyStatus::Die) return;
    Move();
}

void EnemyController::ActionEnemy() {
    if (enemyStatus() != EnemyStatus::Die) Move();
}

void EnemyController::Move() {
    if (IsAttack()) return;
    SwitchState(EnemyStatus::Move);
    glm::vec3 position = transform().position();
    glm::vec3 dir = targetPosition - position;
    // Depth follows the current height, so it is refreshed before the step: y = 2 gives -0.98, y =
    // -3 gives -1.03.
    targetPosition.z = 0.01f * position.y - 1;
    FlipSprite(dir);
    transform().SetPosition(MoveTowards(position, targetPosition, runtimeStats.speed * engine::Time::DeltaTime()));
}

bool EnemyController::IsAttack() {
    // Time also counts while walking, so an enemy that walked for atkSpeed seconds attacks on
    // arrival. A second call in the same frame would count the frame twice.
    checkAttackTimer += engine::Time::DeltaTime();
    Bounds reach = ReachBox();
    Bounds board = BoardRectangle();
    // Overlap is tested in x and y only, and edges that just meet count as touching.
    bool touches = board.min().x <= reach.max().x && board.max().y >= reach.min().y && board.max().x >= reach.min().x &&
                   board.min().y <= reach.max().y;
    if (!touches) return false;
    // SwitchState would ignore a repeated attack, because the state is still Attack.
    if (checkAttackTimer >= runtimeStats.atkSpeed) {
        EnterState(EnemyStatus::Attack);  // from its beginning, also when already attacking
        checkAttackTimer = 0;
    }
    // Also true between attacks, which keeps Move from walking on.
    return true;
}

void EnemyController::FlipSprite(glm::vec3 dir) {
    if (std::abs(dir.x) < 0.01f) return;
    glm::vec3 scale = transform().localScale();
    // Taking the absolute value first keeps the size and makes repeated calls harmless.
    scale.x = dir.x > 0 ? std::abs(scale.x) : -std::abs(scale.x);
    transform().SetLocalScale(scale);
}

Bounds EnemyController::ReachBox() const {
    const engine::SkeletonAnimation* skeleton = animEnemy->skeletonAnimation();
    glm::vec3 size = skeleton->boundsSize();
    // A range of 2 makes the box three times as wide and tall.
    float grow = runtimeStats.range * kReachScale;
    return Bounds{skeleton->boundsCenter(), glm::vec3(size.x * grow, size.y * grow, size.z)};
}

Bounds EnemyController::BoardRectangle() {
    const LevelController& level = *LevelController::Instance();
    // Tiles are centred on whole coordinates, so a sizeX of 6 spans -0.5 to 5.5.
    glm::vec3 min(-0.5f, -0.5f, 0);
    glm::vec3 max(level.sizeX - 0.5f, level.sizeY - 0.5f, 0);
    return Bounds{(min + max) * 0.5f, max - min};
}
