#pragma once
// The one kind of enemy: walks straight toward the middle of the board and, once its reach box
// touches the board, stands and starts an attack every atkSpeed seconds. Enemies lower on the
// screen converge to a smaller z, so they are drawn in front.
#include <glm/vec3.hpp>

#include "Scripts/Common/Bounds.h"
#include "Scripts/Enemy/Enemy.h"

class EnemyController : public Enemy {
public:
    // The reach box is the skeleton's box scaled by range times this.
    static constexpr float kReachScale = 1.5f;

    int sizeX = 0;
    int sizeY = 0;
    glm::vec3 targetPosition{0};
    // Time since the last attack started. Carried from one pooled life into the next.
    float checkAttackTimer = 0;

    // The base steps, then the board size and the walk's target from the level.
    void Initialize() override;
    // Unless it stands in reach: faces and walks toward the target.
    void Move();
    // Advances the attack timer; true while the reach box touches the board, starting a new
    // attack whenever the timer has reached atkSpeed.
    bool IsAttack();
    // Faces the way dir points in x; nearly vertical steps keep the facing.
    void FlipSprite(glm::vec3 dir);
    // Moves unless dead.
    void ActionEnemy();

    // The skeleton's box in the world, scaled about its centre by range × kReachScale in x and y.
    Bounds ReachBox() const;
    // The area the tiles cover, from the level's current size.
    static Bounds BoardRectangle();

protected:
    // Nothing while the game is paused or the enemy is dead.
    void Update() override;
};
