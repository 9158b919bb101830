#pragma once
// A beam from the hero through its target. It does all its damage when it is fired, to every live
// enemy in a strip along the whole line (behind the hero as well), and then only stays visible for
// its lifetime.
#include "Scripts/Projectile/Projectile.h"
#include "engine/render/LineRenderer.h"

class LaserProjectile : public Projectile {
public:
    // What the hit strip adds to the beam's width.
    static constexpr float kStripMargin = 0.35f;
    // The drawn width is the beam's width times this.
    static constexpr float kDrawnWidthFactor = 10.0f;

    float currentTime = 0;  // seconds since the beam was fired
    float width1 = 0.3f;    // beam width at hero level 1
    float width2 = 0.5f;    // at any other level
    engine::LineRenderer* laserRenderer = nullptr;  // two points, from the hero through the target
    float height = 10;      // how far past the laser the drawn beam reaches, in target distances

    // Fires the beam and deals all its damage.
    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    void SetWidth(float width);
    // A dying enemy takes nothing.
    void DealDamage(Enemy& enemy);

protected:
    void UpdateLogic() override;

private:
    void Fire(const Character& hero, const Enemy& aimed);
    void End();
};
