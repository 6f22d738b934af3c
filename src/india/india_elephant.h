#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

/// The pieces of the India board.
namespace ludo::IndiaElephant {

/// A new "皇家象" in the seat's colours. It is 0.9 wide, stands on its origin, looks along +z and has a sphere
/// collider. Without the model a ball stands in for it.
Object& Create(int seat, Object* parent = nullptr);
/// The seat's material for that slot of the model.
MaterialPtr Paint(std::string_view slot, int seat);
/// How the seat's pieces stand while they rest.
Quat Facing(int seat);

}  // namespace ludo::IndiaElephant
