/*
 * Each function hands Tweens a getter and a setter for one property, with the target and duration,
 * and returns the handle for further settings. The lambdas run after the call has returned, so
 * they hold a plain pointer to the component; SetLink ties the tween to that component, and
 * without it a later write could reach a destroyed one.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle UiTweens::AnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition(); }, [r](glm::vec2 p) { r->SetAnchoredPosition(p); }, to,
                      duration)
        .SetLink(r);
}

TweenHandle UiTweens::AnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    // The setter reads y at each write instead of capturing it at the start, so AnchorPosX and
    // AnchorPosY can run together on one rectangle: if y has moved from 0 to 40, the x write keeps
    // 40.
    return Tweens::To([r] { return r->anchoredPosition().x; },
                      [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration)
        .SetLink(r);
}

TweenHandle UiTweens::AnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition().y; },
                      [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration)
        .SetLink(r);
}

TweenHandle UiTweens::Size(RectTransform& rect, glm::vec2 to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->sizeDelta(); }, [r](glm::vec2 s) { r->SetSizeDelta(s); }, to, duration)
        .SetLink(r);
}

TweenHandle UiTweens::Fill(Image& image, float to, float duration) {
    Image* i = &image;
    return Tweens::To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration).SetLink(i);
}

TweenHandle UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::Fade([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, alpha, duration).SetLink(g);
}

// The alpha is a plain field here, so the lambdas read and write it directly.
TweenHandle UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration).SetLink(g);
}

}  // namespace engine
