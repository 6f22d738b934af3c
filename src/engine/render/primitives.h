#pragma once

#include "engine/render/mesh.h"

/// Shared meshes, centred on their origin, with normals and texture coordinates.
namespace ludo::Primitives {

/// 1 x 1 x 1.
const MeshPtr& Cube();
/// Of diameter 1.
const MeshPtr& Sphere();
/// 2 high along y, of diameter 1.
const MeshPtr& Cylinder();
/// 1 x 1 in the xy plane, facing -z.
const MeshPtr& Quad();

}  // namespace ludo::Primitives
