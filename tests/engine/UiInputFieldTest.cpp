/*
 * Drives one InputField with taps, typed text and keys, and checks its text, its label and the
 * events it raises. The fixture logs value changes and ends of edits in one list, so tests can
 * check their order and that nothing else was raised. A tap on the field starts an edit; Return, a
 * tap elsewhere or switching the object off ends it. Typing has an effect only in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

// The two points lie 300 pixels apart, so a tap on kOther never hits the field.
constexpr glm::vec2 kField{270, 600};
constexpr glm::vec2 kOther{270, 300};
using Events = std::vector<std::string>;  // what happened, in order

struct UiInputField : testing::Test {
    UiScene ui;
    InputField* field = nullptr;
    Events log;

    void SetUp() override {
        field = &widgets::MakeInputField(ui.root(), "Field", "Type here");
        field->transform().SetPosition({kField, 0});
        field->onValueChanged.Add([this](const std::string& text) { log.push_back("changed " + text); });
        field->onEndEdit.Add([this](const std::string& text) { log.push_back("end " + text); });
    }
    // What the screen shows, which for passwords differs from field->text().
    Text& label() { return *field->textComponent; }
};

}  // namespace

TEST_F(UiInputField, ATapFocusesAndTypingEditsAtTheEnd) {
    ui.Type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    ui.Tap(kField);
    EXPECT_TRUE(field->isFocused());
    ui.Type("h\xC3\xA9");
    ui.Type("llo");
    ui.Key("Backspace");
    ui.Key("Backspace");
    EXPECT_EQ(field->text(), "h\xC3\xA9l");
    ui.Key("Backspace");
    EXPECT_EQ(field->text(), "h\xC3\xA9") << "one character, not one byte";
    ui.Key("Return");
    EXPECT_FALSE(field->isFocused());
    // Each Type call raises one change for its whole text, not one per character, and the text
    // typed before the tap leaves no entry.
    EXPECT_EQ(log, (Events{"changed h\xC3\xA9", "changed h\xC3\xA9llo", "changed h\xC3\xA9ll", "changed h\xC3\xA9l",
                           "changed h\xC3\xA9", "end h\xC3\xA9"}));
    ui.Type("more");
    EXPECT_EQ(field->text(), "h\xC3\xA9") << "the edit has ended";
}

TEST_F(UiInputField, ThePlaceholderShowsWhileEmptyAndACaretWhileFocused) {
    ui.Step();
    EXPECT_TRUE(field->placeholder->enabled());
    ui.Tap(kField);
    ui.Type("ab");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(label().text(), "ab");
    Transform* caret = label().transform().Find("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_NEAR(caret->localPosition().x, label().EndOfText().x + 1.5f, 1e-3) << "after the last character";
    ui.Tap(kOther);
    ui.Step();
    // The caret's object stays in place and just its image is switched off, which is why the
    // pointer found earlier can still be used.
    EXPECT_FALSE(caret->gameObject().GetComponent<Image>()->enabled());
}

TEST_F(UiInputField, EndEditComesBeforeTheClickThatEndsIt) {
    Button& apply = widgets::MakeButton(ui.root(), "Apply", "Apply");
    apply.transform().SetPosition({kOther, 0});
    apply.onClick.Add([this] { log.push_back("click"); });
    ui.Tap(kField);
    ui.Type("pw");
    log.clear();
    ui.Tap(kOther);
    // A click listener that reads the field can therefore count on the edit being finished.
    EXPECT_EQ(log, (Events{"end pw", "click"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(UiInputField, TappingTheFocusedFieldKeepsEditingAndAnywhereElseEndsIt) {
    ui.Tap(kField);
    ui.Tap(kField);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(log, Events{});
    ui.Tap({10, 10});  // nothing there
    // Ending an edit raises the event even if nothing was typed; the empty text leaves just "end "
    // with its trailing space.
    EXPECT_EQ(log, (Events{"end "}));
}

TEST_F(UiInputField, TextSetFromCodeRaisesOnlyWhenNotSilent) {
    field->SetTextWithoutNotify("12");
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(log, Events{});
    field->SetText("12");
    EXPECT_EQ(log, Events{}) << "unchanged";
    field->SetText("7");
    EXPECT_EQ(log, (Events{"changed 7"}));
    ui.Step();
    EXPECT_EQ(label().text(), "7");
}

TEST_F(UiInputField, PasswordsAreMaskedOnScreenOnly) {
    field->contentType = ContentType::Password;
    ui.Tap(kField);
    // The literal is split because c is a hex digit: written as one piece, it would become part of
    // the escape before it. The word has six characters in seven bytes, and the mask shows one
    // star per character.
    ui.Type("s\xC3\xA9" "cret");
    EXPECT_EQ(field->text(), "s\xC3\xA9" "cret");
    EXPECT_EQ(label().text(), "******");
    ui.Key("Return");
    EXPECT_EQ(log.back(), "end s\xC3\xA9" "cret");
}

// A limit of 0 means no limit. Other limits count characters, so two accented letters fit into a
// limit of 2 although they take four bytes.
struct Typing {
    ContentType type;
    int limit;
    const char* typed;
    const char* kept;
};

TEST_F(UiInputField, ContentTypesAndLimitKeepOnlyWhatFits) {
    // Characters that do not fit are dropped one by one and the rest is kept. A minus is taken
    // just at the start, and a decimal number keeps its first point: "-1.5.2x" becomes "-1.52".
    const Typing cases[] = {
        {ContentType::Standard, 0, "a b-1.", "a b-1."},
        {ContentType::IntegerNumber, 0, "-12a3-.4", "-1234"},
        {ContentType::IntegerNumber, 0, "5-", "5"},
        {ContentType::DecimalNumber, 0, "-1.5.2x", "-1.52"},
        {ContentType::Password, 0, "p w", "p w"},
        {ContentType::Standard, 3, "abcdef", "abc"},
        {ContentType::Standard, 2, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},
        {ContentType::Standard, 0, "tab\there", "tabhere"},
    };
    for (const Typing& c : cases) {
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        ui.Tap(kField);
        ui.Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        // Ends the edit, so that the next case starts with a fresh tap and an unfocused field.
        ui.Key("Return");
    }
    field->characterLimit = 4;
    field->SetTextWithoutNotify("123456");
    EXPECT_EQ(field->text(), "1234") << "the limit holds for text set from code";
}

TEST_F(UiInputField, DisablingTheFieldEndsTheEdit) {
    ui.Tap(kField);
    ui.Type("x");
    // The edit must end within this call, since no Step follows before the checks. The event
    // system has to let go of the object as well.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end x");
    EXPECT_EQ(ui.events->currentSelectedGameObject(), nullptr);
}

TEST_F(UiInputField, ANotInteractableFieldTakesNoFocus) {
    field->interactable = false;
    ui.Tap(kField);
    EXPECT_FALSE(field->isFocused());
}
