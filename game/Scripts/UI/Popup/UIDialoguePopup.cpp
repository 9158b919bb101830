#include "Scripts/UI/Popup/UIDialoguePopup.h"

void UIDialoguePopup::SetDialogue(const DialogueSO& dialogue) {
    currentDialogue = &dialogue;
    Hide();
}
