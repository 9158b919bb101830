/*
 * Builds the electric bolt: a spinning body of three sprites, a looping trail, an impact burst
 * that starts switched off, and an arc object that draws the chain. The projectile component
 * drives the flight, while the arc component only reads its state: whether it is active, its
 * current target and the enemies it has hit. From these the arc rebuilds its line on every update,
 * so it keeps no path of its own, only the time since the bolt ended.
 */
#include "Scene/ElectricBoltTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scripts/Extensions/SelfRotate.h"
#include "Scripts/Projectile/ElectricProjectile.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"

using engine::Color;
using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;
using engine::SpritePtr;

namespace {

// Two jumps per stat level, each reaching up to 2.5 tiles per stat level.
constexpr int kBounceCountBase = 2;
constexpr float kJumpReach = 2.5f;
constexpr float kSpeed = 14;

// The arc: kinks per jump, how far they stray sideways, and how long it fades once the bolt ends.
constexpr int kKinksPerJump = 4;
// The amount in Jagged runs from 0.4 to 1, so a kink strays between 0.08 and 0.2 units from the
// straight line.
constexpr float kKinkOffset = 0.2f;
constexpr float kArcFadeSeconds = 0.45f;
constexpr float kArcWidth = 0.07f;

// Draws the chain as a jagged line from enemy to enemy, then on to the bolt while it flies; the
// kinks shift every frame, and once the bolt has ended the arc fades out.
class ChainArc : public engine::Component {
public:
    ElectricProjectile* bolt = nullptr;
    engine::LineRenderer* line = nullptr;
    Color colour;

protected:
    void Update() override {
        if (!bolt || !line) return;
        // The timer is held at 0 while the bolt is active, so a bolt that becomes active again
        // starts with a full arc and a fresh fade.
        ended_ = bolt->isActive ? 0 : ended_ + engine::Time::DeltaTime();
        // Halfway through the fade, at 0.225 seconds, alpha is 0.5; from 0.45 seconds on it is 0.
        float alpha = bolt->isActive ? 1 : std::max(0.0f, 1 - ended_ / kArcFadeSeconds);
        if (alpha <= 0) {  // faded: nothing to draw for the rest of the bolt's impact
            line->SetPositions({});
            return;
        }
        std::vector<glm::vec3> reached;
        for (const engine::Handle<Enemy>& enemy : bolt->hitEnemies) {
            // A target can be in the hit list while the bolt is still on its way to it. Drawing it
            // then would send the line ahead of the bolt, so it is left out until the bolt arrives
            // or ends.
            bool flownTo = bolt->isActive && enemy == bolt->currentTarget;
            // A handle whose enemy is gone tests false and is skipped; the line then joins the
            // neighbours on either side directly.
            if (enemy && !flownTo) reached.push_back(enemy->transform().position());
        }
        // The bolt is the last point only in flight. Afterwards the line stops at the last enemy
        // reached.
        if (bolt->isActive) reached.push_back(bolt->transform().position());
        line->startColor = colour.WithAlpha(alpha);
        line->endColor = palette::Spark.WithAlpha(alpha);
        line->SetPositions(Jagged(reached));
    }

private:
    // A cheap hash of the frame and the kink: the crackle must not draw from the game's random
    // source, whose rolls decide hits.
    static float Jitter(int64_t frame, size_t kink) {
        // The arithmetic is unsigned, so overflow wraps in a defined way. The same frame and kink
        // give the same value every time.
        uint32_t h = static_cast<uint32_t>(frame) * 2654435761u ^ static_cast<uint32_t>(kink) * 40503u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        // The remainder is 0 to 2000, so the result lies between -1 and 1; a remainder of 500
        // gives -0.5.
        return static_cast<float>(h % 2001u) / 1000.0f - 1;
    }

    // Fewer than two points make no line, and the empty result clears the renderer. Otherwise each
    // jump adds its start and four kinks, and the final point is added once: three points give 2 *
    // 5 + 1 = 11.
    static std::vector<glm::vec3> Jagged(const std::vector<glm::vec3>& points) {
        std::vector<glm::vec3> line;
        if (points.size() < 2) return line;
        int64_t frame = engine::Time::FrameCount();
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            glm::vec3 from = points[i], to = points[i + 1];
            glm::vec3 span = to - from;
            float length = glm::length(glm::vec2(span));
            // The unit vector at right angles to the jump in the plane: a span of (3, 4) gives
            // (-0.8, 0.6). Two points at the same place would divide by zero, so they get no
            // sideways shift.
            glm::vec3 side = length > 0 ? glm::vec3(-span.y, span.x, 0) / length : glm::vec3(0);
            line.push_back(from);
            for (int k = 1; k <= kKinksPerJump; ++k) {
                // Dividing by one more than the kink count spaces the kinks at 0.2, 0.4, 0.6 and
                // 0.8 of the jump, never on its ends.
                float along = static_cast<float>(k) / (kKinksPerJump + 1);
                // Alternating sides, by a varying amount: a zigzag that flickers.
                float amount = 0.4f + 0.6f * std::abs(Jitter(frame, i * kKinksPerJump + k));
                // Odd kinks go to the negative side. With a jitter of -0.5 the amount is 0.7, so
                // the first kink is shifted by -0.14 along the side vector.
                float sideways = (k % 2 == 0 ? 1.0f : -1.0f) * amount;
                line.push_back(from + span * along + side * (kKinkOffset * sideways));
            }
        }
        line.push_back(points.back());
        return line;
    }

    float ended_ = 0;
};

// The colour must stay the first member: the glow and spark initialisers below read it, and
// members are initialised in declaration order. MakeElectricBolt also fills it by position.
struct BoltLook {
    Color colour;
    SpritePtr glow = MakeSprite({.shape = LookShape::Circle, .size = {0.36f, 0.36f}, .color = colour.WithAlpha(0.4f)});
    SpritePtr spark = MakeSprite({.shape = LookShape::Star,
                                  .size = {0.26f, 0.26f},
                                  .color = palette::Spark,
                                  .outlineColor = colour,
                                  .outlineWidth = 0.02f});
    SpritePtr core = MakeSprite({.shape = LookShape::Circle, .size = {0.09f, 0.09f}, .color = palette::PowerHot});
};

void BuildElectricBolt(GameObject& root, const BoltLook& look) {
    GameObject* body = root.scene().CreateGameObject("Display", &root);
    // The spin sits on the body alone, so the trail, impact and arc, which hang from the root, do
    // not turn with it.
    body->AddComponentWith<SelfRotate>([](SelfRotate& spin) { spin.rotateSpeed = 1080; });
    AddSprite(*body, "Glow", look.glow, {0, 0}, sorting::Projectile + 1);
    AddSprite(*body, "Spark", look.spark, {0, 0}, sorting::Projectile + 2);
    AddSprite(*body, "Core", look.core, {0, 0}, sorting::Projectile + 2);
    engine::ParticleEffect* trail = AddSparks(root, "Trail", {.colour = palette::Spark, .loop = true,
                                                              .lifetime = 0.15f, .radius = 0.2f, .size = 0.06f,
                                                              .count = 5, .sortingOrder = sorting::Projectile});
    GameObject& impact = AddSparks(root, "Impact", {.colour = palette::Spark, .lifetime = 0.35f, .radius = 0.55f,
                                                    .size = 0.06f, .count = 10, .sortingOrder = sorting::Projectile})
                             ->gameObject();
    impact.SetActive(false);

    GameObject* arc = root.scene().CreateGameObject("Arc", &root);
    auto* line = arc->AddComponentWith<engine::LineRenderer>([](engine::LineRenderer& l) {
        l.startWidth = kArcWidth;
        l.endWidth = kArcWidth;
        l.sortingOrder = sorting::Projectile;
    });
    auto* bolt = root.AddComponentWith<ElectricProjectile>([&](ElectricProjectile& b) {
        b.display = body;
        b.impact = &impact;
        b.trail = trail;
        b.bounceCountBase = kBounceCountBase;
        b.radius = kJumpReach;
        b.speed = kSpeed;
    });
    // Added after the line and the projectile because it needs pointers to both; without either,
    // its update does nothing.
    arc->AddComponentWith<ChainArc>([&](ChainArc& c) {
        c.bolt = bolt;
        c.line = line;
        c.colour = look.colour;
    });
}

}  // namespace

ShotBuilder MakeElectricBolt(Color colour) {
    return ShareLook<BoltLook, BuildElectricBolt>({colour});
}
