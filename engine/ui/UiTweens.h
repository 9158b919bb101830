#pragma once
// Tweens of interface values, on Tweens::To / Fade (see engine/tween/Tweens.h for the settings
// that chain on): each is linked to the component it writes, so it dies with it.
//   UiTweens::AnchorPosY(cardRow, -500, 0.5f).SetEase(Ease::OutQuad);
//   UiTweens::Fill(expBar, 0.6f, 0.2f).SetRealTime();
#include <glm/vec2.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

struct UiTweens {
    static TweenHandle AnchorPos(RectTransform& rect, glm::vec2 to, float duration);
    // One coordinate; the other is kept as it stands at each write.
    static TweenHandle AnchorPosX(RectTransform& rect, float x, float duration);
    static TweenHandle AnchorPosY(RectTransform& rect, float y, float duration);
    // The size delta.
    static TweenHandle Size(RectTransform& rect, glm::vec2 to, float duration);
    static TweenHandle Fill(Image& image, float to, float duration);
    // The alpha of an image's or a label's colour.
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
};

}  // namespace engine
