#pragma once

#include <vector>

#include "engine/render/pipeline/geometry_stream.h"
#include "engine/render/pipeline/program.h"

namespace ludo {

/// The depth of the shadow casters as the sun sees them. It is drawn again only when one of them, or its frame, moves.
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

    bool CastersChanged();
    void Draw(GeometryStream& geometry);

    PassTarget depth;
    Program program;
    SceneDraws draws;
    std::vector<Caster> drawnCasters;
    Mat4 drawnProjection{0};
};

}  // namespace ludo
