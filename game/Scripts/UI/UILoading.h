#pragma once
// The loading curtain: whenever the game changes what the player sees as a whole, a full-screen
// curtain closes over the interface, the caller's load step runs while everything is hidden, and
// after a fixed pause the curtain opens again while the mascot runs across it.
// The curtain moves only through the background's pixels-per-unit multiplier: at 1 its frame is a
// thin border, and towards 0 the frame's sides grow until they cover the screen. Timeline, from
// the request:
//   0 s      the curtain shows; the mascot waits off the left side, idling; the curtain closes
//   0.5 s    the mascot runs in, standing in the middle from 0.8 s
//   1 s      closed: onLoad runs (inside that frame, however long it takes)
//   2.5 s    (real time) the mascot plays "shock"; when it has ended it runs off to the right
//            and the curtain opens over 1 s
//   end      the curtain hides, then onComplete runs
// One cover at a time: a request while one runs is ignored (with a warning line), so a second
// press on a button that loads a level starts nothing.
#include <functional>
#include <memory>

#include "Scripts/Common/SkeletonGraphicHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UILoading : public engine::Component {
public:
    static constexpr float kCloseSeconds = 1.0f;
    static constexpr float kMascotEntryDelay = 0.5f;
    static constexpr float kMascotEntrySeconds = 0.3f;
    static constexpr float kOpenAt = 2.5f;  // real time
    static constexpr float kMascotExitSeconds = 0.5f;
    static constexpr float kOpenSeconds = 1.0f;

    // Set in the scene.
    engine::Handle<engine::Image> bg;  // a sliced image
    engine::Handle<engine::RectTransform> rectCharacter;
    engine::Handle<SkeletonGraphicHandle> skeletonGraphic;  // with "idle" and "shock"

    // Either callback may be empty.
    void Loading(std::function<void()> onLoad, std::function<void()> onComplete);
    // From a request until its onComplete.
    bool IsLoading() const { return running_; }
    // Seconds from a request until the curtain has opened and onComplete runs.
    float CompleteAfter();

private:
    struct Request {
        std::function<void()> onLoad;
        std::function<void()> onComplete;
        float pixel = 1;
    };

    void Open(const std::shared_ptr<Request>& request);
    // A tween of the request's multiplier, written to the background at every step.
    engine::TweenHandle TweenPixel(const std::shared_ptr<Request>& request, float to, float seconds);
    float ShockSeconds();
    // The screen's width in the canvas's layout units: a mascot this far from the centre is off
    // the screen.
    float ScreenWidth() const;

    bool running_ = false;
};
