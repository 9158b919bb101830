/*
 * Introduces a level, through its dialogue when it has one and directly otherwise, and keeps the
 * gold total and its display in step.
 */
#include "Scripts/Manager/LevelController.h"

#include "Scripts/Common/AudioManager.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"

void LevelController::Prepare() {
    const DialogueSO* dialogue = DataManager::Instance()->GetDialogue(currentLevel_);
    if (!dialogue) {
        AnnounceLevel();
        return;
    }
    // The callback holds a handle instead of a bare this, so it does nothing if the controller is
    // gone when it runs.
    engine::Handle<LevelController> self(this);
    auto* popup = UIManager::Instance()->ShowPopup<UIDialoguePopup>([self] {
        if (self) self->AnnounceLevel();
    });
    popup->SetDialogue(*dialogue);
}

void LevelController::AnnounceLevel() {
    OnLoadLevel.RaiseIfSubscribed(*this);
    AudioManager::Instance()->PlayMusic("BGM", 0.5f, true);
}

void LevelController::AddGold(int amount) {
    int old = gold_;
    gold_ = old + amount;
    if (ingameScreen) ingameScreen->UpdateGoldText(old, gold_, true);
}
