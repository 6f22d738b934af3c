/*
 * Wraps the GL state and resources that the render passes share. Open must run first, with a
 * context current, because it fills the traits that CountDraw and SetSampling consult and sets the
 * fixed state. Passes then apply a raster state, draw on a PassTarget or another framebuffer, and
 * report their triangles to one set of frame statistics.
 */
#include "engine/render/pipeline/device.h"

#include <algorithm>
#include <bit>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ludo {
namespace {

constexpr int WantedSamples = 4;
constexpr int TrianglesPerFlush = 12'000;

DeviceTraits traits;
FrameStats stats;

bool Mentions(GLenum property, std::initializer_list<std::string_view> words) {
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    // glGetString gives null on an error, such as having no context, and that counts as no
    // mention.
    return text && std::ranges::any_of(words, [&](std::string_view word) {
               return std::string_view{text}.find(word) != std::string_view::npos;
           });
}

/// A software rasteriser allocates and frees megabytes in every frame. Left alone, the allocator hands them back to the
/// system each time, and faulting them in again doubles the cost of a detailed scene.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // The heap's top is given back only beyond 64 MiB, and blocks under 4 MiB come from the heap
    // instead of mappings of their own. Setting either value also stops glibc from adjusting them
    // by itself.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void Device::Open() {
    traits.software = Mentions(GL_RENDERER, {"llvmpipe", "softpipe", "SwiftShader"});
    if (traits.software) KeepFreedMemory();
    const bool floats = Mentions(GL_EXTENSIONS, {"GL_EXT_color_buffer_float", "GL_EXT_color_buffer_half_float"});
    traits.sceneFormat = floats ? GL_RGBA16F : GL_RGB10_A2;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &traits.maxTextureSize);

    GLint mostSamples = 0;
    // GL lists sample counts from the highest down, so asking for one value yields the maximum;
    // where it writes none, the 0 above stands.
    glGetInternalformativ(GL_RENDERBUFFER, traits.sceneFormat, GL_SAMPLES, 1, &mostSamples);
    // In software, multisampling more than doubles the cost of a frame; the edge filter adds a third.
    traits.samples = traits.software ? 0 : std::min(mostSamples, WantedSamples);

    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows of pixels are tightly packed. With GL's default of 4, a row of three RGB pixels would
    // be read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

const DeviceTraits& Device::Traits() {
    return traits;
}

void Device::Apply(RasterState state) {
    Switch(GL_BLEND, state.blend);
    Switch(GL_DEPTH_TEST, state.depthTest);
    // The mask also governs glClear: after a state without depth writes, clearing depth does
    // nothing until the mask is on again. With the depth test off, GL writes no depth whatever the
    // mask says.
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, state.cull != Cull::Nothing);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void Device::SetViewport(Rect pixels) {
    glViewport(RoundToInt(pixels.x), RoundToInt(pixels.y), RoundToInt(pixels.width), RoundToInt(pixels.height));
}

FrameStats& Device::Stats() {
    return stats;
}

void Device::CountDraw(std::size_t triangles) {
    ++stats.drawCalls;
    const int before = std::exchange(stats.triangles, stats.triangles + static_cast<int>(triangles));
    // Software sets triangles up on this thread; a flush lets its other threads fill them in meanwhile.
    if (traits.software && before / TrianglesPerFlush != stats.triangles / TrianglesPerFlush) glFlush();
}

void Device::DrawFullScreen() {
    // No attributes are supplied, so the vertex shader has to place the four corners by itself.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDraw(2);
}

void SetSampling(GLenum target, bool mipmaps, bool repeat) {
    // Blending two levels doubles the cost of a read in software.
    const GLint minified = traits.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipmaps ? minified : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

int MipLevels(int size) {
    // The full chain down to one pixel: 256 gives 9 levels, and so does 300.
    return std::bit_width(static_cast<unsigned>(size));
}

GpuName AttachRenderbuffer(GLenum attachment, GLenum format, Vec2i size, int samples) {
    GpuName buffer{GpuKind::Renderbuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, *buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *buffer);
    return buffer;
}

// GL refuses a texture with a side of 0, so each side is at least 1. The constructor leaves its
// framebuffer bound, so AttachRenderbuffer can follow directly.
PassTarget::PassTarget(GLenum format, Vec2i pixels) : size(glm::max(pixels, 1)) {
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, false);

    const bool depth = format == GL_DEPTH_COMPONENT16;
    // Reads then return the result of a depth comparison, and GLES allows linear filtering of a
    // depth texture only in this mode.
    if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture,
                           0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void PassTarget::DrawOn() const {
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void PassTarget::CopyDepthTo(const PassTarget& other) const {
    other.DrawOn();
    // DrawOn binds its framebuffer for both reading and drawing, so the source must be bound after
    // it. `other` remains the draw target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void PassTarget::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, *texture);
}

}  // namespace ludo
