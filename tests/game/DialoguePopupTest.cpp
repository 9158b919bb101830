#include <gtest/gtest.h>

#include <string>

#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "support/DialogueTaps.h"
#include "support/GameSceneRun.h"
#include "support/Pointer.h"

using testing_support::GameSceneRun;
using testing_support::TapAt;
using testing_support::ShownDialoguePopup;

namespace {

Dialogue Line(CharacterSpeaker speaker, std::string content, std::string avatar = "") {
    Dialogue line;
    line.speaker = speaker;
    line.iconAvatar = std::move(avatar);
    line.content = std::move(content);
    return line;
}

// Level 5 has no dialogue of its own: the popup is shown by hand over the level, as the level
// controller would show it, with the given lines.
struct DialogueRun {
    GameSceneRun run{5};
    int closes = 0;
    UIDialoguePopup* popup = nullptr;

    explicit DialogueRun(std::vector<Dialogue> lines) {
        run.t.StepSeconds(2);  // past the splash
        popup = run.ui().ShowPopup<UIDialoguePopup>([this] { ++closes; });
        popup->SetDialogue(DialogueSO{5, std::move(lines)});
    }
    // The middle of the screen, which stays a place to tap once the popup is gone.
    void Tap() { TapAt(run.t, glm::vec2(run.t.runtime.ScreenSize()) / 2.0f); }
    bool NpcShown() const { return popup->character->activeSelf(); }
    bool MainShown() const { return popup->main->activeSelf(); }
};

TEST(DialoguePopup, TypesALineOneCharacterAFrameOnItsSpeakersPanel) {
    DialogueRun d({Line(CharacterSpeaker::NPC, "Hi!", "NPC_Mira"), Line(CharacterSpeaker::MAIN, "Yo")});
    EXPECT_TRUE(d.NpcShown());
    EXPECT_FALSE(d.MainShown());
    EXPECT_TRUE(d.popup->skeletonGraphic->valid());
    EXPECT_TRUE(d.popup->isTexting);
    EXPECT_EQ(d.popup->characterContext->text(), "H");
    d.run.t.Step();
    EXPECT_EQ(d.popup->characterContext->text(), "Hi");
    d.run.t.Step();
    EXPECT_EQ(d.popup->characterContext->text(), "Hi!");
    EXPECT_EQ(d.popup->indexSentence, 0);
    d.run.t.Step();
    EXPECT_FALSE(d.popup->isTexting);
    EXPECT_EQ(d.popup->indexSentence, 1);

    d.Tap();  // the next line, on the other panel
    EXPECT_FALSE(d.NpcShown());
    EXPECT_TRUE(d.MainShown());
    EXPECT_EQ(d.popup->characterContext->text(), "Hi!");
    d.run.t.Step(4);
    EXPECT_EQ(d.popup->mainContext->text(), "Yo");
    EXPECT_EQ(d.closes, 0);
}

TEST(DialoguePopup, ATapWhileTypingCompletesTheLineAndTheNextTapGoesOn) {
    DialogueRun d({Line(CharacterSpeaker::MAIN, "Hello there"), Line(CharacterSpeaker::MAIN, "Bye")});
    d.run.t.Step();
    d.Tap();
    EXPECT_EQ(d.popup->mainContext->text(), "Hello there");
    EXPECT_FALSE(d.popup->isTexting);
    EXPECT_EQ(d.popup->indexSentence, 1);
    d.run.t.Step(20);  // the stopped typing adds nothing more
    EXPECT_EQ(d.popup->mainContext->text(), "Hello there");
    d.Tap();
    EXPECT_EQ(d.popup->mainContext->text(), "B");
}

TEST(DialoguePopup, TheTapAfterTheLastLineClosesIntoTheLevel) {
    DialogueRun d({Line(CharacterSpeaker::NPC, "One", "NPC_Mira"), Line(CharacterSpeaker::MAIN, "Two")});
    int finished = 0;
    d.popup->OnFinishDialogue.Add([&] { ++finished; });
    d.Tap();  // completes line 1
    d.Tap();  // starts line 2
    d.Tap();  // completes it
    EXPECT_TRUE(ShownDialoguePopup());
    d.Tap();  // closes
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ShownDialoguePopup());
    d.run.t.StepSeconds(PopupUI::kScalePunchCloseDelay);
    EXPECT_EQ(d.closes, 1);
    d.Tap();  // presses after the close reach no dialogue
    d.run.t.StepSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(d.closes, 1);
}

// Missing data shows what there is and never stops the level from starting.
TEST(DialoguePopup, ADialogueWithoutLinesClosesAtOnce) {
    DialogueRun d({});
    EXPECT_FALSE(ShownDialoguePopup());
    d.run.t.StepSeconds(PopupUI::kScalePunchCloseDelay);
    EXPECT_EQ(d.closes, 1);
}

TEST(DialoguePopup, AnUnknownPortraitOrAnEmptyLineStillShowsAndGoesOn) {
    DialogueRun d({Line(CharacterSpeaker::NPC, "", "NoSuchSkeleton"), Line(CharacterSpeaker::NPC, "Ok", "")});
    EXPECT_TRUE(d.NpcShown());
    EXPECT_FALSE(d.popup->skeletonGraphic->valid());
    EXPECT_FALSE(d.popup->isTexting);  // an empty line is complete at once
    EXPECT_EQ(d.popup->indexSentence, 1);
    EXPECT_EQ(d.popup->characterContext->text(), "");
    d.Tap();
    d.Tap();
    EXPECT_EQ(d.popup->characterContext->text(), "Ok");
    d.Tap();
    d.run.t.StepSeconds(PopupUI::kScalePunchCloseDelay);
    EXPECT_EQ(d.closes, 1);
}

TEST(DialoguePopup, TheFirstLevelWaitsForItsDialogueToBeTappedThrough) {
    GameSceneRun run{1};
    run.t.StepSeconds(2.5f);
    ASSERT_TRUE(ShownDialoguePopup());
    run.t.StepSeconds(10);
    EXPECT_TRUE(ShownDialoguePopup());
    EXPECT_TRUE(testing_support::TapThroughDialogue(run.t));
    EXPECT_FALSE(run.ui().CurrentPopup);
}

}  // namespace
