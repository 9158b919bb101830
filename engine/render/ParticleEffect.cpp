#include "engine/render/ParticleEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSpin = 0.6f;  // radians a sparkle ring turns over one burst
}  // namespace

void ParticleEffect::Play() {
    if (emitting_) return;
    emitting_ = true;
    hasBurst_ = false;
    delayLeft_ = startDelay;
    if (delayLeft_ <= 0) StartBurst();
}

void ParticleEffect::Stop() { emitting_ = false; }

void ParticleEffect::Clear() {
    hasBurst_ = false;
    if (!loop) emitting_ = false;  // its one burst is spent
}

bool ParticleEffect::IsAlive(bool withChildren) const {
    if (emitting_ || hasBurst_) return true;
    if (!withChildren) return false;
    for (const ParticleEffect* effect : gameObject().GetComponentsInChildren<ParticleEffect>())
        if (effect != this && effect->IsAlive(false)) return true;
    return false;
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    Stop();
    Clear();
}

void ParticleEffect::StartBurst() {
    hasBurst_ = true;
    age_ = 0;
}

void ParticleEffect::EndBurst() {
    hasBurst_ = false;
    emitting_ = false;
}

void ParticleEffect::Update() {
    float dt = Time::DeltaTime();
    if (emitting_ && !hasBurst_) {  // waiting out the delay, or the next loop after a Clear
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;  // what is left of the frame ages the new burst
        StartBurst();
    }
    if (!hasBurst_) return;
    age_ += dt;
    if (startLifetime <= 0) return EndBurst();
    while (age_ >= startLifetime) {
        if (!(loop && emitting_)) return EndBurst();
        age_ -= startLifetime;
    }
}

void ParticleEffect::Draw(DrawContext& context) {
    if (!hasBurst_) return;  // most effects are idle; spare them the walk up to a canvas
    if (gameObject().GetComponentInParent<Canvas>()) return;  // the canvas paints it
    float pixels = context.Scale() * std::abs(transform().lossyScale().x);
    DrawBurst(context.list, context.WorldToScreen(transform().position()), pixels, sortingLayer,
              transform().position().z, 1);
}

// At depth 0, so the draw list keeps the canvas's hierarchy order.
void ParticleEffect::Paint(CanvasPaint& paint, const CanvasElementState& state) {
    size_t first = paint.list.Items().size();
    DrawBurst(paint.list, glm::vec2(transform().position()), std::abs(transform().lossyScale().x), paint.layer, 0,
              state.alpha);
    if (state.clip) paint.list.ClipFrom(first, state.clip->min(), state.clip->max());
}

void ParticleEffect::DrawBurst(DrawList& list, glm::vec2 centre, float pixels, int layer, float z, float alpha) const {
    if (!hasBurst_ || startLifetime <= 0 || count <= 0) return;
    float t = age_ / startLifetime;
    float eased = 1 - (1 - t) * (1 - t);
    Color faded = color.WithAlpha(color.a * alpha * (1 - t * t));  // bright for most of the burst

    // A soft glow under the sparkles.
    list.Circle(centre, radius * eased * pixels, faded.WithAlpha(faded.a * 0.35f), true, layer, z).order = sortingOrder;
    const auto& star = ShapeOutline(LookShape::Star);
    float sparkle = startSize * (1 - 0.5f * t) * pixels;
    for (int i = 0; i < count; ++i) {
        float angle = kTurn * static_cast<float>(i) / static_cast<float>(count) + kSpin * t;
        float reach = radius * eased * pixels * (i % 2 == 0 ? 1.0f : 0.65f);
        glm::vec2 at = centre + reach * glm::vec2(std::cos(angle), std::sin(angle));
        AddFan(list, at, star, [&](glm::vec2 p) { return at + p * sparkle; }, faded, layer, z).order = sortingOrder;
    }
}

}  // namespace engine
