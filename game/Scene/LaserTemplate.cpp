#include "Scene/LaserTemplate.h"

#include <algorithm>

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scripts/Projectile/LaserProjectile.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::LineRenderer;

namespace {

// On screen long enough to see what it hit, short enough not to cover the next shot.
constexpr float kLifeTime = 0.4f;

// The laser's own renderer is the outer glow, drawn ten times the beam's width; the inner layers
// are shares of it. The first moments flash brighter before the beam fades out.
constexpr float kGlowAlpha = 0.1f;
constexpr float kBeamShare = 0.17f;
constexpr float kBeamAlpha = 0.5f;
constexpr float kCoreShare = 0.05f;
constexpr float kFlashShare = 0.15f;  // of the lifetime
constexpr float kFlashBoost = 1.6f;

// Follows the laser's renderer with the inner layers and sets the brightness of all three.
class BeamFade : public engine::Component {
public:
    LaserProjectile* laser = nullptr;
    LineRenderer* beam = nullptr;
    LineRenderer* core = nullptr;
    Color colour;

protected:
    // A reused laser must not show its last beam's inner layers before its first update.
    void OnEnable() override {
        if (beam) beam->SetPositions({});
        if (core) core->SetPositions({});
    }
    void Update() override {
        if (!laser || !laser->laserRenderer || !beam || !core) return;
        LineRenderer& glow = *laser->laserRenderer;
        float age = laser->lifeTime > 0 ? std::clamp(laser->currentTime / laser->lifeTime, 0.0f, 1.0f) : 1;
        float flash = age < kFlashShare ? kFlashBoost : 1;
        float alpha = 1 - age;
        Paint(glow, colour.WithAlpha(std::min(1.0f, kGlowAlpha * flash * alpha)), 1);
        Paint(*beam, colour.WithAlpha(std::min(1.0f, kBeamAlpha * flash * alpha)), kBeamShare * flash);
        Paint(*core, palette::PowerHot.WithAlpha(alpha), kCoreShare * flash);
    }

private:
    void Paint(LineRenderer& layer, Color tint, float share) const {
        const LineRenderer& glow = *laser->laserRenderer;
        if (&layer != &glow) {
            layer.SetPositions(glow.positions());
            layer.startWidth = glow.startWidth * share;
            layer.endWidth = glow.endWidth * share;
        }
        layer.startColor = tint;
        layer.endColor = tint.WithAlpha(0);
    }
};

LineRenderer* AddLayer(GameObject& parent, const char* name, int order) {
    GameObject* child = parent.scene().CreateGameObject(name, &parent);
    return child->AddComponentWith<LineRenderer>([&](LineRenderer& line) { line.sortingOrder = order; });
}

void BuildLaser(GameObject& root, Color colour) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    LineRenderer* glow = AddLayer(*body, "Glow", sorting::Projectile);
    LineRenderer* beam = AddLayer(*body, "Beam", sorting::Projectile + 1);
    LineRenderer* core = AddLayer(*body, "Core", sorting::Projectile + 2);
    auto* laser = root.AddComponentWith<LaserProjectile>([&](LaserProjectile& l) {
        l.display = body;
        l.laserRenderer = glow;
        l.lifeTime = kLifeTime;
    });
    root.AddComponentWith<BeamFade>([&](BeamFade& fade) {
        fade.laser = laser;
        fade.beam = beam;
        fade.core = core;
        fade.colour = colour;
    });
}

}  // namespace

ShotBuilder MakeLaser(Color colour) {
    return [colour](GameObject& root) { BuildLaser(root, colour); };
}
