/*
 * Ties one place on the screen to one entry of the stored line-up. What the slot shows as open,
 * empty or filled is worked out from DataManager at each Refresh, not from characterObject.
 * SetSlot and RemoveFromSlot therefore change the stored entry, and a refresh afterwards makes the
 * change visible.
 */
#include "Scripts/UI/Screen/UITeamSlot.h"

#include <string>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/HeroPicture.h"
#include "Scripts/UI/Screen/UIMainScreen.h"

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void UITeamSlot::Initialize(UIMainScreen* screen, int slotIndex) {
    mainScreen = screen;
    index = slotIndex;
    if (button) button->onClick.Add([this] { RemoveFromSlot(); });
    if (levelRequireText) levelRequireText->SetText("Level " + std::to_string(levelUnlock));
    DataManager& data = *DataManager::Instance();
    // The index must be set by now: it picks the entry read here and the one SetSlot writes. An
    // entry of -1 means that no hero stands there.
    int id = data.GetCharacterInSlot(index);
    // An id the catalogue lacks stays in the line-up; the slot shows its holder without a hero.
    const CharacterObjectSO* hero =
        id == -1 ? nullptr : data.itemObjectContainer->GetItemObject<CharacterObjectSO>(id, ItemType::Character);
    SetSlot(hero);
    Refresh();
}

void UITeamSlot::SetSlot(const CharacterObjectSO* hero) {
    characterObject = hero;
    if (!hero) return;
    if (skeletonGraphic) ShowHeroPicture(*skeletonGraphic, *hero);
    DataManager::Instance()->AddCharacterToLineUp(hero->ID, index);
}

bool UITeamSlot::IsUnlocked() const { return DataManager::Level() >= levelUnlock; }

bool UITeamSlot::IsEmpty() const {
    if (!IsUnlocked()) return false;
    return DataManager::Instance()->GetCharacterInSlot(index) == -1;
}

void UITeamSlot::Refresh() {
    bool unlocked = IsUnlocked();
    Show(lockObj, !unlocked);
    // Both marks go off before the lock is tested, so a locked slot shows neither; an open one
    // gets exactly one of them back.
    Show(emptyObj, false);
    Show(characterHolder, false);
    if (!unlocked) return;
    bool empty = IsEmpty();
    Show(characterHolder, !empty);
    Show(emptyObj, empty);
}

void UITeamSlot::RemoveFromSlot() {
    if (IsEmpty()) return;
    DataManager::Instance()->RemoveCharacterFromLineUp(index);
    characterObject = nullptr;
    // The whole screen is refreshed, not just this slot, so that the hero's own button loses its
    // line-up mark.
    if (mainScreen) mainScreen->RefreshDisplay();
}
