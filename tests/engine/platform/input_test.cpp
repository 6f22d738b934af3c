/*
 * Posts events by hand, starts frames, and checks what a game would see in each of them. One frame
 * may take in several events, but a second press, or typing after a change of focus, is held back
 * in the queue for a later frame. Input is shared by the whole program, so the fixture resets it
 * before each test. Further tests carry SDL events through to pixels and check the window itself.
 */
#include "engine/platform/input.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/platform/system_events.h"
#include "engine/platform/window.h"

namespace ludo {
namespace {

using enum PointerEvent::Action;
constexpr int Mouse = Pointer::MouseId;

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }

    // Posts the events and starts one frame. Without events it moves on to whatever earlier frames
    // left in the queue.
    static void Frame(std::vector<InputEvent> events = {}) {
        for (InputEvent& event : events) Input::Post(std::move(event));
        Input::BeginFrame();
    }
};

TEST_F(InputTest, TwoClicksWithinOneFrameBothCountWhereTheyWereMade) {
    Frame({PointerEvent{Down, Mouse, {1, 1}}, PointerEvent{Up, Mouse, {2, 1}}, PointerEvent{Move, Mouse, {50, 50}},
           PointerEvent{Down, Mouse, {9, 9}}, PointerEvent{Up, Mouse, {9, 9}}});
    const Pointer& mouse = Input::Mouse();
    EXPECT_TRUE(mouse.pressed && mouse.released && !mouse.down);
    EXPECT_EQ(mouse.pressPosition, Vec2(1, 1));
    // The move to (50, 50) belongs to the second click and waits with it, so the pointer still
    // stands where the first one ended.
    EXPECT_EQ(mouse.position, Vec2(2, 1));
    EXPECT_TRUE(Input::Touches().empty());

    Frame();
    // The reference taken above shows the new frame, because the pointer is updated in place.
    EXPECT_TRUE(mouse.pressed && mouse.released);
    EXPECT_EQ(mouse.pressPosition, Vec2(9, 9));
    EXPECT_EQ(mouse.delta, Vec2(0, 0)) << "the way to the press is no drag";
    Frame();
    EXPECT_FALSE(mouse.pressed || mouse.released);
}

TEST_F(InputTest, TheFirstFingerStaysTheCurrentPointerThroughAGesture) {
    Frame({PointerEvent{Down, 4, {10, 10}}, PointerEvent{Down, 2, {90, 10}}});
    Frame({PointerEvent{Move, 2, {95, 10}}, PointerEvent{Move, 2, {99, 12}}, PointerEvent{Up, 4, {10, 10}}});
    // A finger that lifts stays in the list for the frame of its release, and is gone in the next.
    ASSERT_EQ(Input::Touches().size(), 2);
    // The moves of one frame add up: from (90, 10) by way of (95, 10) to (99, 12) is (9, 2).
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(9, 2));
    EXPECT_TRUE(Input::CurrentPointer().id == 4 && Input::CurrentPointer().released);
    EXPECT_FALSE(Input::Mouse().released);

    Frame({PointerEvent{Up, 2, {99, 12}}});
    EXPECT_EQ(Input::Touches().size(), 1);
    EXPECT_FALSE(Input::CurrentPointer().released) << "the second finger's lift is no tap";

    // Moving the mouse makes it the current pointer again once the fingers are gone.
    Frame({PointerEvent{Move, Mouse, {3, 3}}});
    EXPECT_FALSE(Input::CurrentPointer().IsTouch());
}

TEST_F(InputTest, LosingTheFocusCancelsWhatIsHeld) {
    Frame({PointerEvent{Down, Mouse, {}}, PointerEvent{Down, 0, {}}});
    // The focus goes and returns within one frame, so both answers below are true at once.
    Frame({FocusEvent{false}, FocusEvent{true}});
    EXPECT_TRUE(Input::FocusLost() && Input::Focused());
    EXPECT_TRUE(Input::Mouse().released && Input::Mouse().cancelled);
    EXPECT_TRUE(Input::Touches()[0].released && Input::Touches()[0].cancelled);

    // The real releases come after the cancelled ones and must not count a second time.
    Frame({PointerEvent{Up, Mouse, {}}, PointerEvent{Up, 0, {}}});
    EXPECT_FALSE(Input::FocusLost() || Input::Mouse().released);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TypingNeverSharesAFrameWithWhatMovesTheFocus) {
    for (const InputEvent& event : std::vector<InputEvent>{
             Composition{"hong", 4}, Keystroke{.text = "红"}, Keystroke{.key = Key::Tab}, Keystroke{.text = "b"},
             PointerEvent{Down, Mouse, {}}, PointerEvent{Up, Mouse, {}}, Keystroke{.text = "c"}}) {
        Input::Post(event);
    }
    std::vector<std::string> frames;
    while (Input::HasQueuedEvents()) {
        Frame();
        // Committed text ends the composition, so the first frame shows no "hong". Tab closes that
        // frame, as the "b" behind it may belong to another field.
        std::string& seen = frames.emplace_back(Input::Mouse().pressed ? "click" : Input::Composing().text);
        for (const Keystroke& stroke : Input::Keystrokes()) seen += stroke.key == Key::Tab ? "\t" : stroke.text;
    }
    EXPECT_THAT(frames, testing::ElementsAre("红\t", "b", "click", "c"));
}

TEST_F(InputTest, AFingerShowsThatThereIsATouchScreenAndTheMouseDoesNot) {
    Frame({PointerEvent{Down, Mouse, {1, 1}}, PointerEvent{Up, Mouse, {1, 1}}, WheelEvent{{0, 1}}});
    EXPECT_FALSE(Input::TouchScreen());
    Frame({PointerEvent{Down, 0, {5, 5}}});
    Frame({PointerEvent{Up, 0, {5, 5}}});
    Frame();
    EXPECT_TRUE(Input::TouchScreen()) << "the screen stays after the finger";
}

TEST_F(InputTest, SystemEventsArriveInPixelsFromTheBottomLeft) {
    const Window window({.width = 200, .height = 100, .headless = true});
    SystemEvents events;
    // The key is V by its position but types a Cyrillic letter, and must still paste. The finger's
    // id is too large for an int, so touches get small numbers of their own.
    const SDL_Event reported[] = {
        {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_V, .sym = U'м', .mod = KMOD_LCTRL}}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 5}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1ll << 40, .x = 0.5f, .y = 0.25f}},
    };
    for (const SDL_Event& event : reported) events.Post(event, {2, 2});

    Frame();
    ASSERT_EQ(Input::Keystrokes().size(), 1);
    EXPECT_EQ(Input::Keystrokes()[0].key, Key::Paste);
    Frame();
    // The middle of the reported point, scaled by 2: x is 10.5 * 2 = 21, and y is 100 - 5.5 * 2 =
    // 89, counted from the bottom.
    EXPECT_EQ(Input::Mouse().pressPosition, Vec2(21, 89));
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].id, 0);
    // Fingers are reported as fractions of the window from its top: 0.5 * 200 = 100 and 100 - 0.25
    // * 100 = 75.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 75));
}

TEST(Window, AHeadlessResizeGrowsTheFramebufferAndKeepsTheContext) {
    Window window({.width = 64, .height = 32, .headless = true});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // A generated name counts as a texture only once it has been bound, and glIsTexture relies on
    // that below.
    glBindTexture(GL_TEXTURE_2D, texture);

    window.Resize(300, 200);
    EXPECT_EQ(Screen::Size(), Vec2(300, 200));
    // A new context would not know this name.
    EXPECT_TRUE(glIsTexture(texture));
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Color32 corner;
    // The far corner of the new size lies outside the first 64 x 32, so it reads back green only
    // if the framebuffer has grown.
    glReadPixels(299, 199, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &corner);
    EXPECT_EQ(corner.g, 255);
}

TEST(Window, WithoutADisplayItSaysSo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<WindowError>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace ludo
