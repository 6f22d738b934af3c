/*
 * Drives a frame from the clock through events, interface input, scene and layout to the sound.
 * Run and Step share that path in Update and both close the frame with Scene::EndFrame; Run also
 * draws and presents, while after Step the drawing is left to Draw.
 */
#include "engine/engine.h"

#include "engine/canvas/ui.h"
#include "engine/core/scene.h"
#include "engine/core/stopwatch.h"
#include "engine/platform/input.h"

namespace ludo {

Engine::Engine(const WindowOptions& options)
    : window(options),
      graphics(options.headless ? Graphics::Output::Offscreen : Graphics::Output::Window),
      sound(options.headless ? SoundSystem::Mode::Headless : SoundSystem::Mode::Devices) {
    graphics.paintOverlay = Ui::Paint;
}

Engine::~Engine() {
    // This body runs before the members are destroyed, so the scene is emptied while window,
    // graphics and sound still exist.
    Scene::Clear();
    Input::Reset();
}

void Engine::Run() {
    Stopwatch sinceLastFrame;
    while (!window.CloseRequested()) {
        Update(sinceLastFrame.Lap());
        // A page that stands still costs nothing while it is shown.
        const bool drawn = window.Visible() && graphics.DrawChanged(window.TakeExposed());
        Scene::EndFrame();
        window.Present(drawn);
    }
}

void Engine::Step(double seconds) {
    const Stopwatch watch;
    Update(seconds);
    Scene::EndFrame();
    cost.frameMs = cost.logicMs = watch.Milliseconds();
}

void Engine::Draw() {
    const Stopwatch watch;
    graphics.Draw();
    graphics.Finish();
    // Added to the logic time, not to the last total, so drawing twice after one Step does not add
    // up.
    cost.frameMs = cost.logicMs + watch.Milliseconds();
}

Bitmap Engine::Screenshot() {
    Draw();
    return graphics.ReadFrame();
}

void Engine::Update(double seconds) {
    Clock::Advance(seconds);
    window.PumpEvents();
    Input::BeginFrame();
    Ui::RouteInput();
    Scene::Update();
    Ui::LayOut();
    sound.Advance(seconds);
}

}  // namespace ludo
