#pragma once
// The details of a hero on the board, opened by a quick tap on it: its animated picture, name,
// power, sell price, kind, the charge it needs before attacking and its skills. Closed by its
// close button; the game goes on meanwhile. Laid out by its template "UI/Popups/UICharacterInfoPopup".
#include <vector>

#include "Scripts/UI/Base/PopupUI.h"
#include "Scripts/UI/Popup/UISkillDesc.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Character;

class UICharacterInfoPopup : public PopupUI {
public:
    // Set by the template.
    engine::Handle<engine::Button> closeButton;
    std::vector<engine::Handle<UISkillDesc>> skillDesc;  // in display order
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> powerText;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::Text> typeText;
    engine::Handle<engine::Text> triggerText;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;

    void Initialize(UIManager* manager) override;
    // Fills every text, row and the picture from a placed hero, replacing what an earlier hero
    // left: a hero without a skeleton shows no picture, rows beyond its skills are hidden, and one
    // without a definition shows only its power.
    void SetInfo(Character& character);

private:
    void ShowPicture(Character& character);
};
