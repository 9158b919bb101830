/*
 * Runs the curtain as a chain of tweens and one delayed call. Loading starts the closing and
 * schedules Open, which plays the mascot's exit and the opening; the end of the opening frees the
 * curtain for the next request. Both halves share one Request, kept alive by the callbacks that
 * capture it, which carries the caller's two steps and the current multiplier.
 */
#include "Scripts/UI/UILoading.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;

namespace {
constexpr int kTrack = 0;
}  // namespace

void UILoading::Loading(std::function<void()> onLoad, std::function<void()> onComplete) {
    if (running_) {
        engine::Log::Warning("Loading ignored: the loading curtain is already running");
        return;
    }
    running_ = true;
    // The multiplier keeps its default of 1 here, so the closing tween starts from the thin
    // border.
    auto request = std::make_shared<Request>(Request{std::move(onLoad), std::move(onComplete)});
    gameObject().SetActive(true);
    rectCharacter->SetAnchoredPosition({-ScreenWidth(), 0});
    skeletonGraphic->PlayAnimation("idle", 0, kTrack, true, false);
    bg->SetPixelsPerUnitMultiplier(1);

    TweenPixel(request, 0, kCloseSeconds).SetEase(Ease::OutQuad).SetTag(this).OnComplete([request] {
        if (request->onLoad) request->onLoad();
    });
    UiTweens::AnchorPosX(*rectCharacter, 0, kMascotEntrySeconds).SetEase(Ease::Linear).SetDelay(kMascotEntryDelay);
    Tweens::DelayedCall(kOpenAt, [this, request] { Open(request); }).SetRealTime().SetLink(this);
}

void UILoading::Open(const std::shared_ptr<Request>& request) {
    skeletonGraphic->PlayAnimation("shock", 0, kTrack, false, true);
    skeletonGraphic->AddAnimation("idle", kTrack, true, 0);
    // Mascot and curtain both wait for this long, so they set off together; the mascot is gone
    // after 0.5 s, halfway through the opening.
    float shock = ShockSeconds();
    UiTweens::AnchorPosX(*rectCharacter, ScreenWidth(), kMascotExitSeconds).SetEase(Ease::OutQuad).SetDelay(shock);

    // The opening tween reads its start value from the request, so the request and the image are
    // both put at fully closed first.
    request->pixel = 0;
    bg->SetPixelsPerUnitMultiplier(0);
    TweenPixel(request, 1, kOpenSeconds).SetEase(Ease::Linear).SetDelay(shock).OnComplete([this, request] {
        gameObject().SetActive(false);
        // Cleared before onComplete runs, so that callback can request another cover without being
        // ignored; the object is hidden earlier still, so the new curtain stays visible.
        running_ = false;
        if (request->onComplete) request->onComplete();
    });
}

engine::TweenHandle UILoading::TweenPixel(const std::shared_ptr<Request>& request, float to, float seconds) {
    // The setter holds its own handle to the image and tests it at every step, so it does not
    // write to an image that is gone.
    engine::Handle<engine::Image> image = bg;
    return Tweens::To([request] { return request->pixel; },
                      [request, image](float pixel) {
                          request->pixel = pixel;
                          if (image) image->SetPixelsPerUnitMultiplier(pixel);
                      },
                      to, seconds)
        .SetLink(this);
}

// With a shock of 1 s this gives 2.5 + 1 + 1 = 4.5 s.
float UILoading::CompleteAfter() { return kOpenAt + ShockSeconds() + kOpenSeconds; }

float UILoading::ShockSeconds() {
    const engine::Animation* shock = skeletonGraphic->GetAnimation("shock");
    // Without a "shock" animation the wait is 0, and the curtain opens as soon as Open runs.
    return shock ? shock->duration : 0;
}

float UILoading::ScreenWidth() const {
    float pixels = static_cast<float>(engine::Runtime::Current().ScreenSize().x);
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    // Anchored positions are in layout units: 1080 pixels at a scale factor of 2 are 540 units.
    return canvas ? pixels / canvas->ScaleFactor() : pixels;
}
