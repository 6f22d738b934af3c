/*
 * Animates one plane at a time with coroutines that tween its position, heading, scale and thrust.
 * A hop's kind picks the timing, arc, sound and sparks, and one shared curve then carries the
 * plane from where it stands to its landing place; the way back to the hangar uses the same curve
 * with fixed values. The final climb turns and shrinks the plane, speeds it upward while it grows,
 * and retires it last. Start and end points are read once before each tween, so nothing else
 * should move the plane meanwhile.
 */
#include "match/steps/piece_motion.h"

#include <optional>

#include "audio/ludo_sfx.h"
#include "board/effects/ludo_flight_fx.h"
#include "board/ludo_discs.h"
#include "match/stage/plane_look.h"

namespace ludo::PieceMotion {
namespace {

using Kind = Hop::Kind;

constexpr float StepSeconds = 0.32f;
constexpr float FlySeconds = 0.42f;
constexpr float LowArc = 0.06f;
constexpr float HighArc = 1.15f;
constexpr float HomewardArc = 1.1f;
/// After a low hop, so that the cells can be counted.
constexpr float Pause = 0.08f;

struct Sparks {
    int count = 0;
    float speed = 0;
    float size = 0;
};

// The defaults describe a plain hop, so StyleOf names only what differs. `cue` is never null in
// any style, which is why Fly calls it unchecked.
struct HopStyle {
    float seconds = StepSeconds;
    float arc = LowArc;
    float thrust = 1;
    bool pauses = false;
    void (*cue)() = LudoSfx::Hop;
    /// A hop that starts with sparks also draws a trail.
    Sparks leaving, landing;
};

HopStyle StyleOf(Kind kind) {
    switch (kind) {
        case Kind::TakeOff: return {.seconds = 0.35f, .arc = 0.69f, .pauses = true};
        case Kind::Jump: return {.seconds = 0.38f, .arc = HighArc, .cue = LudoSfx::Jump, .leaving = {12, 0.6f, 0.11f}};
        case Kind::Fly:
            return {.seconds = FlySeconds,
                    .arc = HighArc,
                    .cue = LudoSfx::Fly,
                    .leaving = {18, 0.9f, 0.16f},
                    .landing = {12, 0.7f, 0.1f}};
        case Kind::Finish: return {.seconds = 0.4f, .arc = HighArc};
        case Kind::Step:
        case Kind::Bounce: break;
    }
    // Both kinds share a low hop at about half thrust; Fly itself adds the extra sound of a
    // bounce.
    return {.thrust = 0.52f, .pauses = true};
}

void Burst(Vec3 position, Color color, Sparks sparks) {
    LudoFlightFx::Burst(position, color, sparks.count, sparks.speed, sparks.size);
}

/// Rises from 0 to 1 and back as an eased hop goes on.
float Lift(float t) {
    return std::sin(Pi * SmoothStep(t));
}

// The way and the lift are eased by the same SmoothStep, so the top of the arc lies over the
// midpoint: at t = 0.5 the plane is halfway along and the full `height` above the straight line.
Vec3 ArcPoint(Vec3 start, Vec3 dest, float height, float t) {
    return Lerp(start, dest, SmoothStep(t)) + Axis::Up * (height * Lift(t));
}

/// Swings from the parked heading into the flight, and onto the track's heading just before it lands.
Quat TakeOffFacing(Vec3 travel, Vec3 heading, float t) {
    constexpr float SwingRate = 5;
    constexpr float LineUpFrom = 0.78f;
    // The weight reaches 1 at t = 0.2, so the parked heading is gone after a fifth of the hop.
    const Quat flying = Slerp(FlatFacing(ParkedNose), FlatFacing(travel), SwingRate * t);
    return Slerp(flying, FlatFacing(heading), InverseLerp(LineUpFrom, 1, t));
}

Task TurnToRise(const Pieces* pieces, int plane, float endScale) {
    constexpr float TurnSeconds = 0.32f;
    constexpr float ShrinkFrom = 0.6f;
    const Quat from = pieces->View(plane).Rotation();
    // Fixed before the tween starts, because Up() changes as soon as the plane begins to turn.
    const Quat to = FlatFacing(pieces->View(plane).Up()) * AngleAxis(180, Axis::Up);
    co_await Tween(TurnSeconds, [&](float t) {
        const float turned = SmoothStep(t);
        Object& view = pieces->View(plane).SetRotation(Slerp(from, to, turned));
        view.SetLocalScale(pieces->PieceScale(plane) * Lerp(1.f, endScale, InverseLerp(ShrinkFrom, 1, turned)));
        // The flame below is drawn only when Drive returns false.
        if (pieces->Drive(plane, 0.6f + 0.5f * turned)) return;
        LudoFlightFx::Flame(view.Position() - view.Up() * 0.16f, -view.Up(), 0.7f + 0.5f * turned);
    });
}

}  // namespace

Task Fly(const Pieces* pieces, int plane, Hop hop) {
    const int seat = SeatOf(plane);
    const HopStyle style = StyleOf(hop.kind);
    const Color color = PlaneLook::MetalColors[seat];
    const bool takesOff = hop.kind == Kind::TakeOff;
    const Vec3 start = pieces->View(plane).Position();
    const Vec3 dest = pieces->Stand(hop.zone, seat, hop.cell);

    if (hop.kind == Kind::Bounce) LudoSfx::Bounce();
    style.cue();
    Burst(start, color, style.leaving);
    // An optional lets the trail span the whole tween and still end before the landing burst and
    // the pause.
    std::optional<LudoFlightFx::ScopedTrail> trail;
    if (style.leaving.count > 0) trail.emplace(pieces->View(plane), color, hop.kind == Kind::Fly);

    co_await Tween(style.seconds, [&](float t) {
        Object& view = pieces->View(plane).SetPosition(ArcPoint(start, dest, style.arc, t));
        // Thrust builds up over the first seventh of the hop and dies away from t = 0.8. A plain
        // step at t = 0.1 gets 0.52 * 0.7 = 0.364.
        pieces->Drive(plane, style.thrust * Clamp01(std::min(7 * t, 5 * (1 - t))));
        if (takesOff) {
            view.SetRotation(TakeOffFacing(dest - start, pieces->Heading(hop.zone, seat, hop.cell), t));
        } else {
            FaceAlong(view, dest - start);
        }
    });

    trail.reset();
    Burst(dest, color, style.landing);
    if (style.pauses) co_await Seconds(Pause);
    if (hop.zone == Zone::Track && !takesOff) LudoDiscs::FlashTrack(hop.cell);
}

Task HopHome(const Pieces* pieces, int plane, float seconds) {
    const Vec3 start = pieces->View(plane).Position();
    const Vec3 dest = pieces->HangarSpot(plane);
    co_await Tween(seconds, [&](float t) {
        FaceAlong(pieces->View(plane).SetPosition(ArcPoint(start, dest, HomewardArc, t)), dest - start);
        pieces->Drive(plane, 0.75f * Lift(t));
    });
    // The negated spot points from the hangar back to the origin, so the plane parks facing that
    // way.
    pieces->View(plane).SetRotation(FlatFacing(-dest));
}

Task Ascend(Pieces* pieces, int plane) {
    constexpr float RiseSeconds = 0.9f;
    constexpr float RiseHeight = 16;
    constexpr float FromScale = 0.42f;
    constexpr float ToScale = 2.7f;

    LudoSfx::Ascend();
    co_await TurnToRise(pieces, plane, FromScale);
    const Vec3 origin = pieces->View(plane).Position();
    co_await Tween(RiseSeconds, [&](float t) {
        // Squared time makes the climb accelerate: at t = 0.5 the plane is only 4 of its 16 units
        // up. The scale starts at the value the turn ended on, so it does not jump.
        const float risen = t * t;
        const float scale = Lerp(FromScale, ToScale, risen);
        Object& view = pieces->View(plane).SetPosition(origin + Axis::Up * (RiseHeight * risen));
        view.SetLocalScale(pieces->PieceScale(plane) * scale);
        if (pieces->Drive(plane, 1.1f + risen)) return;
        LudoFlightFx::Flame(view.Position() + Axis::Down * (0.2f * scale), Axis::Down, 1.1f + 2.1f * risen);
    });
    // Comes last, since both tweens still work on the plane's view.
    pieces->Retire(plane);
}

}  // namespace ludo::PieceMotion
