#pragma once
// Floating texts, such as damage numbers: a short text pops up above a point of the world, rises
// and fades out, then goes back to a pool for the next one.
//
// A FloatingTextSpawner sits on an object at the world origin, unscaled; every text it shows is a
// child object of it with a TextRenderer, returned to the spawner's own pool when its rise ends.
// The spawner animates all of its texts in one step a frame, with the tweens and on their timing
// (game time, so the texts go on while the game is paused; a text shown before the tweens' step of
// a frame takes its first step in it), rather than through a tween each: a crowd shows hundreds.
// Destroying the spawner ends every text it shows. A budget of texts shown at once keeps a crowd
// of hits readable (and cheap): beyond it the oldest text ends early.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/pool/Pool.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// How one kind of text looks and moves; a critical is the same text, larger and in its own colour.
struct FloatingTextStyle {
    Color color = colors::White;
    Color criticalColor = Color::Rgb(0xFF4040);
    Color outlineColor = Color::Rgb(0x10131C);
    float outlineWidth = 0.035f;  // world units
    Color shadowColor = Color::Rgb(0x000000, 0.45f);
    float fontSize = 0.42f;        // world units
    float criticalScale = 1.4f;    // of fontSize, for a critical
    glm::vec3 offset{0, 0.5f, 0};  // from the point the text is shown above
    float rise = 0.7f;             // world units over the whole life
    float duration = 0.9f;         // seconds from showing to going back to the pool
    float fadeAfter = 0.45f;       // seconds fully visible before fading out over the rest
    float pop = 1.3f;              // starting scale, settling to 1
    float popDuration = 0.15f;
};

class FloatingTextSpawner : public Component, FrameAnimator {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Texts shown at once at most; showing one more ends the oldest first. 0: no budget. Read
    // when the spawner wakes.
    size_t maxShown = 0;

    // Shows text above a world point. The renderer returned is the text's until it goes back to
    // the pool: hold it only through a Handle. nullptr once the spawner is destroyed.
    TextRenderer* Show(std::string text, glm::vec3 position, bool isCritical, const FloatingTextStyle& style);
    // Above where target stands now; the text does not follow it.
    TextRenderer* Show(std::string text, const Transform& target, bool isCritical, const FloatingTextStyle& style);
    // Texts shown and not yet back in the pool.
    int ShownCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One text on its way: where it rises from and to in the spawner's space, and its age.
    struct Rising {
        Handle<TextRenderer> label;  // empty once its life ended early
        FloatingTextStyle style;
        glm::vec3 low;
        glm::vec3 high;
        float alpha;
        float elapsed = 0;
    };

    void Animate(float scaledDt, float unscaledDt) override;
    // Places the text at this share of its life (1 at the end).
    static void Place(Rising& text, float progress);

    std::unique_ptr<Template> template_;  // before the pool, which refers to it
    std::unique_ptr<Pool> pool_;
    std::vector<Rising> rising_;  // in the order they were shown
    TweenManager* tweens_ = nullptr;  // where it is stepped, from Awake to OnDestroy
};

}  // namespace engine
