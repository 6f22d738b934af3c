/*
 * Gives canvas tests a 1920 by 1080 screen, a root canvas and helpers that post an input event and
 * run the frame that handles it. Down, Move and Up go through Send, so each costs one Step. Scene
 * and input are shared by the whole process, so TearDown clears both for the next test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui.h"
#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/platform/input.h"

namespace ludo {

/// One canvas on a screen where a unit is a pixel, and frames that are not drawn.
class CanvasFixture : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1920, 1080);
        canvas = Canvas::Create(nullptr, "canvas");
    }

    void TearDown() override {
        Scene::Clear();
        Input::Reset();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Input is routed before the scene updates and layout follows both, so a test finds
            // this frame's changes already laid out.
            Clock::Advance(1.0 / 60);
            Input::BeginFrame();
            Ui::RouteInput();
            Scene::Update();
            Ui::LayOut();
            Scene::EndFrame();
        }
    }

    static void Send(InputEvent event) {
        Input::Post(std::move(event));
        Step();
    }

    static void Down(Vec2 at, int id = 0) { Send(PointerEvent{PointerEvent::Action::Down, id, at}); }
    static void Move(Vec2 to, int id = 0) { Send(PointerEvent{PointerEvent::Action::Move, id, to}); }
    static void Up(Vec2 at, int id = 0) { Send(PointerEvent{PointerEvent::Action::Up, id, at}); }

    /// Within one frame.
    static void Tap(Vec2 at, int id = 0) {
        // Only posted, so that Up's single step handles both events.
        Input::Post(PointerEvent{PointerEvent::Action::Down, id, at});
        Up(at, id);
    }

    /// Placed from its parent's bottom left corner.
    static Image& Plate(UiObject parent, Rect rect, Color color = Color::White) {
        Image& image = Image::Create(parent, "plate", color);
        image.Area().Pin(Anchor::BottomLeft, rect.Min(), rect.Size());
        return image;
    }

    Ref<Canvas> canvas;
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    // The two distances are added, so position and size share one tolerance of 0.01.
    return Length(arg.Min() - Vec2{x, y}) + Length(arg.Size() - Vec2{width, height}) < 0.01f;
}

}  // namespace ludo
