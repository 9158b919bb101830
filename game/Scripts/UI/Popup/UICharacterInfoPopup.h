#pragma once
// The details of a hero on the board, opened by a quick tap on it: its animated picture, name,
// power, sell price, kind, the charge it needs before attacking and its skills. Closed by its
// close button; the game goes on meanwhile.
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
    static constexpr int kSkillRows = 3;

    engine::Handle<engine::Button> closeButton;
    std::vector<engine::Handle<UISkillDesc>> skillDesc;  // in display order
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> powerText;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::Text> typeText;
    engine::Handle<engine::Text> triggerText;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;

    void Initialize(UIManager* manager) override;
    // Fills every text and the picture from a placed hero; rows without a skill stay empty.
    void SetInfo(Character& character);

protected:
    // Lays the view out, as its template would.
    void Awake() override;
};
