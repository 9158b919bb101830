/*
 * Plays mouse and finger input into a UiScene and checks which objects receive which pointer
 * events, and in what order. The small handler components append to a shared log, and tests
 * compare the whole log, so an extra event fails as surely as a missing one. Which interfaces a
 * component implements decides what it can take: Recorder takes the full set, Clickable leaves
 * drags to its parents, and Draggable leaves presses alone. The later tests cover the controls
 * built on these events: Button, interactable groups and EventTrigger.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/EventTrigger.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

using Events = std::vector<std::string>;  // what happened, in order

// Writes "<object> <event>" for every pointer event it takes.
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // Keeps a reference instead of a copy, so several components can write to one list and the
    // order between objects is kept too.
    explicit Recorder(Events& log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }

private:
    // The object's name comes first, so that a log shared by several objects still tells them
    // apart.
    void Write(const char* what) { log_.push_back(gameObject().name() + " " + what); }
    Events& log_;
};

// Takes only presses and clicks, like a button.
class Clickable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    // With no enter, exit or drag handler here, hovering leaves no entry and a drag is free to go
    // to an object further up.
    explicit Clickable(Events& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { log_.push_back(gameObject().name() + " down"); }
    void OnPointerUp(PointerEventData&) override { log_.push_back(gameObject().name() + " up"); }
    void OnPointerClick(PointerEventData&) override { log_.push_back(gameObject().name() + " click"); }

private:
    Events& log_;
};

// Takes only drags, like a scroll view.
class Draggable : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    explicit Draggable(Events& log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_.push_back(gameObject().name() + " begin-drag"); }
    void OnDrag(PointerEventData&) override { log_.push_back(gameObject().name() + " drag"); }
    void OnEndDrag(PointerEventData&) override { log_.push_back(gameObject().name() + " end-drag"); }

private:
    Events& log_;
};

struct UiEvents : testing::Test {
    UiScene ui;
    Events log;
    // Gives a box under the root canvas that records its events. The centre is in screen pixels:
    // with the default size, a target at (100, 100) reaches from (50, 50) to (150, 150).
    GameObject& Target(const std::string& name, glm::vec2 centre, glm::vec2 size = {100, 100}) {
        Image& box = ui.Box(name, ui.root(), centre, size);
        box.gameObject().AddComponent<Recorder>(log);
        return box.gameObject();
    }
};

}  // namespace

TEST_F(UiEvents, TapWithTheMouseAndWithAFinger) {
    Target("A", {100, 100});
    ui.Tap({100, 100});
    EXPECT_EQ(log, (Events{"A enter", "A down", "A up", "A click"})) << "the mouse goes on hovering";
    log.clear();
    // Moves the mouse off A before the finger arrives, so that the finger's log starts with an
    // enter of its own.
    ui.Move({400, 400});
    EXPECT_EQ(log, (Events{"A exit"}));
    log.clear();
    ui.Tap({100, 100}, 1);
    EXPECT_EQ(log, (Events{"A enter", "A down", "A up", "A click", "A exit"})) << "a lifted finger leaves";
}

TEST_F(UiEvents, PressAndReleaseInOneFrameClicks) {
    Target("A", {100, 100});
    // Both events are set for the frame that the next Step runs. The press must still be handled
    // before the release, and the finger's enter and exit must not be lost.
    int64_t next = ui.runtime.clock().frameCount + 1;
    ui.runtime.input().Schedule(next, PointerEvent{PointerEvent::Type::Down, 1, {100, 100}});
    ui.runtime.input().Schedule(next, PointerEvent{PointerEvent::Type::Up, 1, {100, 100}});
    ui.Step();
    EXPECT_EQ(log, (Events{"A enter", "A down", "A up", "A click", "A exit"}));
}

TEST_F(UiEvents, ADragOfAClickableObjectClicksBeforeItsEndDragAndNeverAfter) {
    Target("Handle", {100, 100});
    ui.Down({100, 100});
    // The first move is 5 pixels and starts nothing. The second, 30 pixels from the press, gives
    // both the begin-drag and the first drag.
    ui.Move({105, 100});  // within the drag threshold
    ui.Move({130, 100});
    ui.Move({150, 100});
    ui.Up({150, 100});
    // Three idle frames give a late or repeated event the chance to show up in the log.
    ui.Step(3);
    // The same object takes the press and the drag, so the press survives the drag and the release
    // still clicks. The click comes before the end-drag.
    EXPECT_EQ(log, (Events{"Handle enter", "Handle down", "Handle begin-drag", "Handle drag", "Handle drag",
                           "Handle up", "Handle click", "Handle end-drag"}));
}

TEST_F(UiEvents, ADragTakenByAParentCancelsTheChildsClick) {
    GameObject& list = ui.Place("List", ui.root(), {200, 200}, {300, 300});
    list.AddComponent<Draggable>(log);
    Image& row = ui.Box("Row", list, {200, 200}, {300, 60});
    row.gameObject().AddComponent<Clickable>(log);
    ui.Drag({200, 200}, {200, 260});
    // Row has no drag handler, so the drag goes up to List. Row gets its up as soon as the drag
    // begins, not at the release, and no click follows.
    EXPECT_EQ(log, (Events{"Row down", "List begin-drag", "Row up", "List drag", "List drag", "List drag", "List drag",
                           "List end-drag"}));
    log.clear();
    // A plain tap clicks again, so the cancelled press has left nothing behind.
    ui.Tap({200, 200});
    EXPECT_EQ(log, (Events{"Row down", "Row up", "Row click"}));
}

TEST_F(UiEvents, ReleasingElsewhereSendsUpButNoClick) {
    Target("A", {100, 100});
    Target("B", {300, 100});
    ui.Down({100, 100}, 1);
    ui.Move({300, 100}, 1);
    ui.Up({300, 100}, 1);
    // A was pressed and keeps the drag and the up, even with the finger over B. B gets no more
    // than the hover events, and nobody gets a click because press and release lie over different
    // objects.
    EXPECT_EQ(log, (Events{"A enter", "A down", "A exit", "B enter", "A begin-drag", "A drag", "A up", "A end-drag",
                           "B exit"}));
}

TEST_F(UiEvents, ReleasingBackOverThePressedObjectClicks) {
    Image& button = ui.Box("Button", ui.root(), {100, 100}, {100, 100});
    button.gameObject().AddComponent<Clickable>(log);
    ui.Down({100, 100});
    ui.Move({400, 400});
    // The button spans x from 50 to 150, so the pointer is back over it at 110. What counts for
    // the click is where the release happens, not where the pointer has been in between.
    ui.Move({110, 100});
    ui.Up({110, 100});
    EXPECT_EQ(log, (Events{"Button down", "Button up", "Button click"})) << "no drag handler, no drag";
}

TEST_F(UiEvents, EventsGoToTheNearestHandlerUpwards) {
    GameObject& card = Target("Card", {200, 200}, {200, 200});
    ui.Box("Picture", card, {200, 200}, {50, 50});  // no handler of its own
    Image& price = ui.Box("Price", card, {260, 260}, {40, 40});
    price.gameObject().AddComponent<Clickable>(log);
    // The tap hits Picture, which handles nothing, so the search goes up and Card takes the press.
    ui.Tap({200, 200}, 1);
    EXPECT_EQ(log, (Events{"Card enter", "Card down", "Card up", "Card click", "Card exit"}));
    log.clear();
    ui.Tap({260, 260}, 1);
    // Price handles the press itself, so Card gets no down. Price takes no enter or exit, but Card
    // still does, because hovering an object also hovers its parents.
    EXPECT_EQ(log, (Events{"Card enter", "Price down", "Price up", "Price click", "Card exit"}))
        << "enter and exit reach every object the pointer crosses";
}

TEST_F(UiEvents, EnterAndExitFollowThePointerAcrossNestedObjects) {
    GameObject& panel = Target("Panel", {200, 200}, {300, 300});
    Image& inner = ui.Box("Inner", panel, {150, 150}, {50, 50});
    inner.gameObject().AddComponent<Recorder>(log);
    ui.Move({150, 150});
    ui.Move({250, 250});
    ui.Move({500, 500});
    // Entering and leaving both run from the inside out. At (250, 250) the pointer is outside
    // Inner but still within Panel, so Panel hears nothing until the last move.
    EXPECT_EQ(log, (Events{"Inner enter", "Panel enter", "Inner exit", "Panel exit"}));
}

// The pointer stays put while the interface changes under it: each frame's hover must see the
// interface as it is then, not as it was when the pointer last moved.
TEST_F(UiEvents, AStillPointerSeesWhatComesAndGoesUnderIt) {
    // Close to A's corner on purpose: shrunk to 20 by 20, A covers just (90, 90) to (110, 110) and
    // no longer reaches this point.
    constexpr glm::vec2 kAt{140, 140};
    GameObject& target = Target("A", {100, 100});  // (50, 50) to (150, 150)
    auto& rect = *target.GetComponent<RectTransform>();
    auto* group = target.AddComponent<CanvasGroup>();
    GameObject& cover = ui.Box("Cover", ui.root(), {100, 100}, {100, 100}).gameObject();  // a later sibling, above
    cover.SetActive(false);
    // Set by the popup row's away step and destroyed by its back step, so the two have to run as a
    // pair and in that order.
    GameObject* popup = nullptr;
    // The away step takes the target from under the pointer, and the back step must undo it
    // completely, since the next row starts with A hovered again.
    struct Change {
        const char* name;
        std::function<void()> away, back;
    };
    const Change changes[] = {
        {"covered by a sibling shown above it", [&] { cover.SetActive(true); }, [&] { cover.SetActive(false); }},
        {"moved", [&] { target.transform().SetPosition({300, 300, 0}); },
         [&] { target.transform().SetPosition({100, 100, 0}); }},
        {"shrunk about its centre", [&] { rect.SetSizeDelta({20, 20}); }, [&] { rect.SetSizeDelta({100, 100}); }},
        {"let through by its group", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }},
        {"covered by a popup's canvas",
         [&] {
             // The shade fills the 540 by 960 screen on a separate canvas, so A is covered by
             // canvas order and not by its place among siblings.
             popup = ui.scene().CreateGameObject("Popup");
             popup->AddComponent<Canvas>()->sortingOrder = 10;
             ui.Box("Shade", *popup, {270, 480}, {540, 960});
         },
         [&] { ui.scene().Destroy(popup); }},
    };
    ui.Move(kAt);
    ASSERT_EQ(log, (Events{"A enter"}));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        log.clear();
        change.away();
        ui.Step();
        EXPECT_EQ(log, (Events{"A exit"}));
        // A second frame without a change must add nothing. The log is not cleared in between, so
        // a repeated exit would show in the next comparison.
        ui.Step();
        change.back();
        ui.Step();
        EXPECT_EQ(log, (Events{"A exit", "A enter"}));
    }
}

TEST_F(UiEvents, APressedObjectDestroyedMidPressGetsNothingMore) {
    GameObject& target = Target("A", {100, 100});
    ui.Down({100, 100}, 1);
    // The finger is still down when its target goes away. The release must then reach no one: no
    // up, no click and no exit.
    ui.scene().Destroy(&target);
    ui.Up({100, 100}, 1);
    EXPECT_EQ(log, (Events{"A enter", "A down"}));
}

TEST_F(UiEvents, TwoFingersPressTwoObjectsAtOnce) {
    Target("A", {100, 100});
    Target("B", {300, 100});
    ui.Down({100, 100}, 1);
    ui.Down({300, 100}, 2);
    ui.Up({100, 100}, 1);
    ui.Up({300, 100}, 2);
    // Each finger keeps its own press and hover: lifting finger 1 completes A's click while B
    // stays pressed.
    EXPECT_EQ(log, (Events{"A enter", "A down", "B enter", "B down", "A up", "A click", "A exit", "B up", "B click",
                           "B exit"}));
}

TEST(UiButton, ListenersAddedAndRemovedOneByOneAlsoDuringAClick) {
    UiScene ui;
    Image& face = ui.Box("Button", ui.root(), {100, 100}, {100, 100});
    auto* button = face.gameObject().AddComponent<Button>();
    Events log;
    // Zero stands for "no listener yet". Both tokens are captured by reference because they get
    // their values after the first listener has been written.
    EventToken second = 0, added = 0;
    button->onClick.Add([&] {
        log.push_back("first");
        // This runs on each click, so from the second click on it removes a token that is already
        // gone, which must do no harm. The check below it keeps a second copy of the new listener
        // from being added.
        button->onClick.Remove(second);
        if (!added) added = button->onClick.Add([&] { log.push_back("added"); });
    });
    second = button->onClick.Add([&] { log.push_back("second"); });
    ui.Tap({100, 100});
    // A removal counts at once, so "second" is never called, though it was still registered when
    // the click began. A listener added during a click waits for the next one.
    EXPECT_EQ(log, (Events{"first"}));
    ui.Tap({100, 100});
    EXPECT_EQ(log, (Events{"first", "first", "added"}));
    button->onClick.Remove(added);
    ui.Tap({100, 100});
    EXPECT_EQ(log, (Events{"first", "first", "added", "first"}));
}

TEST(UiButton, ClicksOnlyWhenInteractableAndShowsItsState) {
    UiScene ui;
    Image& face = ui.Box("Button", ui.root(), {100, 100}, {100, 100});
    auto* button = face.gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    ui.Step();
    EXPECT_EQ(face.tint(), button->normalColor);

    // The tint is read with no Step in between, so these calls have to play their event before
    // they return.
    ui.Down({100, 100});
    EXPECT_EQ(face.tint(), button->pressedColor);
    ui.Move({300, 300});
    EXPECT_EQ(face.tint(), button->normalColor) << "held, but the pointer slid off";
    ui.Move({100, 100});
    ui.Up({100, 100});
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    ui.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.tint(), button->disabledColor);

    button->interactable = true;
    auto* group = ui.root().AddComponent<CanvasGroup>();
    // The button's own interactable flag stays true here; IsInteractable has to find the answer in
    // the group above.
    group->interactable = false;
    ui.Tap({100, 100});
    EXPECT_EQ(clicks, 1) << "a group above can switch controls off";
    EXPECT_FALSE(button->IsInteractable());
    group->interactable = true;
    ui.Tap({100, 100});
    EXPECT_EQ(clicks, 2);
}

// A control asks only the groups above it; what it finds must be what the canvas walk gives its
// graphics, for every way two nested groups can be set.
TEST(UiControls, InteractableAsTheCanvasWalkHasIt) {
    // Five independent switches give 32 settings, one bit each. Setting 22 is 16 + 4 + 2: the
    // outer group is enabled but not interactable, and the inner one is interactable and ignores
    // its parents, but is disabled.
    for (int setting = 0; setting < 32; ++setting) {
        UiScene ui;
        GameObject& panel = ui.Place("Panel", ui.root(), {100, 100}, {200, 200});
        GameObject& row = ui.Place("Row", panel, {100, 100}, {200, 50});
        Image& face = ui.Box("Button", row, {100, 100}, {100, 50});
        auto* button = face.gameObject().AddComponent<Button>();
        auto* outer = panel.AddComponent<CanvasGroup>();
        auto* inner = row.AddComponent<CanvasGroup>();
        outer->interactable = setting & 1;
        inner->interactable = setting & 2;
        inner->ignoreParentGroups = setting & 4;
        inner->SetEnabled(setting & 8);
        outer->SetEnabled(setting & 16);
        // Starts as false, so if the walk never reached the button, the settings in which it is
        // interactable would fail.
        bool walked = false;
        ForEachInCanvas(*ui.canvas, [&](GameObject& object, const CanvasElementState& state) {
            if (&object == &face.gameObject()) walked = state.interactable;
        });
        EXPECT_EQ(button->IsInteractable(), walked) << "setting " << setting;
    }
}

TEST(UiEventTrigger, EntriesAreCalledByTypeAndCanBeCleared) {
    UiScene ui;
    Image& area = ui.Box("PressArea", ui.root(), {100, 100}, {100, 100});
    auto* trigger = area.gameObject().AddComponent<EventTrigger>();
    Events log;
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { log.push_back("down"); });
    trigger->Add(EventTriggerType::PointerUp, [&](PointerEventData&) { log.push_back("up"); });
    trigger->Add(EventTriggerType::PointerExit, [&](PointerEventData&) { log.push_back("exit"); });
    ui.Down({100, 100}, 1);
    ui.Move({300, 300}, 1);  // sliding off counts as leaving
    ui.Up({300, 300}, 1);
    // The up reaches the trigger although the finger is no longer over it, because the press began
    // there.
    EXPECT_EQ(log, (Events{"down", "exit", "up"}));

    trigger->Clear();
    trigger->Add(EventTriggerType::Drag,
                 [&](PointerEventData& e) { log.push_back("drag to " + std::to_string(int(e.position.x))); });
    log.clear();
    // Two steps over 40 pixels put the finger at 120 and then at 140. The old down, up and exit
    // entries would add to the log if Clear had left them.
    ui.Drag({100, 100}, {140, 100}, 2, 1);
    EXPECT_EQ(log, (Events{"drag to 120", "drag to 140"}));
}
