#pragma once

#include <vector>

#include "engine/render/pipeline/device.h"

namespace ludo {

/// The float picture and the depth that one camera draws on, and the ever smaller copies that its bloom needs.
class SceneBuffer {
public:
    SceneBuffer(Vec2i size, bool antialiased);

    bool Fits(Vec2i size, bool antialiased) const { return picture.Size() == size && antialiased == smooth; }

    /// It is meant to be antialiased, but has no samples for that.
    bool NeedsEdgeFilter() const { return smooth && !multisampled; }

    void DrawOn() const;
    /// Makes what has been drawn readable as Picture.
    void Resolve() const;

    const PassTarget& Picture() const { return picture; }
    const std::vector<PassTarget>& BloomLevels() const { return bloomLevels; }

private:
    bool smooth;
    PassTarget picture;
    GpuName multisampled;
    GpuName samples;
    GpuName depth;
    std::vector<PassTarget> bloomLevels;
};

}  // namespace ludo
