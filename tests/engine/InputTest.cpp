/*
 * Drives an Input by hand, one numbered frame at a time, and checks what its queries report.
 * BeginFrame opens a frame: it drops what lasted for the previous frame and delivers events
 * scheduled for the new number. Apply and SetKey then act within the open frame, so a query right
 * after them already sees the change. Each test builds its own Input, and no window or real device
 * takes part.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

using engine::Input;
using engine::PointerEvent;
using engine::Touch;
using Type = PointerEvent::Type;

TEST(Input, PressAndReleaseInOneFrameReportBoth) {
    Input input;
    input.BeginFrame(1);
    input.Apply({Type::Down, 0, {10, 20}});
    // The release carries its own position, and the mouse position follows it to (12, 22) without
    // a Move in between.
    input.Apply({Type::Up, 0, {12, 22}});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(12, 22));
    EXPECT_EQ(input.TouchCount(), 1) << "an ended touch is seen in its last frame";
    input.BeginFrame(2);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST(Input, HeldPointerPhases) {
    Input input;
    input.BeginFrame(1);
    input.Apply({Type::Down, 3, {0, 0}});
    EXPECT_EQ(input.GetTouch(0).phase, engine::PointerPhase::Began);
    input.BeginFrame(2);
    EXPECT_EQ(input.GetTouch(0).phase, engine::PointerPhase::Stationary);
    // Frame 2 had no event for the finger, so it was Stationary; a Move in the same frame turns
    // the phase to Moved at once.
    input.Apply({Type::Move, 3, {5, 5}});
    EXPECT_EQ(input.GetTouch(0).phase, engine::PointerPhase::Moved);
    EXPECT_TRUE(input.GetPointer(3));
    EXPECT_FALSE(input.GetPointerDown(3));
    input.Apply({Type::Down, 3, {9, 9}});  // a second press of a held pointer is ignored
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(5, 5));
}

TEST(Input, ScheduledEventsArriveAtTheirFrame) {
    Input input;
    input.Schedule(3, {Type::Down, 0, {1, 1}});
    input.BeginFrame(1);
    input.BeginFrame(2);
    // Checked after frame 2, so an event delivered one frame early would fail here.
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    input.BeginFrame(3);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.HasScheduled());
}

TEST(Input, ScheduledKeyboardEventsArriveAtTheirFrameAndLastOneFrame) {
    using engine::KeyboardEvent;
    Input input;
    input.Schedule(2, KeyboardEvent{KeyboardEvent::Type::Text, "ab"});
    input.Schedule(2, KeyboardEvent{KeyboardEvent::Type::Key, "Return"});
    input.BeginFrame(1);
    EXPECT_TRUE(input.KeyboardEvents().empty());
    EXPECT_TRUE(input.HasScheduled());
    input.BeginFrame(2);
    ASSERT_EQ(input.KeyboardEvents().size(), 2u);
    EXPECT_EQ(input.KeyboardEvents()[0].value, "ab");
    EXPECT_TRUE(input.GetKeyDown("Return"));
    EXPECT_FALSE(input.HasScheduled());
    input.BeginFrame(3);
    EXPECT_TRUE(input.KeyboardEvents().empty());
}

TEST(Input, CtrlShiftDHeldStandsInForThreeTouchesOffTheScreen) {
    Input input;
    input.BeginFrame(1);
    // Right Ctrl with Left Shift shows that the chord takes keys from different sides of the
    // keyboard.
    input.SetKey("Right Ctrl", true);
    input.SetKey("Left Shift", true);
    EXPECT_EQ(input.TouchCount(), 0) << "Ctrl+Shift alone is no chord";
    input.SetKey("D", true);
    input.SetKey("D", true);  // a key's auto-repeat
    ASSERT_EQ(input.TouchCount(), 3);
    for (const Touch& touch : input.Touches()) {
        EXPECT_GE(touch.fingerId, Input::kChordFirstFinger);
        EXPECT_LT(touch.position.x, 0) << "off the screen, so no control is pressed";
    }
    input.BeginFrame(2);
    EXPECT_EQ(input.TouchCount(), 3) << "held across frames";
    input.SetKey("Left Shift", false);
    // The count is read after another BeginFrame because a touch that has ended is still listed in
    // its last frame.
    input.BeginFrame(3);
    EXPECT_EQ(input.TouchCount(), 0) << "letting go of any key of the chord lifts them";
}
