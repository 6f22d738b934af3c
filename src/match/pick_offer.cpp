/*
 * Lets the viewer choose a move by tapping planes. Show notes each offered plane's resting pose,
 * Hover moves the planes about those poses, and Withdraw restores them. TryPick ends in a Choice
 * at once or, when several targets are in range, keeps `shotFrom` and `targets` for a second tap.
 * Highlight derives sizes from the options and targets, so it has to follow every change to them.
 * A completed choice leaves the offer standing until Withdraw or the next Show.
 */
#include "match/pick_offer.h"

#include <algorithm>

#include "board/effects/ludo_flight_fx.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "match/match_hooks.h"
#include "match/rules/ludo_rules.h"
#include "session/current_room.h"

namespace ludo {
namespace {

/// Of the screen's height.
constexpr float CatchRadius = 0.08f;
constexpr float OfferedScale = 1.25f;
constexpr float TargetScale = 1.35f;
constexpr double FlameInterval = 0.08;
/// A waiting pilot spins its propeller without a flame.
constexpr float IdleThrust = 0;
constexpr float IdleFlame = 0.55f;

/// The item whose piece is nearest to `point` on the screen, if any is near enough. Ties go to the earlier one.
template <class Item, class PlaneOf = std::identity>
const Item* Nearest(const Pieces& pieces, Vec2 point, const std::vector<Item>& items, PlaneOf planeOf = {}) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Item* nearest = nullptr;
    // Shrinks to the best distance so far. On a screen 1080 high it starts at 86.4 pixels; after a
    // piece 50 away, another at exactly 50 no longer counts.
    float reach = CatchRadius * Screen::Size().y;
    for (const Item& item : items) {
        const Vec3 seen = camera->WorldToScreen(pieces.View(std::invoke(planeOf, item)).Position());
        const float distance = Length(Vec2{seen} - point);
        // A point behind the camera can still project near the tap, so its depth is checked too.
        if (seen.z <= 0 || distance >= reach) continue;
        nearest = &item;
        reach = distance;
    }
    return nearest;
}

}  // namespace

void PickOffer::Show(std::vector<LudoMove> moves) {
    // First of all, so that the poses noted below are resting ones and not those of a plane in
    // mid-bob.
    Withdraw();
    options = std::move(moves);
    for (const LudoMove& move : options) {
        const Object& view = pieces.View(move.plane);
        hovering.push_back({move.plane, view.Position(), view.Rotation()});
    }
    Highlight();
}

void PickOffer::Withdraw() {
    if (options.empty()) return;
    for (const Hovering& rest : hovering) pieces.View(rest.plane).SetPosition(rest.position).SetRotation(rest.rotation);
    hovering.clear();
    options.clear();
    targets.clear();
    shotFrom = -1;
    Highlight();
}

void PickOffer::Hover() {
    const double now = Clock::Now();
    for (Hovering& rest : hovering) {
        // Stays between 0.015 and 0.055, so a plane never sinks below its rest. The plane's number
        // shifts the phase, which keeps neighbours out of step.
        const auto lift = static_cast<float>(0.035 + 0.02 * std::sin(1.3 * rest.plane + 6.5 * now));
        const auto wiggle = static_cast<float>(5 * std::sin(11 * now + rest.plane));
        Object& view = pieces.View(rest.plane).SetPosition(rest.position + Axis::Up * lift);
        view.SetRotation(AngleAxis(wiggle, Axis::Up) * rest.rotation);

        // Drive stands first so that it runs on every call, not just when a flame is due.
        if (pieces.Drive(rest.plane, IdleThrust) || now < rest.flameAt) continue;
        rest.flameAt = now + FlameInterval;
        LudoFlightFx::Flame(view.Position() - view.Up() * 0.18f + Axis::Up * 0.05f, -view.Up(), IdleFlame);
    }
}

std::optional<PickOffer::Choice> PickOffer::TryPick(Vec2 point) {
    // Targets come first, so a tap near both a target and an offered plane counts as the shot. A
    // tap near an offered plane alone starts the choice over with that plane.
    if (const int* target = Nearest(pieces, point, targets)) return Commit(shotFrom, *target);
    if (const LudoMove* move = Nearest(pieces, point, options, &LudoMove::plane)) return SelectPlane(*move);
    return std::nullopt;
}

std::optional<PickOffer::Choice> PickOffer::SelectPlane(const LudoMove& move) {
    if (CurrentRoom::LeaguePlaying()) return Commit(move.plane, -1);
    targets = LudoRules::ShotTargets(planes, move.plane, move);
    // No target gives -1 and a single one is taken without asking; from two on, the player must
    // tap again.
    if (targets.size() < 2) return Commit(move.plane, targets.empty() ? -1 : targets.front());

    shotFrom = move.plane;
    Highlight();
    MatchHooks::NoteFeed(SeatOf(move.plane), "点前面的飞机，打血或给自己人补血");
    return std::nullopt;
}

// Takes its numbers by value, since callers pass elements of `targets`, which is cleared here.
PickOffer::Choice PickOffer::Commit(int plane, int shot) {
    shotFrom = -1;
    targets.clear();
    Highlight();
    return {plane, shot};
}

void PickOffer::Highlight() const {
    const auto resize = [&](int plane, float factor) {
        pieces.View(plane).SetLocalScale(pieces.PieceScale(plane) * factor);
    };
    // Every piece returns to its own size first, so former offers shrink back. Targets are sized
    // last and win over the offered size.
    for (int plane = 0; plane < PieceCount; ++plane) resize(plane, 1);
    for (const LudoMove& move : options) {
        if (planes[move.plane].zone != Zone::Hangar) resize(move.plane, OfferedScale);
    }
    for (const int target : targets) resize(target, TargetScale);
}

}  // namespace ludo
