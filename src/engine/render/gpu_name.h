#pragma once

#include <utility>

namespace ludo {

enum class GpuKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// How many objects of each kind the GPU holds for us.
struct GpuCounts {
    int textures = 0, buffers = 0, vertexArrays = 0, framebuffers = 0, renderbuffers = 0, programs = 0;

    int Total() const { return textures + buffers + vertexArrays + framebuffers + renderbuffers + programs; }
    friend bool operator==(const GpuCounts&, const GpuCounts&) = default;
};

/// Owns one GL object. It reads as empty once its context has gone, so its holder may outlive the context (in a static
/// cache, say) and simply uploads again under the next one.
class GpuName {
public:
    GpuName() = default;
    explicit GpuName(GpuKind objectKind);
    GpuName(GpuName&& other) noexcept { Swap(other); }
    GpuName& operator=(GpuName other) {
        Swap(other);
        return *this;
    }
    ~GpuName();

    explicit operator bool() const;
    unsigned operator*() const { return name; }

    static GpuCounts Counts();
    /// Empties every name: the context is about to be destroyed, and takes the objects with it.
    static void AbandonAll();

private:
    void Swap(GpuName& other) {
        std::swap(name, other.name);
        std::swap(kind, other.kind);
        std::swap(generation, other.generation);
    }

    unsigned name = 0;
    GpuKind kind = GpuKind::Texture;
    int generation = 0;
};

}  // namespace ludo
