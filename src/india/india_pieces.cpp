/*
 * Shows the elephants as scene objects and moves them by their own copy of the position,
 * `standing`, which Arrange replaces and Hop advances one cell at a time. `lifted` and `hopping`
 * mark the pieces that Arrange has to leave alone, because a task is moving them or they have
 * already flown off. Follow walks a route as a chain of hops and hands a piece that gets home to
 * Lift, which starts Ascend as a task of the host.
 */
#include "india/india_pieces.h"

#include <algorithm>

#include <fmt/format.h>

#include "audio/ludo_sfx.h"
#include "board/effects/ludo_flight_fx.h"
#include "board/effects/ludo_missile.h"
#include "engine/core/collider.h"
#include "engine/core/scope_exit.h"
#include "engine/render/camera.h"
#include "india/india_board.h"
#include "india/india_elephant.h"

namespace ludo {
namespace {

// A step along the track takes 0.32 + 0.08 = 0.4 s, so a walk of six cells lasts 2.4 s.
constexpr float StepSeconds = 0.32f;
constexpr float StepPause = 0.08f;
// Height of a hop at its middle: low from cell to cell, high into a hangar or the centre.
constexpr float LowArc = 0.155f;
constexpr float HighArc = 0.55f;
constexpr float ChoiceScale = 1.28f;

constexpr float TurnSeconds = 0.32f;
constexpr float RiseSeconds = 0.9f;
constexpr float RiseHeight = 16;
constexpr float LaunchScale = 0.42f;

/// A piece above this casts no contact shadow.
constexpr float ShadowCeiling = 1.55f;
constexpr float BarGap = 0.12f;

// Drops the height of a direction, so that a piece turned along it stays upright even when both
// ends differ in height.
Vec3 Flat(Vec3 way) {
    return ProjectOnPlane(way, Axis::Up);
}

}  // namespace

IndiaPieces::IndiaPieces(Component& taskHost, const IndiaPosition& position) : host(taskHost) {
    Object& herd = host.Owner().AddChild("印度棋子");
    for (int piece = 0; piece < PieceCount; ++piece) {
        views[piece] = IndiaElephant::Create(SeatOf(piece), &herd);
        views[piece]->SetName(fmt::format("印度棋子_{}", piece));
        shadows[piece] = IndiaBoard::PieceShade(host.Owner());
    }
    // Needs all the views to exist. A piece that is already home is set down like the others and
    // stays in sight until LiftFinished.
    Arrange(position);
}

std::optional<int> IndiaPieces::PieceOf(const Object& object) const {
    for (int piece = 0; piece < PieceCount; ++piece) {
        if (object.IsUnder(*views[piece])) return piece;
    }
    return std::nullopt;
}

void IndiaPieces::Arrange(const IndiaPosition& position, PieceSet choices) {
    standing = position;
    for (int piece = 0; piece < PieceCount; ++piece) {
        if (!lifted[piece] || standing[piece].zone == IndiaZone::Home) continue;
        lifted[piece] = false;
        // The ascent has to stop before the view is shown again, or it would go on moving the
        // piece and hide it at its end.
        ascents[piece].Stop();
        views[piece]->SetActive(true);
    }

    // Absent pieces are neither placed nor counted, so those left on a cell spread out as if the
    // mover had already gone.
    PieceSet absent = lifted;
    if (hopping) absent[*hopping] = true;
    for (int piece = 0; piece < PieceCount; ++piece) {
        if (absent[piece]) continue;
        const PiecePose pose = RestingPose(standing, piece, absent);
        views[piece]
            ->SetLocalPosition(pose.position)
            .SetLocalRotation(pose.rotation)
            .SetLocalScale(pose.scale * (choices[piece] ? ChoiceScale : 1));
    }
}

void IndiaPieces::LiftFinished(float stagger) {
    for (int piece = 0; piece < PieceCount; ++piece) {
        // The delay goes by piece number, not by how many are home: with a stagger of 0.2, pieces
        // 4 and 6 leave after 0.8 and 1.2 s.
        if (standing[piece].zone == IndiaZone::Home) Lift(piece, piece * stagger);
    }
}

void IndiaPieces::PlaceShadows() const {
    for (int piece = 0; piece < PieceCount; ++piece) {
        const Object& view = *views[piece];
        const Vec3 at = view.Position();
        const bool docked = standing[piece].zone == IndiaZone::Hangar;
        shadows[piece]->SetActive(view.ActiveSelf() && at.y < ShadowCeiling && standing[piece].zone != IndiaZone::Home);
        // Only x and z follow the piece. The height stays that of the surface, so a hopping piece
        // rises away from its shadow.
        shadows[piece]
            ->SetLocalPosition({at.x + 0.05f, docked ? 0.584f : 0.694f, at.z - 0.045f})
            .SetLocalScale(view.LocalScale().x * (docked ? 1.13f : 0.95f));
    }
}

void IndiaPieces::SyncBars(const IndiaPosition& position, const IndiaArms& arms) {
    for (int piece = 0; piece < PieceCount; ++piece) {
        const Object& view = *views[piece];
        const auto& body = *view.Get<SphereCollider>();
        // The top of the collider sphere, scaled like the view, so the bar also clears a shrunken
        // or enlarged piece.
        const float height = (body.center.y + body.radius) * view.LocalScale().y + BarGap;
        bars[piece].Show(lifted[piece] ? 0 : arms.Shown(position, piece), view.Position() + Axis::Up * height);
    }
}

Task IndiaPieces::Follow(IndiaMove move) {
    const int piece = move.piece;
    // Set before Arrange, which then skips the mover and lets the others on its cell close up. The
    // guard clears it however the coroutine ends; otherwise later calls of Arrange would pass the
    // piece over.
    hopping = piece;
    const ScopeExit landed{[this] { hopping.reset(); }};
    // Company may have shrunk the piece, or a choice enlarged it, and Hop blends from the size it
    // finds.
    views[piece]->SetLocalScale(GridFit(standing[piece].zone));
    Arrange(standing);

    // The route is worked out once, before the first Hop overwrites `standing[piece]`.
    for (const IndiaPiece& cell : Route(standing[piece], move)) {
        LudoSfx::Hop();
        co_await Hop(piece, cell);
    }
    if (move.zone != IndiaZone::Home) co_return;
    Lift(piece, 0);
    // Waiting here keeps `hopping` set, and the caller held, until the piece is out of sight.
    co_await Until([&] { return !ascents[piece].Running(); });
}

Task IndiaPieces::Strike(int mover, std::vector<int> victims) {
    if (victims.empty()) co_return;
    // A single missile flies, at the first victim. The victims then go home one after another.
    co_await LudoMissile::Play(Muzzle(mover), AimPoint(victims.front()));
    LudoSfx::Capture();
    for (const int victim : victims) co_await HopHome(victim);
}

Task IndiaPieces::HopHome(int piece) {
    return Hop(piece, {});
}

Task IndiaPieces::Hop(int piece, IndiaPiece to) {
    const Ref<Object> view = views[piece];
    const Vec3 start = view->Position();
    const Vec3 end = to.zone == IndiaZone::Hangar ? IndiaBoard::Place(to.zone, SeatOf(piece), 0, piece)
                                                  : IndiaBoard::CellCenter(to.zone, SeatOf(piece), to.cell);
    const float startScale = view->LocalScale().x;
    const bool high = to.zone == IndiaZone::Hangar || to.zone == IndiaZone::Home;
    if (Length(Flat(end - start)) > 0.01f) view->SetRotation(LookRotation(Flat(end - start)));

    co_await Tween(StepSeconds, [&](float u) {
        const float eased = SmoothStep(u);
        // The sine is 0 at both ends and 1 halfway, so the arc starts and lands exactly on the two
        // cells.
        const float lift = std::sin(Pi * eased) * (high ? HighArc : LowArc);
        view->SetPosition(Lerp(start, end, eased) + Axis::Up * lift);
        view->SetLocalScale(Lerp(startScale, GridFit(to.zone), eased));
    });
    // Changed only on landing: during the flight `standing` still names the cell that was left.
    standing[piece] = to;
    if (!high) co_await Seconds(StepPause);
}

void IndiaPieces::Lift(int piece, float delay) {
    // Keeps a piece that Follow has already sent up from being launched again by LiftFinished.
    if (lifted[piece]) return;
    lifted[piece] = true;
    ascents[piece] = host.Run(Ascend(piece, delay));
}

Task IndiaPieces::Ascend(int piece, float delay) const {
    if (delay > 0) co_await Seconds(delay);
    LudoSfx::Ascend();

    const Ref<Object> view = views[piece];
    const Vec3 ground = view->Position();
    const float size = view->LocalScale().x;
    const Quat resting = view->Rotation();
    const Camera* camera = Camera::Main();
    // Without a main camera the piece keeps its heading.
    const Quat greeting = camera ? LookRotation(Flat(camera->Owner().Position() - ground)) : resting;

    co_await Tween(TurnSeconds, [&](float u) {
        view->SetRotation(Slerp(resting, greeting, SmoothStep(u)));
        // It shrinks only in the last 40% of the turn: at u = 0.8 it is halfway from 1 to 0.42, at
        // 0.71 of its size.
        view->SetLocalScale(size * Lerp(1.f, LaunchScale, InverseLerp(0.6f, 1, u)));
        LudoFlightFx::Flame(ground + Axis::Up * 0.04f, Axis::Down, 0.7f + 0.5f * u);
    });
    co_await Tween(RiseSeconds, [&](float u) {
        // Squaring makes the start slow: after half the time the piece has climbed 4 of its 16
        // units. Meanwhile it grows from 0.42 to 2.7 times its size.
        const float climb = u * u;
        const float scale = (LaunchScale + 2.28f * climb) * size;
        view->SetPosition(ground + Axis::Up * (RiseHeight * climb)).SetLocalScale(scale);
        LudoFlightFx::Flame(view->Position() + Axis::Down * (0.22f * scale), Axis::Down, 1.1f + 2.1f * climb);
    });
    // `lifted` stays set, so Arrange leaves the hidden piece alone until a position takes it out
    // of the centre.
    view->SetActive(false);
}

void IndiaPieces::TurnTowards(int piece, int target) const {
    const Vec3 way = Flat(views[target]->Position() - views[piece]->Position());
    if (Length(way) > 0.1f) views[piece]->SetRotation(LookRotation(way));
}

Vec3 IndiaPieces::Muzzle(int piece) const {
    return views[piece]->PointToWorld({0, 0.56f, 0.49f});
}

Vec3 IndiaPieces::AimPoint(int piece) const {
    return views[piece]->Position() + Axis::Up * 0.42f;
}

}  // namespace ludo
