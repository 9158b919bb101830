#pragma once
// Shown by the in-game screen's pause button while the game is paused: the music, sound and
// vibration options, and a close button. Closing it runs the close callback once it has hidden,
// which resumes the game.
#include <functional>

#include "Scripts/UI/Base/PopupUI.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"

class UIPausePopup : public PopupUI {
public:
    // Set by the template; a view made without one has none of its controls. The first child of
    // each option button is its off mark.
    engine::Handle<engine::Button> musicSetting;
    engine::Handle<engine::Button> soundSetting;
    engine::Handle<engine::Button> vibrateSetting;
    engine::Handle<engine::Button> closeButton;

    void Initialize(UIManager* manager) override;
    // The off marks show the options that are off.
    void Show(std::function<void()> close) override;

    // Each option button stores the opposite of its option (anything but 1 counts as off, so a
    // press turns it on) and shows its mark for what it stored.
    void ChangeMusicSetting();
    void ChangeSoundSetting();
    void ChangeVibrateSetting();
    // The button's off mark shows when status is false; a missing button or mark is skipped.
    static void ChangeButtonStatus(engine::Button* button, bool status);
};
