#pragma once

#include <array>
#include <bitset>
#include <span>

#include "board/board_geometry.h"
#include "board/effects/animal_pilot.h"

namespace ludo {

/// Where a parked piece with a pilot looks: at the player.
inline constexpr Vec3 ParkedNose{0.15f, 0, -1};

/// Looks along the horizontal part of `travel`, or forward when it has none.
Quat FlatFacing(Vec3 travel);
/// Turns `view` that way, unless `travel` has no horizontal part.
void FaceAlong(Object& view, Vec3 travel);

/// The sixteen plane pieces of the classic board, and the spots on which they stand. Planes, seats and cells that are
/// passed in must be valid.
class Pieces {
public:
    /// Dresses the pieces and finish markers of `board`, whose cells lie where they will stay, and takes the pieces'
    /// places as their hangar spots. Throws std::runtime_error, naming it, when a part is missing.
    explicit Pieces(Object& board);

    /// Puts an animal pilot on each piece for which there is one.
    void MountPilots();

    const BoardGeometry& Geometry() const { return geo; }
    std::span<const Ref<Object>> Views() const { return views; }
    std::span<const Vec3> HangarSpots() const { return hangar; }

    Object& View(int plane) const { return *views[plane]; }
    Vec3 HangarSpot(int plane) const { return hangar[plane]; }
    /// The piece's local scale at rest.
    Vec3 PieceScale(int plane) const;
    bool HasPilot(int plane) const { return static_cast<bool>(pilots[plane]); }
    /// Runs the pilot's engine for this frame. False when the piece has none.
    bool Drive(int plane, float power) const;

    /// Where a plane of that seat stands: on its own start cell, that is the seat's take-off spot.
    Vec3 Stand(Zone zone, int seat, int cell) const;
    /// Towards the next cell; zero in the hangar and at home.
    Vec3 Heading(Zone zone, int seat, int cell) const;

    /// `slot` counts the planes of its seat that stand there already.
    void Place(int plane, const PlaneState& state, int slot = 0) const;
    /// Also lights the track's dots under them.
    void PlaceAll(const Planes& planes) const;
    /// PlaceAll for a state that was not reached by playing: exactly the planes at home have flown off.
    void JumpTo(const Planes& planes);
    /// The piece has flown off, and stays hidden.
    void Retire(int plane);

private:
    BoardGeometry geo;
    std::array<Vec3, SeatCount> birthSpots{};
    std::array<Ref<Object>, PieceCount> views;
    std::array<Ref<AnimalPilot>, PieceCount> pilots;
    std::array<Vec3, PieceCount> hangar{};
    std::array<Vec3, PieceCount> baseScale{};
    std::bitset<PieceCount> ascended;
};

}  // namespace ludo
