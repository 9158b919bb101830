#pragma once
// Base of the popups. A popup shows above the screens; when it has finished hiding, its close
// callback runs once and the popup is destroyed.
#include <functional>

#include "engine/core/Component.h"

class UIManager;

class PopupUI : public engine::Component {
public:
    // Seconds from Hide until the popup is gone and its close callback runs.
    static constexpr float kCloseDelay = 0.3f;

    UIManager* uiManager = nullptr;
    std::function<void()> onClose;

    bool isShowing() const { return isShowing_; }

    virtual void Initialize(UIManager* manager);
    // A callback stored earlier and not yet run is dropped.
    virtual void Show(std::function<void()> close);
    // Does nothing unless the popup is showing, so a double close runs the callback once.
    virtual void Hide();

private:
    void FinishHiding();

    bool isShowing_ = false;
};
