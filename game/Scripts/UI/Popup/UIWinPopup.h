#pragma once
// Shown when a level is won: the level just won, its waves, an icon per hero of the line-up, the
// animated picture of the new hero when the win granted rewards, and a button that goes on.
#include <vector>

#include "Scripts/ItemData/ItemIngameSO.h"
#include "Scripts/UI/Base/PopupUI.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIWinPopup : public PopupUI {
public:
    // Set by the template; a view made without one has none of its controls.
    engine::Handle<engine::Button> nextButton;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> waveText;
    // One line-up icon; its first child carries the icon image, with the hero's picture inside.
    const engine::Template* elementPrefab = nullptr;
    engine::Handle<engine::RectTransform> holderChar;  // the icons stand in a centred row on it
    float iconSpacing = 0;                              // layout units between the icons' centres
    engine::Handle<engine::GameObject> newItem;         // hidden in the template
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;

    void Initialize(UIManager* manager) override;
    // Fills the popup after a win that has already stored the next level. items: what the win
    // granted, none when nothing; the first, when it is a hero, is shown as the new hero.
    void Setup(int totalWave, const std::vector<const ItemIngameSO*>& items);
    // The button: the next level, or the main screen from stored level 5 on.
    void NextLevel();

private:
    void AddLineUpIcons();
    void ShowNewHero(const ItemIngameSO& item);
};
