/*
 * Feeds hand-made SDL events through an EventTranslator into an Input and checks the pointers,
 * mouse position, keys and typed text that come out. The fixture keeps one translator and one
 * Input for a whole test, so held fingers, buttons and keys carry over from frame to frame. A
 * frame has to be begun before its events are fed, because presses, releases and typed text are
 * reported for the frame begun last. Event places are top-down window places, while the expected
 * ones are y-up renderer pixels; FlipY, which turns one into the other, has a test of its own.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/backend/sdl/EventTranslator.h"
#include "engine/backend/sdl/ScreenFlip.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// A 200x100 window whose renderer draws at twice its size, as on a high-density screen.
const PointerSpace kSpace{{200, 100}, {400, 200}};

// The event starts zeroed, so fields not set here read as 0. The defaults make it the left button
// of a real mouse, since 0 is not SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger places as fractions of the window from its top left corner, not as points. In
// kSpace, (0.25, 0.25) is therefore the pixel (0.25 * 400, 200 - 0.25 * 200) = (100, 150).
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The repeat field stays 0, also where a test feeds the same press twice to stand for an
// auto-repeat.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// GoogleTest builds a new fixture for each test, so no held finger or key leaks from one test into
// the next.
struct Events : testing::Test {
    EventTranslator translator;
    Input input;
    int64_t frame = 0;
    void NextFrame() { input.BeginFrame(++frame); }
    // Passes on the translator's answer, which turns false when the program is asked to quit.
    bool Feed(const SDL_Event& e) { return translator.Feed(e, kSpace, input); }
    // Searches by pointer id, not by place in the list, because ids keep their gaps when fingers
    // lift. A missing id fails the test but lets it run on with a zero place.
    glm::vec2 Position(int id) {
        for (const Touch& t : input.Touches())
            if (t.fingerId == id) return t.position;
        ADD_FAILURE() << "no pointer " << id;
        return {};
    }
};

}  // namespace

TEST(ScreenFlip, TurnsTopDownIntoYUpAndBack) {
    // The flip is height - y without a further 1: it turns edges, not pixel rows, so y = 0 becomes
    // 100 and y = 100 becomes 0.
    EXPECT_EQ(FlipY({3, 0}, 100), glm::vec2(3, 100));
    EXPECT_EQ(FlipY({3, 100}, 100), glm::vec2(3, 0));
    EXPECT_EQ(FlipY(FlipY({7, 25.5f}, 80), 80), glm::vec2(7, 25.5f));
}

TEST_F(Events, LeftMouseButtonIsPointerZeroInYUpPixels) {
    NextFrame();
    EXPECT_TRUE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)));
    EXPECT_TRUE(input.GetPointerDown(0));
    // The window point (10, 20) doubles to (20, 40) from the top, which is y = 160 from the
    // bottom.
    EXPECT_EQ(Position(0), glm::vec2(20, 200 - 40));
    NextFrame();
    Feed(MouseMotion(50, 0));
    EXPECT_EQ(Position(0), glm::vec2(100, 200));
    // The press belongs to the frame before, so the held pointer now counts as moved.
    EXPECT_EQ(input.GetTouch(0).phase, PointerPhase::Moved);
    NextFrame();
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 50, 100));
    EXPECT_TRUE(input.GetPointerUp(0));
    // The release carries its own place: (50, 100) is on the window's bottom edge, so y is 200 - 2
    // * 100 = 0.
    EXPECT_EQ(input.MousePosition(), glm::vec2(100, 0));
}

TEST_F(Events, OtherButtonsAndTouchMadeMouseEventsAreIgnored) {
    NextFrame();
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    // SDL can make mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. The finger
    // events arrive as well, so taking both would count one touch twice.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Feed(MouseMotion(30, 30, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.MousePosition(), glm::vec2(0));
}

TEST_F(Events, MouseHoverMovesTheMousePositionOnly) {
    NextFrame();
    Feed(MouseMotion(25, 50));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.MousePosition(), glm::vec2(50, 100));
}

TEST_F(Events, TheFirstFingerIsThePrimaryPointerAndTheOthersTakeTheLowestFreeIdFromOne) {
    NextFrame();
    // SDL's finger ids are arbitrary numbers, so they are mapped to small ones in order of
    // arrival: 9001 becomes pointer 0, 42 becomes 1 and 77 becomes 2.
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 77, 0.75f, 0.75f));
    EXPECT_TRUE(input.GetMouseButtonDown(0)) << "a touch drives what the mouse drives";
    EXPECT_TRUE(input.GetPointerDown(1));
    EXPECT_TRUE(input.GetPointerDown(2));
    EXPECT_EQ(input.MousePosition(), glm::vec2(100, 150));
    EXPECT_EQ(Position(1), glm::vec2(200, 100));
    EXPECT_EQ(input.TouchCount(), 3) << "every finger counts for the gestures";

    NextFrame();
    Feed(Finger(SDL_FINGERMOTION, 9001, 1.0f, 0.0f));
    Feed(MouseMotion(10, 10));  // the mouse does not take the pointer from the finger
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    // Pointer 1 stays listed for the rest of this frame so that its release can be seen; its id is
    // free from the next frame on.
    Feed(Finger(SDL_FINGERUP, 42, 0.5f, 0.5f));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(400, 200));
    EXPECT_TRUE(input.GetPointerUp(1));

    NextFrame();
    Feed(Finger(SDL_FINGERDOWN, 7, 0, 1));
    EXPECT_TRUE(input.GetPointerDown(1)) << "freed by the second finger";
    Feed(Finger(SDL_FINGERUP, 9001, 1.0f, 0.0f));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    Feed(Finger(SDL_FINGERUP, 12345, 0, 0));  // never went down
    // The three are finger 7, finger 77 and finger 9001, which was lifted in this very frame. The
    // unknown finger adds nothing.
    EXPECT_EQ(input.TouchCount(), 3);

    NextFrame();
    // Fingers 7 and 77 hold ids 1 and 2. Id 0 is free but kept for a finger that comes down alone,
    // so this one gets 3.
    Feed(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f));
    EXPECT_TRUE(input.GetPointerDown(3)) << "not the primary pointer while other fingers are down";
    Feed(Finger(SDL_FINGERUP, 7, 0, 1));
    Feed(Finger(SDL_FINGERUP, 77, 0, 1));
    Feed(Finger(SDL_FINGERUP, 8, 0, 1));
    NextFrame();
    Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    EXPECT_TRUE(input.GetMouseButtonDown(0)) << "alone again";
}

TEST_F(Events, AFingerWhileTheMouseButtonIsHeldIsNotThePrimaryPointer) {
    NextFrame();
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    // The mouse already is pointer 0, so the finger starts at 1 and leaves the mouse position at
    // (20, 160).
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    EXPECT_TRUE(input.GetPointerDown(1));
    EXPECT_EQ(input.MousePosition(), glm::vec2(20, 160));
    NextFrame();
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 20));
    Feed(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    NextFrame();
    Feed(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    EXPECT_TRUE(input.GetMouseButtonDown(0)) << "the mouse let go";
}

TEST_F(Events, KeysAreNamedAndQuitStops) {
    NextFrame();
    Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Feed(Key(SDL_KEYDOWN, SDLK_a));
    Feed(Key(SDL_KEYUP, SDLK_a));
    EXPECT_TRUE(input.GetKey("Escape"));
    EXPECT_FALSE(input.GetKey("A"));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The false result is how a quit request reaches the caller.
    EXPECT_FALSE(Feed(quit));
}

TEST_F(Events, TypedTextAndKeyPressesKeepTheirOrderForOneFrame) {
    NextFrame();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The last two bytes are one UTF-8 character, so the check also shows that multi-byte text
    // arrives whole.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "h\xC3\xA9");
    Feed(text);
    Feed(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Feed(Key(SDL_KEYDOWN, SDLK_BACKSPACE));  // an auto-repeat is a second press
    Feed(Key(SDL_KEYUP, SDLK_BACKSPACE));
    using Type = KeyboardEvent::Type;
    std::vector<KeyboardEvent> expected{{Type::Text, "h\xC3\xA9"}, {Type::Key, "Backspace"}, {Type::Key, "Backspace"}};
    EXPECT_EQ(input.KeyboardEvents(), expected);
    // Pressed and released within one frame, the key is no longer held but still reports its
    // press, so a quick tap is not lost.
    EXPECT_TRUE(input.GetKeyDown("Backspace"));
    EXPECT_FALSE(input.GetKey("Backspace"));
    NextFrame();
    EXPECT_TRUE(input.KeyboardEvents().empty());
    EXPECT_FALSE(input.GetKeyDown("Backspace"));
}

TEST_F(Events, CtrlShiftDFromTheKeyboardHoldsThreeTouches) {
    const SDL_Keycode ctrls[] = {SDLK_LCTRL, SDLK_RCTRL};
    const SDL_Keycode shifts[] = {SDLK_LSHIFT, SDLK_RSHIFT};
    // Left and right keys are tried in all four pairings, as either side has to count.
    for (SDL_Keycode ctrl : ctrls)
        for (SDL_Keycode shift : shifts) {
            NextFrame();
            Feed(Key(SDL_KEYDOWN, ctrl));
            Feed(Key(SDL_KEYDOWN, shift));
            Feed(Key(SDL_KEYDOWN, SDLK_d));
            EXPECT_EQ(input.TouchCount(), 3);
            Feed(Key(SDL_KEYUP, SDLK_d));
            NextFrame();
            // Letting go of D ends the touches even while Ctrl and Shift are still held, but they
            // leave the list only in the next frame.
            EXPECT_EQ(input.TouchCount(), 0);
            // Both modifiers must be up before the next round, or one left held could stand in for
            // the key under test.
            Feed(Key(SDL_KEYUP, shift));
            Feed(Key(SDL_KEYUP, ctrl));
        }
}
