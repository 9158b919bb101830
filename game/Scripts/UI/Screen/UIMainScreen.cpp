/*
 * Builds the slots and the hero buttons, then redraws both from the line-up that DataManager
 * stores. A press on a hero button arrives in OnSelectCharacter, which has a slot save the hero
 * and then refreshes the whole screen. PlayLevel hands the stored level to GameManager.
 */
#include "Scripts/UI/Screen/UIMainScreen.h"

#include <string>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Screen/UISelectCharacterButton.h"
#include "Scripts/UI/Screen/UITeamSlot.h"
#include "engine/core/Runtime.h"

void UIMainScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->Initialize(this, static_cast<int>(i));
    listButton.clear();
    // A catalogue entry of the hero kind that is no hero gets no button.
    for (const CharacterObjectSO* hero :
         DataManager::Instance()->itemObjectContainer->GetItemObjects<CharacterObjectSO>(ItemType::Character))
        if (hero) AddButton(*hero);
    if (playButton) playButton->onClick.Add([this] { PlayLevel(); });
    if (levelText) levelText->SetText("Level " + std::to_string(DataManager::Level()));
}

void UIMainScreen::AddButton(const CharacterObjectSO& hero) {
    if (!selectCharacterButton || !holder) return;
    engine::GameObject* object = engine::Instantiate(*selectCharacterButton, &holder->gameObject());
    auto* button = object->GetComponent<UISelectCharacterButton>();
    if (!button) {
        engine::Destroy(object);
        return;
    }
    // The count of buttons made so far is the new button's place, so it is read before the button
    // joins the list. With 5 per row the eighth button (count 7) gets column 2 and row 1; left is
    // -2 spacings, so it stands at x 0, 1.5 spacings below the holder's top.
    int column = static_cast<int>(listButton.size()) % buttonsPerRow;
    int row = static_cast<int>(listButton.size()) / buttonsPerRow;
    float left = -(buttonsPerRow - 1) / 2.0f * buttonSpacing.x;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({left + column * buttonSpacing.x, -(row + 0.5f) * buttonSpacing.y});
    }
    button->Initialize(this);
    button->Setup(&hero);
    listButton.emplace_back(button);
}

void UIMainScreen::RefreshDisplay() {
    for (const auto& button : listButton)
        if (button) button->RefreshDisplay();
    for (const auto& slot : slots)
        if (slot) slot->Refresh();
}

void UIMainScreen::OnSelectCharacter(const CharacterObjectSO* character, const std::function<void(bool)>& callBack) {
    bool placed = false;
    for (const auto& slot : slots) {
        // A locked slot reports itself as not empty, so this one test passes over locked and
        // filled slots alike.
        if (!slot || !slot->IsEmpty()) continue;
        slot->SetSlot(character);
        placed = true;
        break;
    }
    if (callBack) callBack(placed);
    // Comes after SetSlot has stored the hero, because the buttons and slots read the line-up back
    // from DataManager.
    RefreshDisplay();
}

void UIMainScreen::PlayLevel() { GameManager::Instance()->PlayLevel(DataManager::Level()); }
