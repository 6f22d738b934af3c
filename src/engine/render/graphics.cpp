/*
 * Draws a frame in two steps: Prepare fills the overlay and sorts the cameras, then Render draws
 * each camera into a scene buffer, finishes it onto its destination and lays the overlay on top.
 * Splitting them lets DrawChanged compare the prepared frame with the last one and skip the
 * drawing. Passes holds the state kept between frames, and the free functions at the end reach it
 * through `current`, doing nothing when there is no Graphics.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <list>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/color_space.h"
#include "engine/render/pipeline/post_pass.h"
#include "engine/render/pipeline/scene_pass.h"

namespace ludo {
namespace {

Graphics* current = nullptr;

// The highest priority wins, and the first listed on a tie. Intensity is tested only afterwards,
// so a bloom of priority 2 and intensity 0 switches off one of priority 1 and intensity 1.
const Bloom* ActiveBloom() {
    const Bloom* chosen = nullptr;
    for (const Bloom* bloom : Bloom::All()) {
        if (bloom->ActiveAndEnabled() && (!chosen || bloom->priority > chosen->priority)) chosen = bloom;
    }
    return chosen && chosen->intensity > 0 ? chosen : nullptr;
}

/// No texture means the window.
void BindOutput(const Texture* texture) {
    texture ? texture->BindAsFramebuffer() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

struct Graphics::Passes {
    explicit Passes(Output where) : output(where) {}

    /// Draws the whole frame on `screen`.
    void Draw(const Texture* screen, const std::function<void(DrawList&)>& paint) {
        Prepare(paint);
        Render(screen);
    }

    /// Paints the overlay and lists the cameras that it leaves in view.
    void Prepare(const std::function<void(DrawList&)>& paint) {
        overlay.Clear();
        if (paint) Log::Guarded("painting the overlay", [&] { paint(overlay); });
        ListCameras(overlay.Hides(Rect::FromCorners({}, Screen::Size())));
    }

    void Render(const Texture* screen) {
        const Rect whole = Rect::FromCorners({}, Screen::Size());
        const auto fillsScreen = [&](const Camera* camera) { return !camera->target && camera->PixelRect() == whole; };
        // Without a camera over the whole screen, the uncovered parts would keep old pixels, so
        // clear to black first.
        if (std::ranges::none_of(cameras, fillsScreen)) {
            BindOutput(screen);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const Camera* camera : cameras) DrawCamera(*camera, camera->target ? camera->target.get() : screen);
        // At most one buffer goes per frame. With one camera, a resize makes a second buffer, and
        // the old one, now last, is dropped in that same frame.
        if (buffers.size() > std::max<std::size_t>(cameras.size(), 1)) buffers.pop_back();

        BindOutput(screen);
        flat.DrawOverlay(overlay, whole.Size());
    }

    /// Those with a target come first, since the others may show their pictures.
    void ListCameras(bool onlyTargets) {
        cameras.clear();
        for (const Camera* camera : Camera::All()) {
            if (!camera->ActiveAndEnabled() || (onlyTargets && !camera->target)) continue;
            // False sorts before true, so a camera with a target and order 5 precedes a screen
            // camera with order 0. Inserting at the upper bound keeps cameras of equal rank in the
            // order of Camera::All.
            const auto rank = [](const Camera* each) { return std::pair{!each->target, each->order}; };
            cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);
        }
    }

    void DrawCamera(const Camera& camera, const Texture* destination) {
        if (!scene) scene.emplace(programs, flat);
        if (!post) post.emplace();

        const Rect area = camera.PixelRect();
        const SceneBuffer& buffer = BufferFor(area.Size(), camera.antialiasing);
        scene->Draw(camera, buffer);

        const Bloom* bloom = camera.postProcessing ? ActiveBloom() : nullptr;
        if (bloom) post->SpreadBloom(buffer, *bloom);
        BindOutput(destination);
        post->Finish(buffer, bloom, camera.postProcessing, area);
    }

    /// The list is kept in order of last use, so what a resize has left behind drops off its end.
    const SceneBuffer& BufferFor(Vec2i size, bool antialiased) {
        // Splicing moves the list node without copying the buffer, so references to it stay valid.
        const auto found =
            std::ranges::find_if(buffers, [&](const SceneBuffer& buffer) { return buffer.Fits(size, antialiased); });
        if (found == buffers.end()) return buffers.emplace_front(size, antialiased);
        buffers.splice(buffers.begin(), buffers, found);
        return buffers.front();
    }

    Output output;
    TexturePtr offscreen;
    Vec2i frameSize;
    FrameStats stats;

    DrawList overlay;
    /// What the last frame on the screen showed.
    DrawList shownOverlay;
    // Starts true so that DrawChanged cannot take the first frame for a repeat.
    bool shownCameras = true;
    std::uint64_t shownChanges = 0;
    std::vector<const Camera*> cameras;
    std::list<SceneBuffer> buffers;
    std::optional<PassTarget> yardstick;

    // The scene pass is built from these two, so they are declared before it and outlive it.
    SurfacePrograms programs;
    FlatPass flat;
    // These compile shaders, which a run that never draws a camera is spared.
    std::optional<ScenePass> scene;
    std::optional<PostPass> post;
};

Graphics::Graphics(Output output) {
    if (current) throw std::logic_error("there already is a Graphics");
    Device::Open();
    passes = std::make_unique<Passes>(output);
    current = this;
}

// The order matters: the passes delete their GL objects while their names still count as live, and
// only then are names held elsewhere emptied. What the Environment lets go of after that makes no
// GL delete calls through GpuName.
Graphics::~Graphics() {
    glFinish();
    passes.reset();
    GpuName::AbandonAll();
    Environment::Current() = {};
    current = nullptr;
}

Graphics* Graphics::Current() {
    return current;
}

void Graphics::Draw() {
    passes->Prepare(paintOverlay);
    Render();
}

bool Graphics::DrawChanged(bool again) {
    passes->Prepare(paintOverlay);
    // A frame with cameras is never the same, and neither is the one after the cameras have gone,
    // as their picture must be replaced. Texture::Changes catches new content in textures that the
    // overlay still draws in the same places.
    const bool same = passes->cameras.empty() && !passes->shownCameras && passes->frameSize == Vec2i{Screen::Size()} &&
                      passes->shownChanges == Texture::Changes() && passes->overlay.Draws(passes->shownOverlay);
    if (same && !again) return false;
    Render();
    return true;
}

void Graphics::Render() {
    const Vec2i size = Screen::Size();
    // The exchange comes first so that the size is recorded for a window too, where ReadFrame and
    // DrawChanged need it.
    if (std::exchange(passes->frameSize, size) != size && passes->output == Output::Offscreen) {
        passes->offscreen = Texture::Target(size.x, size.y);
    }
    Device::Stats() = {};
    passes->Render(passes->offscreen.get());
    passes->stats = Device::Stats();
    // Keeps the drawn list for the next comparison. The older one takes its place and is cleared
    // by the next Prepare.
    std::swap(passes->overlay, passes->shownOverlay);
    passes->shownCameras = !passes->cameras.empty();
    passes->shownChanges = Texture::Changes();
}

void Graphics::Finish() {
    glFinish();
}

Bitmap Graphics::ReadFrame() {
    Bitmap frame{passes->frameSize.x, passes->frameSize.y};
    if (frame.Empty()) return frame;
    BindOutput(passes->offscreen.get());
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // Alpha left over from blending would make the picture partly transparent, so it is made
    // opaque.
    for (Color32& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

FrameStats Graphics::Stats() const {
    return passes->stats;
}

// Draws into a target of its own, remade when the screen size changes. Stats still tells of the
// last frame, because Render took a copy.
void Graphics::DrawLitPass() {
    const Vec2i size = Screen::Size();
    if (!passes->scene) passes->scene.emplace(passes->programs, passes->flat);
    if (!passes->yardstick || passes->yardstick->Size() != size) {
        passes->yardstick.emplace(Device::Traits().sceneFormat, size);
    }
    passes->scene->DrawLitPass(*passes->yardstick);
    Finish();
}

// Goes through Passes::Draw rather than Graphics::Render, so the record of the last frame and its
// stats stay untouched. It does call paintOverlay once more.
TexturePtr CaptureScreen() {
    if (!current) return nullptr;
    TexturePtr capture = Texture::Target(Screen::Width(), Screen::Height());
    current->passes->Draw(capture.get(), current->paintOverlay);
    return capture;
}

void DrawInto(const Texture& target, const TexturePtr& source, const Material* material) {
    if (!current || !source) return;
    target.BindAsFramebuffer();
    Device::SetViewport(Rect::FromCorners({}, target.Size()));
    Device::Apply({});

    // The picture comes from `source`, not from the material's own texture. Without a material
    // there are no extra values, the shader is unlit and the colour white.
    const ShaderValues* values[] = {material ? &material->values : nullptr};
    const ShaderPtr& shader = material && material->shader ? material->shader : Shader::Unlit();
    const Program& program = current->passes->programs.Use({.shader = shader, .filter = true}, source.get(), values);
    program.Set("uColor", ToLinearWithAlpha(material ? material->color : Color::White));
    Device::DrawFullScreen();
}

}  // namespace ludo
