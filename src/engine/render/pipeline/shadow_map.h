#pragma once

#include <vector>

#include "engine/render/pipeline/geometry_stream.h"
#include "engine/render/pipeline/program.h"

namespace ludo {

/// The depth of the shadow casters as the sun sees them. Those at rest are kept in a map of their own, so that a frame
/// draws only the few that move. When one comes to rest it is added to that map, and when one starts to move only the
/// texels it covered are drawn again.
class ShadowMap {
public:
    ShadowMap();

    /// How many filtered reads soften a shadow's edge.
    static int FilterTaps();

    /// Brings the map up to date for what `view` sees, binds it and fills in the shadow fields of `lighting`.
    void Update(const View& view, Lighting& lighting, GeometryStream& geometry);
    void Bind() const;

private:
    struct Caster {
        std::uint64_t meshVersion = 0;
        std::array<Vec4, 3> rows;

        friend bool operator==(const Caster&, const Caster&) = default;
    };
    /// A caster in the map of those at rest, and the texels that it may cover there.
    struct Kept {
        Caster caster;
        Rect texels;
    };

    /// Sorts the collected casters into `resting` and `moving`.
    void SortCasters();
    void Draw(const Mat4& projection, GeometryStream& geometry);
    /// Brings the map of resting casters from what it holds, `kept`, to `resting`, drawing as little as it can.
    void UpdateResting(const Mat4& projection, bool redraw, GeometryStream& geometry);
    void DrawCasters(std::span<const std::size_t> casters, GeometryStream& geometry);

    PassTarget restingDepth;
    PassTarget wholeDepth;
    Program program;
    SceneDraws draws;
    std::vector<Caster> lastCasters;
    std::vector<std::size_t> resting, moving, chosen, arrived;
    std::vector<Kept> kept, nowKept;
    Mat4 drawnProjection{0};
};

}  // namespace ludo
