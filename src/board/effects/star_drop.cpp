/*
 * Plays one airdrop as a function of two ages: the time since its launch and the time since its
 * chest began to open. Hear estimates the launch from the server's clock, and Animate derives each
 * frame's ship, ring and chest from the ages. Once the server reports an opening and the board has
 * caught up, Reveal swings the lid, bursts the rays and sends the card off. When that is over the
 * objects are destroyed, and Animate does nothing more.
 */
#include "board/effects/star_drop.h"

#include <algorithm>

#include "board/effects/star_drop_art.h"
#include "board/guess_panel.h"
#include "engine/render/camera.h"
#include "look/kit.h"
#include "look/skill_icon.h"

namespace ludo {
namespace {

/// Ages of the drop, in seconds.
constexpr float RingLit = 4.55f, Touchdown = 6;
/// Ages of the opening.
constexpr float CardOut = 0.32f, Over = 1.95f;

/// A stage of the opening.
struct Beat {
    float start, seconds;

    // Runs from 0 to 1 and stays there: LidSwings is at 0.5 when the age is 0.4.
    constexpr float Linear(float age) const { return Clamp01((age - start) / seconds); }
    constexpr float Smooth(float age) const { return SmoothStep(Linear(age)); }
};

constexpr Beat ChestRises{0, 0.38f};
constexpr Beat LidSwings{0.22f, 0.36f};
constexpr Beat RaysBurst{CardOut, 0.72f};
// Ends at 1.93, just before Over removes everything.
constexpr Beat CardFlies{1.23f, 0.7f};
constexpr Beat ChestShrinks{1.24f, 0.4f};

constexpr int RingPoints = 48;

/// Point `index` of `count` round the unit circle.
Vec2 Round(std::size_t index, std::size_t count) {
    const float angle = Tau * static_cast<float>(index) / static_cast<float>(count);
    return {std::cos(angle), std::sin(angle)};
}

// An unset moment counts as age 0, so before the opening every Beat is still at 0.
float Since(std::optional<double> moment) {
    return moment ? static_cast<float>(Clock::RealNow() - *moment) : 0;
}

}  // namespace

StarDrop::StarDrop(StarDropArt& sharedArt, UiRect& canvas, const StarDropState& first)
    : art(sharedArt), bar(canvas), root(Object::Create("星际空投 " + std::to_string(first.id))) {
    chest = art.AddChest(*root, first.skill);
    chest->SetActive(false);
    lid = chest->FindDeep("Lid");

    ring = art.Stroke(*root, "落点", RingPoints, 0.047f, {1, 0.66f, 0.1f, 0.9f});
    ring->loop = true;
    ring->Owner().SetActive(false);
}

void StarDrop::Hear(const StarDropState& latest, std::int64_t clock) {
    state = latest;
    // A snapshot is always late, so the earliest estimate is the best.
    const double estimate = Clock::RealNow() - static_cast<double>(clock - state.id) / 1000;
    launch = std::min(launch.value_or(estimate), estimate);
}

void StarDrop::Animate(const DropBoard& board) {
    if (!root) return;
    const Vec3 spot = board.track.at(state.cell) + Axis::Up * 0.025f;
    const float age = Since(launch);
    const float openAge = Since(open);

    if (age < StarShip::Gone) {
        if (!ship) ship.emplace(art, *root);
        // The middle of the flight is halfway between two track cells that are half a lap apart.
        ship->Fly(age, (board.track.front() + board.track[board.track.size() / 2]) / 2.f, spot);
    } else {
        ship.reset();
    }
    if (age > RingLit) ShapeRing(spot, age, openAge);
    if (age < StarShip::Arrived) return;

    // The opening starts on this clock, not at the server's time, so it plays from its beginning
    // even if playback held it up. `openAge` was taken before this, and is still 0 in this frame.
    if (state.opened > 0 && !open && !(board.playingBack && board.playingBack())) open = Clock::RealNow();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    PoseChest(spot, age, openAge, *camera);
    if (open) Reveal(openAge, *camera, state.winner == board.mySeat);
}

void StarDrop::ShapeRing(Vec3 spot, float age, float openAge) {
    ring->Owner().SetActive(true);
    // The ring pulses by 0.026 around 0.25, and widens by up to 0.35 during the first 0.875
    // seconds of the opening.
    const float radius = 0.25f + 0.026f * std::cos(5 * age) + std::min(0.4f * openAge, 0.35f);
    for (int i = 0; i < RingPoints; ++i) {
        const Vec2 offset = Round(i, RingPoints) * radius;
        ring->points[i] = spot + Vec3{offset.x, 0.012f, offset.y};
    }
}

void StarDrop::PoseChest(Vec3 spot, float age, float openAge, const Camera& camera) {
    const float risen = ChestRises.Smooth(openAge);
    // 1 until a second before Touchdown, then falling to 0. Squared below, it makes the chest
    // leave the hook fast and land gently: at age 5.5 a quarter of the way is left.
    const float hanging = Clamp01(Touchdown - age);
    const Vec3 standing = spot + Axis::Up * (0.045f + 0.025f * std::sin(4 * age) + 0.71f * risen);
    // Only the level part of the camera's direction counts, so the chest stays upright.
    const Quat fromCamera = LookRotation(ProjectOnPlane(camera.Owner().Forward(), Axis::Up));

    chest->SetActive(true);
    chest->SetPosition(Lerp(standing, ship ? ship->Hook() : spot, Square(hanging)))
        .SetRotation(fromCamera * Euler(0, 162 + 6 * std::sin(2 * age), 0))
        .SetLocalScale((0.414f + 0.23f * risen + 0.13f * hanging) * (1 - ChestShrinks.Smooth(openAge)));
}

void StarDrop::Reveal(float age, const Camera& camera, bool mine) {
    if (age >= Over) {
        // Chest, lid, ring and rays are children of the root and go with it. The card hangs on the
        // canvas, so it needs its own reset.
        root.Reset();
        reward.Reset();
        return;
    }
    lid->SetLocalRotation(Euler(-108 * LidSwings.Smooth(age), 0, 0));
    if (age < CardOut) return;
    if (!reward) BuildReward();

    const float burst = RaysBurst.Linear(age);
    const Vec3 centre = chest->Position() + Axis::Up * 0.29f;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Turned with the camera, the rays spread in the plane of the screen.
        const Vec3 direction = camera.Owner().Rotation() * Vec3{Round(i, stars.size()), 0};
        stars[i]->SetEnabled(burst < 1);
        // The inner end lags behind the outer one and catches up at 1, so a ray is longest, 0.25,
        // halfway through.
        stars[i]->points = {centre + direction * Square(burst), centre + direction * burst};
    }
    PlaceReward(camera.WorldToViewport(centre + Axis::Up * (0.36f + 0.58f * burst)), burst, CardFlies.Smooth(age),
                mine);
}

void StarDrop::BuildReward() {
    reward = Kit::Picture(*bar, "空投技能", Place::Centered(0, 0), LudoSkillIcon::Picture(state.skill)).Owner();
    for (Ref<LineRenderer>& star : stars) star = art.Stroke(*root, "金光", 2, 0.046f, {1, 0.73f, 0.15f, 0.95f});
}

void StarDrop::PlaceReward(Vec2 viewportPoint, float burst, float flight, bool mine) {
    const Vec2 screen = bar->Size();
    // From the viewport's 0 to 1 to an offset from the canvas centre, which is what the card's
    // position means.
    Vec2 position = (viewportPoint - 0.5f) * screen;
    if (const UiRect* target = mine ? RewardTarget() : nullptr) {
        // Only the viewer's own card travels to a target. Another player's, or one without a
        // target, shrinks where it is.
        position = Lerp(position, target->RectIn(*bar).Center() - bar->Local().Center(), flight);
    }
    // Keeps the card below the upper edge, which is at 0.5. The limit rises from 0.303 to 0.473 in
    // flight, so that it can reach a high target.
    position.y = std::min(position.y, (0.303f + 0.17f * flight) * screen.y);
    // Full size is reached halfway through the burst, and the flight shrinks it to nothing.
    UiRect::Of(*reward).SetPosition(position).SetSize(Vec2{0.139f * screen.y * SmoothStep(2 * burst) * (1 - flight)});
}

UiRect* StarDrop::RewardTarget() const {
    const GuessPanel* panel = GuessPanel::Live();
    // The bag counts only while it is visible; otherwise the card heads for the settings object,
    // if there is one.
    if (UiRect* bag = panel ? panel->BagTarget() : nullptr; bag && bag->Owner().ActiveInHierarchy()) return bag;
    const Object* gear = bar->Owner().FindDeep("设置");
    return gear ? gear->Get<UiRect>() : nullptr;
}

}  // namespace ludo
