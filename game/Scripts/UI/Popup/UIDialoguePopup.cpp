/*
 * Plays a dialogue line by line, with a coroutine typing the text and presses driving it forward.
 * isTexting and indexSentence are shared by both: the press handler and the coroutine each clear
 * the flag and advance the index when they complete a line. SetDialogue resets them and starts the
 * first line, NextDialogue decides what a press means, and FinishDialogue raises the events and
 * hides the popup.
 */
#include "Scripts/UI/Popup/UIDialoguePopup.h"

#include <utility>

#include "Scripts/Common/AudioManager.h"

namespace {

// The length of the UTF-8 character starting with this byte, so typing never splits one.
size_t CharacterLength(unsigned char lead) {
    // The lead byte gives the length: 0x41 is 1 byte, 0xC3 starts 2 and 0xE2 starts 3. A stray
    // continuation byte counts as 1, so the typing loop still moves on.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void SetShown(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void UIDialoguePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (nextButton) nextButton->onClick.Add([this] { NextDialogue(); });
}

void UIDialoguePopup::SetDialogue(const DialogueSO& dialogue) {
    indexSentence = 0;
    isTexting = false;
    // The popup keeps its own copy, because later presses read the lines long after this call.
    currentDialogue = dialogue;
    // TextTyper indexes the list without a check, so an empty dialogue must not reach it.
    if (currentDialogue.dialogues.empty()) {
        FinishDialogue();
        return;
    }
    TextTyper();
}

void UIDialoguePopup::NextDialogue() {
    const auto& lines = currentDialogue.dialogues;
    if (isTexting) {
        isTexting = false;
        // The coroutine has to stop before the full text is written, or its next step would put a
        // partial text back.
        StopAllCoroutines();
        const Dialogue& line = lines[indexSentence];
        if (engine::Text* label = LabelOf(line)) label->SetText(line.content);
        ++indexSentence;
    } else if (indexSentence < static_cast<int>(lines.size())) {
        TextTyper();
    } else {
        FinishDialogue();
    }
}

// Needs indexSentence to be within the list; both callers check that first.
void UIDialoguePopup::TextTyper() {
    const Dialogue& line = currentDialogue.dialogues[indexSentence];
    bool isMain = line.speaker != CharacterSpeaker::NPC;
    // One panel is shown and the other hidden on each line, so the speaker can change from line to
    // line.
    SetShown(character, !isMain);
    SetShown(main, isMain);
    if (!isMain) ShowPortrait(line.iconAvatar);
    if (!line.audioClip.empty()) AudioManager::Instance()->PlayMusic(line.audioClip, 0.8f, false);
    engine::Text* label = LabelOf(line);
    // Cleared first so the panel does not show the text of an earlier line.
    if (label) label->SetText("");
    StartCoroutine(TypeText(label, line.content));
}

engine::Text* UIDialoguePopup::LabelOf(const Dialogue& line) const {
    return line.speaker != CharacterSpeaker::NPC ? mainContext.Get() : characterContext.Get();
}

void UIDialoguePopup::ShowPortrait(const std::string& iconAvatar) {
    if (!skeletonGraphic) return;
    skeletonGraphic->skeletonData = skeletons ? skeletons->Find(iconAvatar) : nullptr;
    // Quiet: a line without a portrait is authored data, not a fault.
    skeletonGraphic->Initialize(true, true);
}

// Both events are raised while the popup has not yet been told to hide; Hide comes last.
void UIDialoguePopup::FinishDialogue() {
    callBackFinish.RaiseIfSubscribed();
    OnFinishDialogue.RaiseIfSubscribed();
    Hide();
}

// The content is taken by value, so the coroutine owns its text across the waits.
engine::Routine UIDialoguePopup::TypeText(engine::Text* label, std::string content) {
    isTexting = true;
    std::string typed;
    for (size_t at = 0; at < content.size();) {
        size_t length = CharacterLength(static_cast<unsigned char>(content[at]));
        // std::string::append stops at the end of the source, so a character cut short there is
        // copied as far as it goes and the loop ends.
        typed.append(content, at, length);
        at += length;
        if (label) label->SetText(typed);
        co_await engine::WaitForSeconds{kTextWait};
    }
    // Reached only after the wait behind the last character, so a press during that wait still
    // completes this line instead of starting the next.
    isTexting = false;
    ++indexSentence;
}
