#include "engine/render/pipeline/scene_buffer.h"

namespace ludo {
namespace {

/// Bloom starts at a quarter of the picture's size and ends near this height, so it looks alike on every screen.
constexpr int SmallestBloomHeight = 16;

}  // namespace

SceneBuffer::SceneBuffer(Vec2i size, bool antialiased)
    : smooth(antialiased), picture(Device::Traits().sceneFormat, size) {
    const DeviceTraits& traits = Device::Traits();
    const int sampleCount = antialiased ? traits.samples : 0;
    if (sampleCount > 0) {
        multisampled = GpuName{GpuKind::Framebuffer};
        DrawOn();
        samples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, traits.sceneFormat, size, sampleCount);
    }
    DrawOn();
    depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, sampleCount);

    for (Vec2i level = size / 4; bloomLevels.size() < 2 || level.y >= SmallestBloomHeight; level /= 2) {
        bloomLevels.emplace_back(traits.sceneFormat, level);
    }
}

void SceneBuffer::DrawOn() const {
    picture.DrawOn();
    if (multisampled) glBindFramebuffer(GL_FRAMEBUFFER, *multisampled);
}

void SceneBuffer::Resolve() const {
    if (!multisampled) return;
    const Vec2i size = picture.Size();
    picture.DrawOn();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *multisampled);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    // A tiled GPU then never writes the samples out to memory.
    const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(spent), spent);
}

}  // namespace ludo
