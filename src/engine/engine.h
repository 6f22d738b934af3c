#pragma once

#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/sound/sound_system.h"

namespace ludo {

/// What the last frame cost, in milliseconds of real time.
struct FrameCost {
    /// Input, updates, tasks and layout.
    double logicMs = 0;
    /// The same and, when it was drawn, its drawing.
    double frameMs = 0;
};

/// The window, the picture, the sound and the frame loop that runs the Scene in them. There is one at a time; the scene
/// is emptied when it goes.
class Engine {
public:
    /// Headless it opens no display and no sound device. Throws `WindowError`.
    explicit Engine(const WindowOptions& options);
    ~Engine();

    /// Runs frames in real time until the window is closed.
    void Run();

    /// One frame, `seconds` after the last: input, updates, tasks, late updates, destruction, layout, and no drawing.
    void Step(double seconds);
    /// Draws the scene as it stands and waits until that is done.
    void Draw();
    Bitmap Screenshot();

    void Resize(int width, int height) { window.Resize(width, height); }
    FrameCost LastCost() const { return cost; }
    Graphics& GetGraphics() { return graphics; }
    SoundSystem& Sound() { return sound; }

private:
    void Update(double seconds);

    Window window;
    Graphics graphics;
    SoundSystem sound;
    FrameCost cost;
};

}  // namespace ludo
