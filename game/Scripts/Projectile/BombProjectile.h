#pragma once
// A lobbed shot: it crosses the ground in a straight line to where its target stood at launch,
// taking exactly lifeTime whatever the distance, while its body rises and falls in an arc and grows
// toward the top of it. On landing it explodes once and hits every live enemy within its radius,
// shows its impact and goes back to the pool half a second later.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Projectile/Projectile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

class BombProjectile : public Projectile {
public:
    static constexpr float kImpactSeconds = 0.5f;
    static constexpr float kExplodeVolume = 0.5f;

    float height = 0;                 // peak of the body's arc, world units; set by the template
    float currentTime = 0;            // seconds flown
    glm::vec2 targetPos{0};           // where the target stood at launch: the landing point
    engine::AudioClipPtr explodeSfx;  // optional
    float initScale = 0.5f;           // the body's scale on the ground
    float maxScale = 1.1f;            // the body's scale at the top of the arc

    // A bomb launched at no enemy has nowhere to land and goes straight back to the pool.
    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    virtual float radius() const = 0;
    // The sound; the kinds add what the blast sets off.
    virtual void Explode();
    // A dying enemy takes nothing.
    virtual void DealDamage(Enemy& enemy);

protected:
    // The landing point is known from launch, so the bomb lands even when its target has gone.
    void UpdateLogic() override;
    // The kinds whose blast depends on their hero's level: once the hero has gone (sold or merged
    // away), such a bomb goes back to the pool on landing without exploding.
    virtual bool ExplosionNeedsOwner() const { return false; }

    // Four shots of Shot from the bomb's position, to the right, up, left and down, each with a
    // quarter of the bomb's damage (truncated), the bomb's target and hero; aim sends one off
    // along its direction.
    template <class Shot>
    void SplitInto(const engine::Template* source, void (Shot::*aim)(glm::vec2));

    // Split shot i of four: i quarter turns from the right.
    static glm::vec2 SplitDirection(int i);

private:
    void Land();
};

template <class Shot>
void BombProjectile::SplitInto(const engine::Template* source, void (Shot::*aim)(glm::vec2)) {
    if (!source) return;
    DamageInfo quarter = damageInfo;
    quarter.damage = static_cast<int>(damageInfo.damage * 0.25f);
    for (int i = 0; i < 4; ++i) {
        Shot* shot = FactoryObject::Spawn<Shot>(FactoryObject::Projectile, *source, transform().position(),
                                                glm::quat(1, 0, 0, 0));
        if (!shot) return;
        shot->Initialize(quarter, target.Get(), owner.Get());
        (shot->*aim)(SplitDirection(i));
    }
}
