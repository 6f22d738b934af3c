/*
 * Checks which object hears a pointer, what it hears, and how buttons and scroll views answer.
 * Keys append their mark to `clicks`, so that one string tells both who was clicked and in what
 * order, while Recorder writes down the raw callbacks. Each Down, Move or Up runs a frame of its
 * own, so a chain of them plays out over time. The scrolling tests build on the same keys, stacked
 * as rows.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/group.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_view.h"

namespace ludo {
namespace {

struct Recorder : Component, PointerHandler {
    void OnPointerDown(const UiPointer&) override { heard += "down "; }
    void OnPointerUp(const UiPointer& pointer) override { heard += pointer.cancelled ? "cancel " : "up "; }
    void OnPointerExit(const UiPointer&) override { heard += "exit "; }
    void OnClick(const UiPointer&) override { heard += "click "; }

    // Empties the record, so that an expectation covers just what came since the last Take.
    std::string Take() { return std::exchange(heard, ""); }
    std::string heard;
};

class Taps : public CanvasFixture {
protected:
    Button& Key(UiObject parent, Rect rect, char mark) {
        // The plate is fully transparent and takes taps all the same.
        return Button::On(Plate(parent, rect, Color::Clear), [this, mark] { clicks += mark; });
    }

    std::string clicks;
};

TEST_F(Taps, GoToTheTopmostTakerAndBubbleToItsNearestHandler) {
    Button& a = Key(*canvas, {0, 0, 400, 400}, 'a');
    Plate(a, {300, 0, 300, 100});
    Key(a, {0, 0, 100, 100}, 'b');
    Plate(*canvas, {0, 300, 100, 100});
    Plate(*canvas, {100, 300, 100, 100}).SetTakesTaps(false);
    // In turn: the child that sticks out of a's rectangle passes its tap up to a; b keeps its own;
    // the plate without a handler swallows one; the plate that takes no taps lets a have the next;
    // the last hits nothing.
    for (const Vec2& at : {Vec2{550, 50}, {50, 50}, {50, 350}, {150, 350}, {900, 900}}) Tap(at);
    EXPECT_EQ(clicks, "aba");
}

TEST_F(Taps, RespectOrdersMasksGroupsAndTurns) {
    Image& window = Plate(*canvas, {0, 0, 100, 100});
    window.Owner().Add<RectMask>();
    Key(window, {0, 0, 200, 100}, 'm');
    Button& raised = Key(window, {200, 0, 100, 100}, 'r');
    // A canvas of its own lifts the key above "over", 200 against 100, and out of the window's
    // mask.
    raised.Owner().Add<Canvas>(CanvasOptions{.order = 200});
    Key(Canvas::Create(nullptr, "over", {.order = 100}), {200, 0, 200, 100}, 'o');
    // Turns about its bottom left corner, (600, 0). So (660, 10), inside the upright square, now
    // misses, and (600, 70) hits near the middle of the turned one.
    Key(*canvas, {600, 0, 100, 100}, 't').Area().SetAngle(45);
    for (const Vec2& at : {Vec2{50, 50}, {150, 50}, {250, 50}, {350, 50}, {660, 10}, {600, 70}}) Tap(at);
    EXPECT_EQ(std::exchange(clicks, ""), "mrot");

    // A group that is not interactable still stops the tap, so nothing clicks. Only once it takes
    // no taps does the key below get one.
    Group& group = raised.Owner().Add<Group>().SetInteractable(false);
    Tap({250, 50});
    group.SetTakesTaps(false);
    Tap({250, 50});
    EXPECT_EQ(clicks, "o");
}

TEST_F(Taps, AClickNeedsDownAndUpOnTheSameObjectButUpAlwaysArrives) {
    auto& key = Plate(*canvas, {0, 0, 100, 100}).Owner().Add<Recorder>();
    const Vec2 on{50, 50}, off{500, 50};
    Tap(on);
    EXPECT_EQ(key.Take(), "down up click exit ");

    Down(on), Move(off), Up(off);
    EXPECT_EQ(key.Take(), "down exit up ");
    // Coming back before the release makes it a click again, although the exit was already
    // reported.
    Down(on), Move(off), Up(on);
    EXPECT_EQ(key.Take(), "down exit up click exit ");
    // Passing over the key without having pressed it brings an exit but neither up nor click.
    Down(off), Up(on);
    EXPECT_EQ(key.Take(), "exit ");
    Down(on), Send(FocusEvent{false}), Send(FocusEvent{true});
    EXPECT_EQ(key.Take(), "down cancel exit ");

    Down(on);
    // Deactivated under the finger, the key still hears its up, but no click.
    key.Owner().SetActive(false);
    Up(on);
    EXPECT_EQ(key.Take(), "down exit up ");
}

TEST_F(Taps, FingersAreIndependentAndAKeyThatSinksAwayStillClicks) {
    Key(*canvas, {0, 0, 100, 100}, 'a');
    Button& b = Key(*canvas, {200, 0, 100, 100}, 'b');
    Down({50, 50}, 0), Down({250, 99}, 1);
    // The key's top sinks to 97, below the finger resting at 99. The finger itself has not moved,
    // so the release must still click.
    b.Area().SetPosition({200, -3});
    Step();
    Up({250, 99}, 1), Up({50, 50}, 0);
    EXPECT_EQ(clicks, "ba");
}

TEST_F(Taps, AKeyCanDestroyItsOwnPageWithoutTheTapFallingThrough) {
    const Ref<Canvas> page = Canvas::Create(nullptr, "page", {.order = 1});
    Button::On(Plate(*page, {0, 0, 100, 100}), [&] { page->Owner().Destroy(); });
    Tap({50, 50}, Pointer::MouseId);
    EXPECT_FALSE(page);
    // The page is gone, yet for this frame the pointer still counts as over it, so the tap does
    // not reach what lies behind.
    EXPECT_TRUE(Ui::IsPointerOver());
    Step();
    EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_F(Taps, AButtonTintsByItsState) {
    Button& key = Key(*canvas, {0, 0, 100, 100}, 'a');
    // Ten frames are a sixth of a second, which has to outlast the button's fade.
    const auto tintAfterFade = [&] { return Step(10), key.Owner().Get<Image>()->Tint(); };
    Down({50, 50});
    EXPECT_EQ(tintAfterFade(), key.tints.pressed);
    Move({500, 50});
    EXPECT_EQ(tintAfterFade(), key.tints.normal);
    key.SetInteractable(false);
    // The finger returns to the key for its release, but a disabled key does not click.
    Up({50, 50});
    EXPECT_EQ(tintAfterFade(), key.tints.disabled);
    EXPECT_EQ(clicks, "");
}

class Scrolling : public Taps {
protected:
    /// A window 400 high on 20 keys of 100.
    ScrollView& List(ScrollOptions options = {}) {
        ScrollView& view = ScrollView::Create(*canvas, "window", "rows", options);
        view.Area().Pin(Anchor::BottomLeft, {}, {300, 400});
        view.Content().Owner().Add<ColumnLayout>();
        // Rows 'a' to 't' make 2000 of content, so the offset ends at 2000 - 400 = 1600.
        for (char row = 'a'; row < 'a' + 20; ++row) SizeHint::Set(Key(view.Content(), {}, row), {.height = 100});
        Step();
        return view;
    }
};

TEST_F(Scrolling, ADragCancelsThePressAndCoastsToTheEnd) {
    ScrollView& view = List();
    // The fourth row, 'd', fills the lowest 100 of the window, where the finger goes down.
    auto& key = view.Content().Owner().Children()[3]->Add<Recorder>();
    // Five units are too little to count as a drag.
    Down({50, 50}), Move({50, 55});
    EXPECT_EQ(view.Offset(), 0);
    Move({50, 150}), Move({50, 250});
    // Measured from the press, 250 - 50, with the first small move included.
    EXPECT_EQ(view.Offset(), 200);
    EXPECT_EQ(key.Take(), "down cancel exit ");
    Up({50, 350}), Step(5);
    EXPECT_GT(view.Offset(), 400);
    Step(120);
    EXPECT_EQ(view.Offset(), 1600);
    Tap({50, 50});
    EXPECT_EQ(clicks, "t");
}

TEST_F(Scrolling, ATapOnAMovingListOnlyStopsIt) {
    ScrollView& view = List();
    // Released while moving, the list coasts; the tap that follows must stop it without clicking
    // the row beneath.
    Down({50, 50}), Move({50, 100}), Up({50, 150}), Tap({50, 50});
    const float stoppedAt = view.Offset();
    Step(10);
    EXPECT_EQ(view.Offset(), stoppedAt);
    EXPECT_EQ(clicks, "");
}

TEST_F(Scrolling, TheWheelAndShrinkingContentStayInRange) {
    ScrollView& view = List({.sensitivity = 48});
    Move({50, 50}, Pointer::MouseId);
    Send(WheelEvent{{0, -2}});
    EXPECT_EQ(view.Offset(), 96);
    // 96 - 5 * 48 would be below zero, so it stops at 0.
    Send(WheelEvent{{0, 5}});
    EXPECT_EQ(view.Offset(), 0);
    view.ScrollToBottom();
    // 19 rows are left, which moves the end from 1600 to 1900 - 400 = 1500.
    view.Content().Owner().Children().back()->Destroy();
    Step();
    EXPECT_EQ(view.Offset(), 1500);
}

TEST_F(Scrolling, AnElasticListGivesAndSpringsBack) {
    ScrollView& view = List({.elasticity = 0.12f});
    // Pulls 200 beyond the top; the list follows only part of the way.
    Down({50, 350}), Move({50, 150});
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Up({50, 150}), Step(60);
    EXPECT_EQ(view.Offset(), 0);
}

}  // namespace
}  // namespace ludo
