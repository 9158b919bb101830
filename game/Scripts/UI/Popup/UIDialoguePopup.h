#pragma once
// The dialogue shown before a level: each line is typed out on the panel of its speaker, a press
// completes the line being typed or starts the next one, and the press after the last line
// closes the popup, whose close callback starts the level. Missing data shows what there is: a
// dialogue without lines closes at once, a line whose portrait is unknown shows no portrait.
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "Scripts/DialogueSO.h"
#include "Scripts/UI/Base/PopupUI.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UIDialoguePopup : public PopupUI {
public:
    // The pause between two typed characters, in seconds of game time.
    static constexpr float kTextWait = 0.01f;

    // Set by the template; a view made without one leaves that part out.
    engine::Handle<engine::GameObject> main;  // the MAIN speaker's panel, without portrait
    engine::Handle<engine::Text> mainContext;
    engine::Handle<engine::GameObject> character;  // an NPC speaker's panel, with the portrait
    engine::Handle<engine::Text> characterContext;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::Button> nextButton;
    // Where a line's portrait name is looked up; none shows no portrait.
    const SkeletonCatalogue* skeletons = nullptr;

    DialogueSO currentDialogue;
    // The next line to start; passes a line once that line is complete.
    int indexSentence = 0;
    bool isTexting = false;

    engine::Event<> OnFinishDialogue;

    UIDialoguePopup() { isAniClose = true; }

    void Initialize(UIManager* manager) override;

    // Starts the dialogue from its first line.
    void SetDialogue(const DialogueSO& dialogue);
    // Completes the line being typed, starts the next line, or closes after the last one.
    void NextDialogue();
    // Starts the line at indexSentence.
    void TextTyper();

private:
    engine::Text* LabelOf(const Dialogue& line) const;
    void ShowPortrait(const std::string& iconAvatar);
    void FinishDialogue();
    engine::Routine TypeText(engine::Text* label, std::string content);

    engine::Event<> callBackFinish;
};
