/*
 * Sets the fill at once and lets the optional trailing bar catch up later. Two countdowns drive
 * this: UpdateBar restarts both, and Update runs the one for hiding first, then the wait, then the
 * catching up.
 */
#include "Scripts/Common/SpriteBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kShowSeconds = 3;
constexpr float kFollowShare = 0.1f;  // of the gap closed by the trailing bar each frame
}  // namespace

void SpriteBar::SetFill(float amount) {
    engine::Transform& fill = fillbar->transform();
    glm::vec3 scale = fill.localScale();
    fill.SetLocalScale({amount, scaleY ? amount : scale.y, scale.z});
}

void SpriteBar::Initialize() {
    SetFill(1);
    Deactive();
}

void SpriteBar::UpdateBar(float normalizeAmount) {
    float amount = normalizeAmount > 0 ? normalizeAmount : 0;  // also catches not-a-number
    gameObject().SetActive(true);
    SetFill(amount);
    deactiveTimer = kShowSeconds;
    shrinkTimer = shrinkTime;
}

void SpriteBar::Deactive() { gameObject().SetActive(false); }

void SpriteBar::Update() {
    float dt = engine::Time::DeltaTime();
    if (deactiveTimer > 0) {
        deactiveTimer -= dt;
        if (deactiveTimer <= 0) Deactive();
    }
    if (!shrinkBar) return;
    if (shrinkTimer > 0) {
        shrinkTimer -= dt;
        // The frame that uses up the wait only counts down; the trailing bar first moves on the
        // next one.
        return;
    }
    engine::Transform& trail = shrinkBar->transform();
    glm::vec3 scale = trail.localScale();
    float target = fillbar->transform().localScale().x;
    // The gap shrinks by a tenth each time: from 1 towards 0.5 the scale goes to 0.95, then 0.905.
    trail.SetLocalScale({scale.x + (target - scale.x) * kFollowShare, scale.y, scale.z});
}
