/*
 * Holds the piece objects of the board and turns rule positions into world positions, headings and
 * scales. The constructor measures the board, dresses the parts and records the hangar spots and
 * resting scales that Place later reads. Rule state is passed in on each call; what is kept here
 * between calls is which planes have flown off, in `ascended`, and that flag hides a piece
 * whatever its state says.
 */
#include "match/stage/pieces.h"

#include <stdexcept>

#include "board/board_parts.h"
#include "board/ludo_discs.h"
#include "engine/render/renderer.h"
#include "match/rules/ludo_rules.h"
#include "match/stage/plane_look.h"

namespace ludo {
namespace {

constexpr float HangarScale = 1.55f;
/// The deck's height when the first cell shows nothing to measure.
constexpr float PlaneY = 0.155f;
constexpr float DeckClearance = 0.028f;
constexpr float FanRadius = 0.16f;
constexpr float FanRadians = 1.9f;

// The limit is on the squared length, so horizontal travel shorter than 0.01 counts as no heading.
bool HasHeading(Vec3 travel) {
    return travel.x * travel.x + travel.z * travel.z >= 1e-4f;
}

Object& FindChild(const Object& board, const std::string& name) {
    if (Object* child = board.FindDeep(name)) return *child;
    throw std::runtime_error("缺少 " + name);
}

// The first track cell stands for the whole board: its top plus the clearance becomes the one
// height for all pieces. A top at 0.12 gives 0.148.
float DeckHeight(const Object& board) {
    const auto* cell = FindChild(board, BoardParts::TrackCell(0)).Get<Renderer>();
    return cell ? cell->WorldBounds().max.y + DeckClearance : PlaneY;
}

Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

// Without a take-off corner on the board, the seat's planes start on their plain start cell.
Vec3 BirthSpot(Object& board, const BoardGeometry& geo, int seat) {
    Object* corner = BoardParts::Find(board, BoardParts::TakeOff(seat));
    return corner ? AtHeight(BoardParts::Center(*corner), geo.height) : geo.track[LudoRules::Start[seat]];
}

// Slot 0 stays in the centre and later slots fan out round it, 1.9 radians apart. Slot 1 is moved
// by about (-0.05, 0, 0.15), so planes that share a cell don't cover each other.
Vec3 StackOffset(int slot) {
    const float angle = FanRadians * static_cast<float>(slot);
    return slot == 0 ? Vec3{0} : FanRadius * Vec3{std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

Quat FlatFacing(Vec3 travel) {
    return LookRotation(HasHeading(travel) ? AtHeight(travel, 0) : Axis::Forward);
}

void FaceAlong(Object& view, Vec3 travel) {
    if (HasHeading(travel)) view.SetRotation(FlatFacing(travel));
}

Pieces::Pieces(Object& board) : geo(BoardGeometry::FromBoard(board, DeckHeight(board))) {
    for (int plane = 0; plane < PieceCount; ++plane) {
        Object& view = FindChild(board, BoardParts::Piece(plane));
        views[plane] = view;
        hangar[plane] = AtHeight(view.Position(), geo.height);
        // The negated spot is the direction from the piece to the origin, so a parked piece
        // without a pilot faces inwards.
        view.SetPosition(hangar[plane]).SetRotation(FlatFacing(-hangar[plane]));
        PlaneLook::DressPiece(view, SeatOf(plane));
        // Read after DressPiece, which changes the scale to fit the mesh.
        baseScale[plane] = view.LocalScale();
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        PlaneLook::DressMarker(FindChild(board, BoardParts::FinishMarker(seat)), seat);
        birthSpots[seat] = BirthSpot(board, geo, seat);
    }
}

void Pieces::MountPilots() {
    for (int plane = 0; plane < PieceCount; ++plane) {
        pilots[plane] = AnimalPilot::Mount(View(plane), SeatOf(plane), HangarScale);
        // Taken again in case mounting has changed the scale; PieceScale would otherwise go on
        // using the one from the constructor.
        baseScale[plane] = View(plane).LocalScale();
    }
}

Vec3 Pieces::PieceScale(int plane) const {
    return baseScale[plane] * HangarScale;
}

bool Pieces::Drive(int plane, float power) const {
    if (HasPilot(plane)) pilots[plane]->Drive(power);
    return HasPilot(plane);
}

Vec3 Pieces::Stand(Zone zone, int seat, int cell) const {
    return zone == Zone::Track && cell == LudoRules::Start[seat] ? birthSpots[seat] : geo.Place(zone, seat, cell);
}

Vec3 Pieces::Heading(Zone zone, int seat, int cell) const {
    // The heading is the difference between neighbouring cell centres, not between Stand spots, so
    // the take-off corner does not affect it. The last runway cell has no neighbour and points at
    // the seat's home instead.
    if (zone == Zone::Track) return geo.track[CellAhead(cell, 1)] - geo.track[cell];
    if (zone != Zone::Runway) return Vec3{0};
    const auto& runway = geo.runway[seat];
    return (cell + 1 < LudoRules::RunwayLength ? runway[cell + 1] : geo.home[seat]) - runway[cell];
}

void Pieces::Place(int plane, const PlaneState& state, int slot) const {
    Object& view = View(plane);
    view.SetActive(!ascended[plane]);
    view.SetLocalScale(PieceScale(plane));
    // A parked piece ignores `slot`, since each has a hangar spot of its own.
    if (state.zone == Zone::Hangar) {
        view.SetPosition(hangar[plane]).SetRotation(FlatFacing(HasPilot(plane) ? ParkedNose : -hangar[plane]));
    } else {
        view.SetPosition(Stand(state.zone, SeatOf(plane), state.cell) + StackOffset(slot));
        FaceAlong(view, Heading(state.zone, SeatOf(plane), state.cell));
    }
}

void Pieces::PlaceAll(const Planes& planes) const {
    for (int plane = 0; plane < PieceCount; ++plane) {
        int slot = 0;
        // Counts the mates of the same seat with a lower index on the same spot, so each plane
        // there gets a different slot. If plane 6 has local index 2, the loop looks at planes 4
        // and 5. Mates that have flown off take no slot.
        for (int mate = plane - LocalIndex(plane); mate < plane; ++mate) {
            slot +=
                !ascended[mate] && planes[mate].zone == planes[plane].zone && planes[mate].cell == planes[plane].cell;
        }
        Place(plane, planes[plane], slot);
    }
    LudoDiscs::ShowParked(planes);
}

void Pieces::JumpTo(const Planes& planes) {
    // Overwrites the flags both ways, so a plane that had flown off reappears when the new state
    // has it elsewhere. It must precede PlaceAll, which reads them.
    for (int plane = 0; plane < PieceCount; ++plane) ascended[plane] = planes[plane].zone == Zone::Home;
    PlaceAll(planes);
}

void Pieces::Retire(int plane) {
    ascended.set(plane);
    View(plane).SetActive(false);
}

}  // namespace ludo
