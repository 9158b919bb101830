/*
 * Skips whichever label part is not set and still updates the other.
 */
#include "Scripts/UI/Screen/UITrashCan.h"

void UITrashCan::SetText(bool status, const std::string& content) {
    if (textHolder) textHolder->SetActive(status);
    if (text) text->SetText(content);
}
