#pragma once
// One slot of the main screen's line-up, showing line-up entry index: locked below its unlock
// level, else the hero it holds or an empty mark. Pressing it takes its hero out.
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UIMainScreen;

class UITeamSlot : public engine::Component {
public:
    // Set by the template.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> characterHolder;  // shown while the slot holds a hero
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::GameObject> lockObj;   // shown while locked
    engine::Handle<engine::GameObject> emptyObj;  // shown while open and empty
    engine::Handle<engine::Text> levelRequireText;
    int levelUnlock = 1;  // the stored level from which the slot is open

    const CharacterObjectSO* characterObject = nullptr;
    engine::Handle<UIMainScreen> mainScreen;
    int index = 0;

    // Shows the entry's hero; one the catalogue knows is written back (and saved).
    void Initialize(UIMainScreen* screen, int slotIndex);
    // Shows the hero and stores it in this slot's entry (saved); none changes nothing.
    void SetSlot(const CharacterObjectSO* hero);
    void Refresh();
    // A locked slot is never empty.
    bool IsEmpty() const;
    bool IsUnlocked() const;
    // The press: the hero leaves the line-up (saved); nothing on an empty slot.
    void RemoveFromSlot();
};
