/*
 * Builds dropdowns, toggles and a scroll view with the widget makers in a UiScene, then works them
 * by simulated taps and drags at screen positions. The tests read the result from the controls'
 * state, from the values collected by change and click listeners, and once from the items drawn in
 * the last frame. Screen y grows upwards, so a list below its control has the smaller y. Positions
 * given to the controls and to the taps are the same, which lets a tap at a control's position hit
 * it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widgets.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

// The screen centre of the open list's row `index`.
glm::vec2 RowCentre(const Dropdown& dropdown, int index) {
    // The rows are the list's children in option order. The dropdown must be open, as the list is
    // dereferenced without a check.
    Transform* row = dropdown.list()->transform().GetChild(index);
    return row->gameObject().GetComponent<RectTransform>()->ScreenRect().center();
}

}  // namespace

TEST(UiDropdown, ATapOpensTheListAndAnOptionTapSelectsAndCloses) {
    UiScene ui;
    Dropdown& dropdown = widgets::MakeDropdown(ui.root(), "Type", {"Int", "String", "Float"});
    dropdown.transform().SetPosition({270, 600, 0});
    std::vector<int> changes;
    dropdown.onValueChanged.Add([&](int value) { changes.push_back(value); });
    ui.Step();
    EXPECT_EQ(dropdown.captionText->text(), "Int");

    ui.Tap({270, 600});
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_EQ(dropdown.list()->transform().childCount(), 3);
    Rect control = dropdown.gameObject().GetComponent<RectTransform>()->ScreenRect();
    Rect list = dropdown.list()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(list.yMax(), control.yMin()) << "opens below the control";
    EXPECT_NEAR(list.width, control.width, 1e-3);

    ui.Tap(RowCentre(dropdown, 2));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    // Lets a frame pass before the scene is searched, so the list need not vanish within the tap
    // itself.
    ui.Step();
    EXPECT_EQ(dropdown.captionText->text(), "Float");
    EXPECT_EQ(ui.scene().Find("Dropdown List"), nullptr) << "the list is gone";

    ui.Tap({270, 600});
    ui.Tap(RowCentre(dropdown, 2));
    EXPECT_EQ(changes, std::vector<int>{2}) << "choosing the chosen option changes nothing";
}

TEST(UiDropdown, ATapBesideTheListClosesItAndReachesNothingElse) {
    UiScene ui;
    Dropdown& dropdown = widgets::MakeDropdown(ui.root(), "Type", {"A", "B"});
    dropdown.transform().SetPosition({270, 600, 0});
    Button& behind = widgets::MakeButton(ui.root(), "Behind", "Behind");
    behind.transform().SetPosition({270, 150, 0});
    int clicks = 0;
    behind.onClick.Add([&] { ++clicks; });
    ui.Tap({270, 600});
    // Lands on the button, yet the open list takes this tap just to close itself; the same tap
    // reaches the button once the list is gone.
    ui.Tap({270, 150});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dropdown.value(), 0);
    ui.Tap({270, 150});
    EXPECT_EQ(clicks, 1);
}

TEST(UiDropdown, OpensAboveWhenThereIsNoRoomBelow) {
    UiScene ui;
    Dropdown& dropdown = widgets::MakeDropdown(ui.root(), "Type", {"A", "B", "C"});
    // So near the bottom edge that three rows would not fit under the control.
    dropdown.transform().SetPosition({270, 100, 0});
    ui.Tap({270, 100});
    Rect control = dropdown.gameObject().GetComponent<RectTransform>()->ScreenRect();
    Rect list = dropdown.list()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(list.yMin(), control.yMax());
}

TEST(UiDropdown, ValuesStayWithinTheOptions) {
    UiScene ui;
    Dropdown& dropdown = widgets::MakeDropdown(ui.root(), "Type", {"A", "B", "C"});
    std::vector<int> changes;
    dropdown.onValueChanged.Add([&](int value) { changes.push_back(value); });
    // With three options 7 is clamped to 2 and -1 to 0, and listeners receive the clamped value.
    // The silent setter adds no change but still updates the caption.
    dropdown.SetValue(7);
    dropdown.SetValue(-1);
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.captionText->text(), "B");
}

TEST(UiToggle, ATapFlipsItAndTheCheckMarkFollows) {
    UiScene ui;
    Toggle& toggle = widgets::MakeToggle(ui.root(), "Music", "Music");
    toggle.transform().SetPosition({270, 480, 0});
    std::vector<bool> changes;
    toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
    ui.Tap({270, 480});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic->enabled());
    ui.Tap({270, 480});
    EXPECT_FALSE(toggle.graphic->enabled());
    // The silent setter skips the listeners but must still show the check mark.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.graphic->enabled());
}

namespace {

// A 400 x 300 scroll view centred at (270, 480), so its viewport spans y 330 to 630, with a
// content 700 high holding a button row every 100 units from the top.
struct UiScroll : testing::Test {
    UiScene ui;
    ScrollRect* scroll = nullptr;
    std::vector<std::string> clicks;

    void SetUp() override {
        scroll = &widgets::MakeScrollView(ui.root(), "List", {400, 300}, 700);
        scroll->transform().SetPosition({270, 480, 0});
        for (int i = 0; i < 7; ++i) {
            std::string name = "Row " + std::to_string(i);
            Button& row = widgets::MakeButton(scroll->content->gameObject(), name, name);
            auto& rect = *row.gameObject().GetComponent<RectTransform>();
            // Anchored to the content's top edge and stretched across its width. With the pivot at
            // the top, row i hangs from 100 * i below that edge, so seven rows fill the 700
            // exactly.
            rect.SetAnchors({0, 1}, {1, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta({0, 100});
            rect.SetAnchoredPosition({0, -100.0f * i});
            // name is copied because it lives for one turn of the loop, while the click comes
            // later.
            row.onClick.Add([this, name] { clicks.push_back(name); });
        }
        ui.Step();
    }
    // 0 at the top of the list, growing as the content moves up to show later rows.
    float ContentY() const { return scroll->content->anchoredPosition().y; }
    // A drag that begins 20 pixels up from start (past the drag threshold) and then moves by move:
    // the content follows from where the drag began.
    void DragBy(glm::vec2 start, glm::vec2 move) {
        glm::vec2 begun = start + glm::vec2(0, 20);
        ui.Down(start);
        // Only crosses the threshold. The content then travels by move alone, without these 20
        // pixels.
        ui.Move(begun);
        ui.Move(begun + move);
        ui.Up(begun + move);
    }
};

}  // namespace

TEST_F(UiScroll, DraggingMovesTheContentAlongItsAxisOnly) {
    DragBy({270, 400}, {60, 100});
    EXPECT_NEAR(ContentY(), 100, 1e-3);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, 0, 1e-3);
    EXPECT_EQ(clicks, std::vector<std::string>{}) << "a drag is not a tap";
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(UiScroll, TheContentCannotBePulledPastItsEnds) {
    DragBy({270, 500}, {0, -100});
    EXPECT_NEAR(ContentY(), 0, 1e-3) << "the top stays at the viewport's top";
    // Starts low in the viewport so that the whole stroke, up to y 610, stays inside it.
    DragBy({270, 340}, {0, 250});
    EXPECT_NEAR(ContentY(), 250, 1e-3);
    DragBy({270, 340}, {0, 250});
    EXPECT_NEAR(ContentY(), 400, 1e-3) << "700 of content in a 300 view scrolls 400 at most";
    // Sets the position directly, without a drag, so it is the next frame that has to bring it
    // back.
    scroll->content->SetAnchoredPosition({0, 1000});
    ui.Step();
    EXPECT_NEAR(ContentY(), 400, 1e-3) << "kept inside every frame";
}

TEST_F(UiScroll, RowsClickWhenTappedAndAreClippedToTheViewport) {
    // Unscrolled, row 0 spans y 530 to 630 and row 3 spans 230 to 330, so both taps aim at a row's
    // centre and the viewport's lower edge at 330 makes the difference.
    ui.Tap({270, 580});
    EXPECT_EQ(clicks, std::vector<std::string>{"Row 0"});
    ui.Tap({270, 280});  // where row 3 lies, outside the viewport
    EXPECT_EQ(clicks, std::vector<std::string>{"Row 0"});

    Rect view = scroll->viewport->ScreenRect();
    int clipped = 0;
    for (const DrawItem& item : ui.backend.LastFrame().Items())
        if (item.clipped) {
            ++clipped;
            EXPECT_EQ(item.clipMin, view.min());
            EXPECT_EQ(item.clipMax, view.max());
        }
    // Rows 3 to 6 lie wholly below the viewport but are still drawn with the clip rectangle, so
    // all seven count, with two items each.
    EXPECT_EQ(clipped, 7 * 2) << "every row's face and caption, and nothing else";
}
