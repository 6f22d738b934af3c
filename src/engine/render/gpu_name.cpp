/*
 * Creates and deletes GL objects through one table of functions per kind, keeping a count of the
 * live ones. A name is valid while its generation equals liveGeneration, so raising that number
 * empties them all at once.
 */
#include "engine/render/gpu_name.h"

#include <GLES3/gl3.h>

namespace ludo {
namespace {

// Starts at 1 because a default GpuName has generation 0 and so reads as empty.
int liveGeneration = 1;
GpuCounts counts;

struct KindTraits {
    int GpuCounts::* count;
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

KindTraits TraitsOf(GpuKind kind) {
    switch (kind) {
        case GpuKind::Texture: return {&GpuCounts::textures, glGenTextures, glDeleteTextures};
        case GpuKind::Buffer: return {&GpuCounts::buffers, glGenBuffers, glDeleteBuffers};
        case GpuKind::VertexArray: return {&GpuCounts::vertexArrays, glGenVertexArrays, glDeleteVertexArrays};
        case GpuKind::Framebuffer: return {&GpuCounts::framebuffers, glGenFramebuffers, glDeleteFramebuffers};
        case GpuKind::Renderbuffer: return {&GpuCounts::renderbuffers, glGenRenderbuffers, glDeleteRenderbuffers};
        case GpuKind::Program: break;
    }
    return {&GpuCounts::programs, [](GLsizei, GLuint* name) { *name = glCreateProgram(); },
            [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

}  // namespace

GpuName::GpuName(GpuKind objectKind) : kind(objectKind), generation(liveGeneration) {
    const KindTraits traits = TraitsOf(kind);
    traits.create(1, &name);
    ++(counts.*traits.count);
}

GpuName::~GpuName() {
    // Empty and moved-from names stop here, as do those of a lost context, whose numbers may since
    // belong to other objects.
    if (!*this) return;
    const KindTraits traits = TraitsOf(kind);
    traits.destroy(1, &name);
    --(counts.*traits.count);
}

GpuName::operator bool() const {
    return generation == liveGeneration;
}

GpuCounts GpuName::Counts() {
    return counts;
}

// Zeroing the counts stays consistent, since names from before no longer decrement them when
// destroyed.
void GpuName::AbandonAll() {
    ++liveGeneration;
    counts = {};
}

}  // namespace ludo
