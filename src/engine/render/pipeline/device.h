#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/math.h"
#include "engine/render/graphics.h"

/// The GL context as the passes see it. Only the renderer's own sources include the headers of this folder.
namespace ludo {

struct DeviceTraits {
    /// A rasteriser that runs on the CPU: texture reads and samples cost far more than arithmetic.
    bool software = false;
    /// Float wherever that can be drawn on.
    GLenum sceneFormat = GL_RGBA16F;
    /// 0 where edges are smoothed by a filter afterwards.
    int samples = 0;
    int maxTextureSize = 2048;
};

enum class Cull { Nothing, Back, Front };

struct RasterState {
    /// Every shader gives premultiplied colour, so one blend function serves them all.
    bool blend = false;
    bool depthTest = false;
    bool depthWrite = false;
    Cull cull = Cull::Nothing;
};

namespace Device {

/// Looks at the current context and sets the state that never changes.
void Open();
const DeviceTraits& Traits();

void Apply(RasterState state);
void SetViewport(Rect pixels);

/// What has been drawn since it was last cleared.
FrameStats& Stats();
void CountDraw(std::size_t triangles);
/// Runs the program in use, whose vertex shader is Glsl::FullScreen, over the viewport.
void DrawFullScreen();

}  // namespace Device

/// Bilinear filtering for the texture that is bound to `target`.
void SetSampling(GLenum target, bool mipmaps, bool repeat = false);
int MipLevels(int size);

/// Binds `buffer` and replaces what it holds.
template <class T>
void Fill(GLenum target, const GpuName& buffer, const std::vector<T>& values, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, *buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// A new renderbuffer, attached to the framebuffer that is bound.
GpuName AttachRenderbuffer(GLenum attachment, GLenum format, Vec2i size, int samples = 0);

/// A texture that one pass draws on and the next one reads.
class PassTarget {
public:
    PassTarget(GLenum format, Vec2i pixels);

    /// Binds it and sets the viewport to all of it.
    void DrawOn() const;
    void Bind(int unit) const;
    /// Copies what it holds into one of its own format and size.
    void CopyDepthTo(const PassTarget& other) const;
    Vec2i Size() const { return size; }

private:
    Vec2i size;
    GpuName texture{GpuKind::Texture};
    GpuName framebuffer{GpuKind::Framebuffer};
};

}  // namespace ludo
