#pragma once
// Spins its object about its local z axis on the scaled frame time; the game's pause does not stop it.
#include "engine/core/Component.h"

class SelfRotate : public engine::Component {
public:
    float rotateSpeed = 180;  // degrees per second

protected:
    void Update() override;
};
