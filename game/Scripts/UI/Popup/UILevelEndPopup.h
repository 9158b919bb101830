#pragma once
// What the win and lose popups share until their templates exist: a panel that goes on to the
// stored level on a press anywhere, or by itself a little after it is shown.
#include "Scripts/UI/Base/PopupUI.h"
#include "Scripts/UI/Popup/UIPopupPanel.h"
#include "engine/core/Life.h"

class UILevelEndPopup : public PopupUI {
public:
    // Real seconds from showing to going on without a press.
    static constexpr float kGoOnDelay = 2.0f;

    engine::Handle<UIPopupPanel> panel;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> close) override;

protected:
    // Hides the popup and plays the stored level; once per showing.
    void GoOn();
    void Update() override;
};
