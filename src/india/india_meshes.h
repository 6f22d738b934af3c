#pragma once

#include "engine/render/mesh.h"

/// The solids of the India board. Each stands on y = 0, and is made once for its measures.
namespace ludo::IndiaMeshes {

/// With a bevelled top edge.
MeshPtr RoundedBox(float width, float depth, float height, float radius);
MeshPtr Disc(float radius, float height);
MeshPtr Ring(float outer, float inner, float height);
/// Five points, one of them towards +z.
MeshPtr StarMesh();
/// Points towards +z.
MeshPtr Chevron();
/// The triangle between the origin and two points (x, z).
MeshPtr Prism(Vec2 second, Vec2 third, float height);

}  // namespace ludo::IndiaMeshes
