/*
 * Turns the object a little each frame; multiplying the spin on the right makes it act about the
 * object's own axis. 180 degrees per second over 0.02 s gives 3.6 degrees.
 */
#include "Scripts/Extensions/SelfRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SelfRotate::Update() {
    engine::Transform& self = transform();
    glm::quat spin = glm::angleAxis(glm::radians(rotateSpeed * engine::Time::DeltaTime()), glm::vec3{0, 0, 1});
    self.SetLocalRotation(self.localRotation() * spin);
}
