#pragma once

#include "board/seat_colors.h"
#include "engine/core/object.h"

/// The toy aeroplane that the finish markers show, and so do the pieces that get no pilot.
namespace ludo::PlaneLook {

/// The bodies of planes without a skin, and the sparks and trails of all planes.
inline constexpr SeatPalette MetalColors{{
    {1, 0.74f, 0.06f},
    {0.1f, 0.4f, 0.98f},
    {0.92f, 0.1f, 0.08f},
    {0.05f, 0.72f, 0.18f},
}};

/// Gives a piece the plane's mesh, its seat's skin, its size on the board and a box collider. Without the art it keeps
/// its own mesh, in its seat's metal.
void DressPiece(Object& view, int seat);
/// The same for the smaller plane on a seat's finish, which has no collider.
void DressMarker(Object& view, int seat);

}  // namespace ludo::PlaneLook
