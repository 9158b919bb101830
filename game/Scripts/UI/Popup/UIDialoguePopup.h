#pragma once
// The dialogue shown before a level. For now it closes as soon as it is given its dialogue, so
// the level starts without waiting for the player.
#include "Scripts/DialogueSO.h"
#include "Scripts/UI/Base/PopupUI.h"

class UIDialoguePopup : public PopupUI {
public:
    const DialogueSO* currentDialogue = nullptr;

    void SetDialogue(const DialogueSO& dialogue);
};
