/*
 * Shows how one hero stands with the player and passes a press on to the main screen. Setup
 * chooses the hero and draws it, and RefreshDisplay reads ownership and line-up again.
 * SelectCharacter relies on the result of that last refresh.
 */
#include "Scripts/UI/Screen/UISelectCharacterButton.h"

#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/HeroPicture.h"
#include "Scripts/UI/Screen/UIMainScreen.h"

void UISelectCharacterButton::Initialize(UIMainScreen* screen) {
    mainScreen = screen;
    if (button) button->onClick.Add([this] { SelectCharacter(); });
}

void UISelectCharacterButton::Setup(const CharacterObjectSO* hero) {
    characterObject = hero;
    if (iconImage && hero) {
        iconImage->SetSprite(hero->icon);
        if (auto* picture = iconImage->gameObject().GetComponentInChildren<engine::SkeletonGraphic>())
            ShowHeroPicture(*picture, *hero);
    }
    RefreshDisplay();
}

void UISelectCharacterButton::RefreshDisplay() {
    DataManager& data = *DataManager::Instance();
    int quantity = characterObject ? data.GetItemData(characterObject->ID, ItemType::Character).quantity : 0;
    isUnlocked = quantity > 0;
    if (lockObj) lockObj->SetActive(quantity <= 0);
    // Without a hero the quantity is 0, so isUnlocked also guards the ID here and in
    // SelectCharacter.
    if (selectObj) selectObj->SetActive(isUnlocked && data.IsInLineUp(characterObject->ID));
}

void UISelectCharacterButton::SelectCharacter() {
    // The line-up is asked anew at the press, while isUnlocked dates from the last refresh.
    if (!isUnlocked || DataManager::Instance()->IsInLineUp(characterObject->ID)) return;
    if (mainScreen) mainScreen->OnSelectCharacter(characterObject);
}
