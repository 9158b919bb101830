/*
 * Connects the option buttons to the settings kept by AudioManager and mirrors them in the off
 * marks. The popup holds no copy of a setting: Show and the press handlers read it from
 * AudioManager and pass it to ChangeButtonStatus.
 */
#include "Scripts/UI/Popup/UIPausePopup.h"

#include <utility>

#include "Scripts/Common/AudioManager.h"
#include "engine/core/GameObject.h"

void UIPausePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (musicSetting) musicSetting->onClick.Add([this] { ChangeMusicSetting(); });
    if (soundSetting) soundSetting->onClick.Add([this] { ChangeSoundSetting(); });
    if (vibrateSetting) vibrateSetting->onClick.Add([this] { ChangeVibrateSetting(); });
    if (closeButton) closeButton->onClick.Add([this] { Hide(); });
}

void UIPausePopup::Show(std::function<void()> close) {
    PopupUI::Show(std::move(close));
    // Read again on each showing, so the marks match the stored settings whatever state the
    // template or an earlier showing left them in.
    ChangeButtonStatus(musicSetting.Get(), AudioManager::MusicSetting());
    ChangeButtonStatus(soundSetting.Get(), AudioManager::SoundSetting());
    ChangeButtonStatus(vibrateSetting.Get(), AudioManager::vibrateSetting());
}

void UIPausePopup::ChangeMusicSetting() {
    AudioManager::Instance()->EnableMusic(!AudioManager::MusicSetting());
    // The setting is read back after the change, so the mark follows what was stored and not what
    // was asked for.
    ChangeButtonStatus(musicSetting.Get(), AudioManager::MusicSetting());
}

void UIPausePopup::ChangeSoundSetting() {
    AudioManager::Instance()->EnableSound(!AudioManager::SoundSetting());
    ChangeButtonStatus(soundSetting.Get(), AudioManager::SoundSetting());
}

void UIPausePopup::ChangeVibrateSetting() {
    AudioManager::Instance()->EnableVibrate(!AudioManager::vibrateSetting());
    ChangeButtonStatus(vibrateSetting.Get(), AudioManager::vibrateSetting());
}

void UIPausePopup::ChangeButtonStatus(engine::Button* button, bool status) {
    if (!button || button->transform().childCount() == 0) return;
    // The mark means "off", hence the negation: status true hides it. The child count is checked
    // above because GetChild(0) needs a child.
    button->transform().GetChild(0)->gameObject().SetActive(!status);
}
