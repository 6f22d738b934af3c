/*
 * Builds the art behind the login form once, then sizes and moves it. Fit stores a StageLayout
 * that Animate reads in every frame, so Fit has to come first, and again whenever the canvas or
 * the title picture changes. Animate works positions out afresh from the clock and the intro pose
 * instead of adding up steps, so slow or skipped frames leave no drift.
 */
#include "account/login/login_stage.h"

#include "account/account_style.h"
#include "engine/canvas/group.h"
#include "look/ludo_lang.h"
#include "look/pictures.h"

namespace ludo {
namespace {

/// The sizes of the motes and of the planes' bobbing are given for a canvas of this height.
constexpr float DesignHeight = 720;
/// Degrees a second.
constexpr double PropellerSpin = 1650;
constexpr int FrontPlane = 1;
// The plane that the intro follows; it stays opaque while the others fade in.
constexpr int Hero = 3;

struct PlaneArt {
    TexturePtr (*body)();
    /// 1 when it flies to the right, -1 to the left, which is how the pictures are drawn.
    float heading;
    bool trail;
};

// The order matches PlaneSpots in the layout: one index picks both a plane's picture and its
// place.
constexpr std::array<PlaneArt, StageLayout::PlaneCount> PlaneArts{{
    {LudoLoginArt::Rabbit, 1, true},
    {LudoLoginArt::Hamster, 1, false},
    {LudoLoginArt::Fox, -1, true},
    {LudoLoginArt::Frog, -1, false},
}};

bool IsStar(int mote) {
    return mote % 3 == 0;
}

float EvenOrOdd(int index) {
    return index % 2 == 0 ? 1 : -1;
}

// The zero position is only a start, as Animate sets it in each frame. The central pivot makes
// that position the picture's centre.
Place Floating(float side) {
    return Place::At(0, 0, side, side).Pivoted(Anchor::Center);
}

}  // namespace

// The phases overlap or leave gaps: flyIn runs from 0 to 1.65 s, title from 1.35 to 1.85 s, settle
// from 3.05 to 4.3 s. This relies on SmoothStep holding 0 before and 1 after its range; all three
// have then arrived before Duration is up.
IntroPose IntroPose::At(float seconds) {
    return {.flyIn = SmoothStep(seconds / 1.65f),
            .title = SmoothStep(2 * (seconds - 1.35f)),
            .settle = SmoothStep((seconds - 3.05f) / 1.25f)};
}

// To be asked before a stage is built, since Fit reads the aspects of both pictures without a
// check.
bool LoginStage::Available() {
    return AccountStyle::Sky() && LudoLoginArt::Title();
}

LoginStage::LoginStage(UiObject canvas) {
    for (int i = 0; i < StageLayout::BandCount; ++i) {
        const float from = StageLayout::BandStops[i], to = StageLayout::BandStops[i + 1];
        skyBands[i] = Kit::Picture(canvas, "云港航线" + std::to_string(i), {}, AccountStyle::Sky());
        // Band 1, for instance, shows the sky from 0.18 to 0.515, so its UV rectangle is 0.335
        // wide.
        skyBands[i]->SetUv({from, 0, to - from, 1});
    }
    titleArt = Kit::Picture(canvas, "标题字", {}, LudoLoginArt::Title());
    for (int i = 0; i < StageLayout::PlaneCount; ++i) BuildPlane(canvas, i);
    // Lifts this plane over the other three. The motes are added afterwards and so still lie above
    // it.
    planes[FrontPlane].rect->Owner().SetAsLastSibling();
    for (int i = 0; i < MoteCount; ++i) {
        motes[i] = Kit::Picture(canvas, "金粉" + std::to_string(i), {},
                                IsStar(i) ? LudoLoginArt::Star() : LudoLoginArt::Spark());
    }
}

void LoginStage::BuildPlane(UiObject canvas, int index) {
    const PlaneArt& art = PlaneArts[index];
    UiRect& rect = Kit::Node(canvas, "飞机" + std::to_string(index));
    Plane& plane = planes[index];
    plane.rect = rect;
    if (art.trail)
        plane.streak = Kit::Picture(rect, "光尾", {}, LudoLoginArt::Streak()).SetColor({1, 0.82f, 0.5f, 0.52f});
    // Only the body is mirrored; FitPlane places the propeller, ring and streak by the heading
    // instead.
    Kit::Picture(rect, "身体", Place::Fill(), art.body()).Owner().SetLocalScale({-art.heading, 1, 1});
    plane.prop = Kit::Picture(rect, "桨", {}, LudoLoginArt::Prop()).SetColor({1, 0.92f, 0.55f, 0.72f});
    plane.ring = Kit::Picture(rect, "光环", {}, LudoLoginArt::Ring()).SetColor({1, 0.86f, 0.45f, 0.38f});
}

bool LoginStage::RefreshTitle() {
    if (titleLanguage == LudoLang::Code()) return false;
    // Noted even when no picture is found: the old title then stays, and is not looked up again
    // until the language changes.
    titleLanguage = LudoLang::Code();
    if (TexturePtr title = LudoLoginArt::Title()) titleArt->SetTexture(std::move(title));
    return true;
}

const StageLayout& LoginStage::Fit(const LudoSideFit& canvas, bool registering) {
    layout =
        StageLayout::For(canvas, registering, skyBands[0]->GetTexture()->Aspect(), titleArt->GetTexture()->Aspect());
    for (int i = 0; i < StageLayout::BandCount; ++i) {
        const float from = layout.bandEdges[i], to = layout.bandEdges[i + 1];
        Put(*skyBands[i], Place::At(from, 0, to - from, layout.canvasSize.y));
    }
    Put(*titleArt, layout.title);
    for (int i = 0; i < StageLayout::PlaneCount; ++i) FitPlane(i);
    for (int i = 0; i < MoteCount; ++i) {
        Put(*motes[i], Floating((IsStar(i) ? 26 : 13) * layout.usableHeight / DesignHeight));
    }
    return layout;
}

void LoginStage::FitPlane(int index) {
    const Plane& plane = planes[index];
    const float side = layout.planes[index].side, heading = PlaneArts[index].heading;
    Put(*plane.rect, Floating(side));

    // Below the centre, on the side the plane heads for: a side of 200 flying left gives (-56,
    // -42).
    const Vec2 nose = Vec2{0.28f * heading, -0.21f} * side;
    Put(*plane.prop, Place::Pin(Anchor::Center, nose, Vec2{0.24f * side}));
    Put(*plane.ring, Place::Pin(Anchor::Center, nose, Vec2{0.34f * side}));
    if (!plane.streak) return;
    const Vec2 behind = Vec2{-0.73f * heading, 0.06f} * side;
    Put(*plane.streak, Place::Pin(Anchor::Center, behind, Vec2{1.15f, 0.18f} * side)).SetAngle(12 * heading);
}

void LoginStage::Animate(const IntroPose& pose, float sway) {
    for (int i = 0; i < StageLayout::PlaneCount; ++i) MovePlane(i, pose, sway);
    for (int i = 0; i < MoteCount; ++i) MoveMote(i, pose.settle);

    const float breath = 1 + 0.018f * sway * static_cast<float>(std::sin(1.15 * Clock::RealNow()));
    const float scale = (0.15f + 0.85f * pose.title) * breath;
    titleArt->Owner().SetLocalScale({scale, scale, 1});
    titleArt->SetAlpha(pose.title);
}

void LoginStage::MovePlane(int index, const IntroPose& pose, float sway) {
    const Plane& plane = planes[index];
    const double now = Clock::RealNow();
    const Vec2 canvas = layout.canvasSize;
    // The index shifts the phase, so that the planes do not bob in step.
    const Vec2 bob{8 * std::sin(0.65 * now + index), 10 * std::cos(0.8 * now + 1.3 * index)};
    Vec2 position = layout.planes[index].home + bob * (sway * canvas.y / DesignHeight);

    if (index == Hero) {
        // The hero starts beyond the left edge and stops near the middle: on a 1280 by 720 canvas
        // it goes from (-302, -360) to (589, -389). While settle is 0 this path alone counts; at 1
        // only the bobbing home position does, so the two join without a jump.
        const Vec2 flown = Lerp(Vec2{-0.42f, -0.5f} * canvas.y, Vec2{0.46f, -0.54f} * canvas, pose.flyIn);
        position = Lerp(flown, position, pose.settle);
        plane.rect->Owner().SetLocalScale(Lerp(1.9f, 1, pose.settle));
    } else {
        plane.rect->Owner().GetOrAdd<Group>().SetOpacity(pose.settle);
    }
    plane.rect->SetPosition(position);

    const float angle = EvenOrOdd(index) * Repeat(PropellerSpin * now, 360);
    plane.prop->Area().SetAngle(angle);
    plane.ring->Area().SetAngle(angle);
}

void LoginStage::MoveMote(int index, float opacity) {
    const double now = Clock::RealNow();
    // Odd motes drift left and even ones right, crossing the width in about 83 s and sinking
    // through the height in 50 s. For odd motes the argument turns negative in time, so Repeat has
    // to wrap that back into 0..1 too.
    const float x = Repeat(0.47 * index + EvenOrOdd(index) * 0.012 * now, 1);
    const float y = Repeat(0.29 * index + 0.02 * now, 1);
    const auto twinkle = static_cast<float>(std::abs(std::sin(1.2 * now + 0.7 * index)));
    motes[index]->Area().SetPosition(Vec2{x, -y} * layout.canvasSize);
    motes[index]->SetAlpha(opacity * (0.35f + 0.65f * twinkle));
}

}  // namespace ludo
