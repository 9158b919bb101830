#pragma once
// Shown when the base's health runs out: an animated picture and a button that goes on.
#include <functional>

#include "Scripts/Common/SkeletonGraphicHandle.h"
#include "Scripts/UI/Base/PopupUI.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"

class UILosePopup : public PopupUI {
public:
    // Set by the template; a view made without one has none of its controls. The picture's skeleton has "animation" and "Idle".
    engine::Handle<SkeletonGraphicHandle> graphicHandle;
    engine::Handle<engine::Button> continueButton;

    void Initialize(UIManager* manager) override;
    // The picture plays "animation" once, then loops "Idle".
    void Show(std::function<void()> close) override;
    // The button: the same level again, or the main screen from stored level 5 on.
    void Continue();
};
