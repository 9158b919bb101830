#pragma once
// Base of every popup. Show opens it with its panel's animation, above the screens; Hide plays the
// closing animation, and once the close delay has passed (real time) the popup is hidden, its
// close callback runs once and, unless the popup is kept (isCache), the UIManager destroys it.
// A popup class that overrides Initialize or Show calls the base first and then fills its own
// controls; one that overrides Hide calls the base.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/core/StaticEvent.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class UIManager;

// How a popup's panel comes and goes.
enum class AnimShowPopUp {
    None = 0,        // no motion
    MoveMent = 1,    // slides in from the left, out to the left
    ScalePunch = 2,  // grows past its size and settles; the background fades in and out
};

class PopupUI : public engine::Component {
public:
    // Seconds from Hide until the popup is gone: without a closing animation of the panel, with a
    // ScalePunch one, with a MoveMent one.
    static constexpr float kCloseDelay = 0.3f;
    static constexpr float kScalePunchCloseDelay = 0.42f;
    static constexpr float kMoveMentCloseDelay = 0.32f;
    // The anchored x a MoveMent panel slides in from and out to.
    static constexpr float kOffScreenX = -2000;

    engine::Handle<UIManager> uiManager;
    // Runs once when the popup has finished hiding, then is cleared.
    std::function<void()> onClose;
    // Runs right after onClose.
    std::function<void()> onHide;

    // Raised when a popup that is not kept has finished hiding; the UIManager destroys it.
    inline static engine::StaticEvent<PopupUI*> OnDestroyPopup;
    // Raised whenever a popup has finished hiding, and whenever one is shown.
    inline static engine::StaticEvent<PopupUI*> OnHide;
    inline static engine::StaticEvent<PopupUI*> OnShow;

    // Set by the template.
    bool isCache = false;
    bool isAniClose = true;
    AnimShowPopUp animType = AnimShowPopUp::None;
    engine::Handle<engine::RectTransform> mainPopUp;  // the panel that is scaled or slid; may be absent
    engine::Handle<engine::Image> fadeBG;             // the dimming background; may be absent
    // The background's alpha as the template lays it out: where its fade-in ends.
    float currentAlpha = 0;

    // From Show until Hide starts.
    bool isShowing() const { return isShowing_; }

    // Stores the manager and hides the popup.
    virtual void Initialize(UIManager* manager);
    // A callback stored earlier and not yet run is dropped. Showing a popup that is still closing
    // cancels its close: it stays open and the dropped callback never runs.
    virtual void Show(std::function<void()> close);
    // Does nothing unless the popup is showing, so a double close runs the callback once.
    virtual void Hide();
    // Called after a popup that is not kept has been handed over for destruction.
    virtual void OnPopupDestroyed() {}

private:
    void OpenPanel();
    // Starts the panel's closing animation; returns the close delay it needs.
    float ClosePanel();
    void FinishHiding();

    bool isShowing_ = false;
};
