#pragma once

#include <functional>
#include <memory>

#include "engine/core/bitmap.h"
#include "engine/render/capture.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu_name.h"

namespace ludo {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws frames: every camera of the scene, then the overlay, at the size of the Screen. Make one after the GL context
/// and destroy it before the context; there is one at a time. It leaves the Environment at its defaults when it goes.
class Graphics {
public:
    enum class Output {
        Window,     ///< The context's own framebuffer (it needs no depth and no samples); present it after Draw.
        Offscreen,  ///< A framebuffer of our own, of any size.
    };

    explicit Graphics(Output output);
    ~Graphics();

    /// The one that exists, if any.
    static Graphics* Current();

    void Draw();
    /// Draws only if the frame would differ from the last one drawn, or `again`, and says whether it did. A frame of
    /// the overlay alone, with the same textures in the same places, is the same frame.
    bool DrawChanged(bool again);
    /// Waits until all that has been drawn is done, for timing.
    void Finish();
    /// The frame last drawn. In a window, read it before it is presented.
    Bitmap ReadFrame();

    /// Of the frame last drawn: shadows, post-processing and overlay included.
    FrameStats Stats() const;
    static GpuCounts LiveResources() { return GpuName::Counts(); }

    /// Covers the screen once with the lit shader, under the scene's lights and shadows, and waits for it: the
    /// yardstick for a frame's cost. Call it after a Draw; it leaves that frame as it is.
    void DrawLitPass();

    /// Fills the empty list with what lies over the scene, in screen pixels; it is blended in sRGB, after tone mapping.
    /// Called once for each frame, drawn or not, before the cameras draw: also the time to refresh DrawListRenderers.
    std::function<void(DrawList&)> paintOverlay;

private:
    friend TexturePtr CaptureScreen();
    friend void DrawInto(const Texture&, const TexturePtr&, const Material*);

    void Render();

    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace ludo
