#pragma once
// A stand-in particle system: each burst is a ring of sparkles flying out from the object and
// fading over startLifetime seconds of scaled time. Play starts one burst after startDelay (one
// after another while looping); Stop ends the emission and lets the burst in flight fade out;
// Clear removes the burst in flight. An inactive object holds no burst: disabling stops and
// clears, enabling plays when playOnAwake is set.
// Below a canvas the effect is an interface element: the canvas draws it in hierarchy order, at
// its transform's position in screen pixels, with startSize and radius in layout units (times the
// lossy scale, which carries the canvas's scale) and faded by the canvas groups above it.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Renderer.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

class ParticleEffect : public Renderer, public CanvasElement {
public:
    float startLifetime = 1;  // seconds a burst lasts
    float startDelay = 0;     // seconds from Play to the first burst
    bool loop = false;
    bool playOnAwake = true;
    Color color = colors::White;
    float startSize = 0.15f;  // world units of one sparkle
    float radius = 0.45f;     // how far the sparkles fly by the end of a burst
    int count = 8;            // sparkles per burst

    // Does nothing while already playing.
    void Play();
    void Stop();
    void Clear();
    // Emitting, or a burst still in flight; withChildren also asks the effects below it.
    bool IsAlive(bool withChildren = true) const;
    // From Play until the emission ends: Stop, or the end of the only burst when not looping.
    bool isPlaying() const { return emitting_; }

    void Draw(DrawContext& context) override;
    void Paint(CanvasPaint& paint, const CanvasElementState& state) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The burst at centre (screen pixels), pixels per unit of startSize and radius.
    void DrawBurst(DrawList& list, glm::vec2 centre, float pixels, int layer, float z, float alpha) const;
    void SetBurst(bool has);
    void StartBurst();
    void EndBurst();
    // Whether a canvas above draws it, looked up again only once the hierarchy above changed.
    bool UnderCanvas();

    bool emitting_ = false;
    bool hasBurst_ = false;
    float delayLeft_ = 0;
    float age_ = 0;  // of the burst in flight
    uint64_t canvasStamp_ = 0;  // the hierarchy stamp underCanvas_ was found at
    bool underCanvas_ = false;
};

}  // namespace engine
