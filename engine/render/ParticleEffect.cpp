#include "engine/render/ParticleEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
constexpr float kSpin = 0.6f;  // radians a sparkle ring turns over one burst
}  // namespace

void ParticleEffect::Play() {
    if (emitting_) return;
    emitting_ = true;
    SetBurst(false);
    delayLeft_ = startDelay;
    if (delayLeft_ <= 0) StartBurst();
}

void ParticleEffect::Stop() { emitting_ = false; }

void ParticleEffect::Clear() {
    SetBurst(false);
    if (!loop) emitting_ = false;  // its one burst is spent
}

bool ParticleEffect::IsAlive(bool withChildren) const {
    if (emitting_ || hasBurst_) return true;
    if (!withChildren) return false;
    for (const ParticleEffect* effect : gameObject().GetComponentsInChildren<ParticleEffect>())
        if (effect != this && effect->IsAlive(false)) return true;
    return false;
}

// Between bursts there is nothing to draw.
void ParticleEffect::SetBurst(bool has) {
    hasBurst_ = has;
    SetIdle(!has);
}

void ParticleEffect::Awake() { SetIdle(true); }

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    Stop();
    Clear();
}

void ParticleEffect::StartBurst() {
    SetBurst(true);
    age_ = 0;
}

void ParticleEffect::EndBurst() {
    SetBurst(false);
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

bool ParticleEffect::UnderCanvas() {
    if (canvasStamp_ != transform().hierarchyStamp()) {
        canvasStamp_ = transform().hierarchyStamp();
        underCanvas_ = gameObject().GetComponentInParent<Canvas>() != nullptr;
    }
    return underCanvas_;
}

void ParticleEffect::Draw(DrawContext& context) {
    if (!hasBurst_ || UnderCanvas()) return;  // idle, or the canvas paints it
    float pixels = context.Scale() * std::abs(transform().lossyScale().x);
    glm::vec3 position = transform().position();
    glm::vec2 centre = context.WorldToScreen(position);
    if (!context.OnScreen(centre, (radius + startSize) * pixels)) return;
    DrawBurst(context.list, centre, pixels, sortingLayer, position.z, 1);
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

    float reach = radius * eased * pixels;
    SparkleBurst burst{.reach = reach, .size = startSize * (1 - 0.5f * t) * pixels, .turn = kSpin * t, .count = count};
    list.Sparkles(centre, reach, burst, faded, layer, z).order = sortingOrder;
}

}  // namespace engine
