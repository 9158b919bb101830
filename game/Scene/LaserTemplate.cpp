#include "Scene/LaserTemplate.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

// The laser's own renderer is the outermost layer, drawn at ten times the beam's width; the others
// are shares of it, each brighter, so that together they fall off softly from a hot core.
struct Layer {
    float share;  // of the outermost layer's width
    float alpha;
    bool hot;     // drawn in the hot white of power rather than the hero's colour
};
constexpr std::array<Layer, 4> kLayers{{
    {1.0f, 0.035f, false},
    {0.45f, 0.07f, false},
    {0.17f, 0.65f, false},
    {0.05f, 1.0f, true},
}};
// The first moments flash wider and brighter before the beam fades out along its life.
constexpr float kFlashShare = 0.15f;  // of the lifetime
constexpr float kFlashBoost = 1.5f;

// Lays the inner layers along the laser's renderer and sets the brightness of all of them.
class BeamFade : public engine::Component {
public:
    LaserProjectile* laser = nullptr;
    std::vector<LineRenderer*> layers;  // in kLayers' order; the first is the laser's own
    Color colour;

protected:
    // A reused laser must not show its last beam's inner layers before its first update.
    void OnEnable() override {
        for (size_t i = 1; i < layers.size(); ++i) layers[i]->SetPositions({});
    }
    void Update() override {
        if (!laser || layers.empty()) return;
        const LineRenderer& outer = *layers.front();
        float age = laser->lifeTime > 0 ? std::clamp(laser->currentTime / laser->lifeTime, 0.0f, 1.0f) : 1;
        float flash = age < kFlashShare ? kFlashBoost : 1;
        for (size_t i = 0; i < layers.size(); ++i) {
            LineRenderer& layer = *layers[i];
            const Layer& look = kLayers[i];
            if (i > 0) {
                layer.SetPositions(outer.positions());
                layer.startWidth = outer.startWidth * look.share * flash;
                layer.endWidth = outer.endWidth * look.share * flash;
            }
            float alpha = std::min(1.0f, look.alpha * flash) * (1 - age);
            Color tint = (look.hot ? palette::PowerHot : colour).WithAlpha(alpha);
            layer.startColor = tint;
            layer.endColor = tint.WithAlpha(0);  // fading into the distance
        }
    }
};

void BuildLaser(GameObject& root, Color colour) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    std::vector<LineRenderer*> layers;
    for (size_t i = 0; i < kLayers.size(); ++i) {
        GameObject* child = body->scene().CreateGameObject("Beam" + std::to_string(i), body);
        // The two faint outer layers share the lowest order: up to Projectile + 2 in all.
        int order = sorting::Projectile + std::max(0, static_cast<int>(i) - 1);
        layers.push_back(child->AddComponentWith<LineRenderer>([&](LineRenderer& line) { line.sortingOrder = order; }));
    }
    auto* laser = root.AddComponentWith<LaserProjectile>([&](LaserProjectile& l) {
        l.display = body;
        l.laserRenderer = layers.front();
        l.lifeTime = kLifeTime;
    });
    root.AddComponentWith<BeamFade>([&](BeamFade& fade) {
        fade.laser = laser;
        fade.layers = layers;
        fade.colour = colour;
    });
}

}  // namespace

ShotBuilder MakeLaser(Color colour) {
    return [colour](GameObject& root) { BuildLaser(root, colour); };
}
