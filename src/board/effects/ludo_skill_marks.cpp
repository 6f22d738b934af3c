/*
 * Floats coloured lamps and number badges over one seat's pieces. Layout and ShowNumbers both ask
 * Spot where the marks of a piece belong: over its shown view, or else in a row at the seat's
 * finish. Balls are built when a card first needs them and are then switched on and off, while
 * Layout places them afresh on each call. ShowNumbers places the badges, and LateUpdate keeps them
 * with their pieces and turned to the camera.
 */
#include "board/effects/ludo_skill_marks.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "look/kit.h"
#include "look/skill_icon.h"

namespace ludo {
namespace {

constexpr float Diameter = 0.055f;
constexpr float Lift = 0.09f;
// Slightly more than Diameter, so neighbouring balls stay 0.007 apart.
constexpr float Gap = 0.062f;
constexpr float HomeRowGap = 0.22f;
constexpr float PlaneNumberLift = 0.72f, TallNumberLift = 1.18f;

// The seat must be valid. A piece without an entry in `views`, or with a hidden one, gives null.
Object* ShownView(const MarkedPieces& pieces, int local) {
    const int piece = PiecesOf(pieces.seat)[local];
    Object* view = piece < std::ssize(pieces.views) ? pieces.views[piece].Get() : nullptr;
    return view && view->ActiveInHierarchy() ? view : nullptr;
}

/// Where the marks of one of the seat's pieces belong, if anywhere.
std::optional<Vec3> Spot(const MarkedPieces& pieces, int local) {
    // This comes first because PiecesOf is indexed with the seat below.
    if (!IsSeat(pieces.seat)) return std::nullopt;
    const bool finished = pieces.planes && (*pieces.planes)[PiecesOf(pieces.seat)[local]].zone == Zone::Home;
    if (const Object* view = ShownView(pieces, local); view && !finished) return view->Position();
    if (!pieces.home) return std::nullopt;
    // The four pieces stand at -0.33, -0.11, 0.11 and 0.33 from the finish.
    return *pieces.home + Axis::Right * ((static_cast<float>(local) - 1.5f) * HomeRowGap);
}

/// The balls of a piece light up one after another, and each piece a little after the one before.
float Blink(int local, int slot) {
    // One cycle takes 2π / 5.4, about 1.16 seconds. For the half of it in which the sine is not
    // positive, the ball stays at a faint 0.08.
    const auto wave = static_cast<float>(std::sin(1.3 * slot + 0.7 * local + 5.4 * Clock::RealNow()));
    return wave <= 0 ? 0.08f : Lerp(0.15f, 1, SmoothStep(wave));
}

// The camera's right, kept level, so that the balls of a piece lie side by side on the screen.
// Without a camera, or with one looking straight down, the product is zero and could not be
// normalized, so the world's right stands in.
Vec3 RowDirection() {
    const Camera* camera = Camera::Main();
    const Vec3 right = camera ? glm::cross(Axis::Up, camera->Owner().Forward()) : Vec3{0};
    return SqrLength(right) < 0.0001f ? Axis::Right : Normalized(right);
}

Object& BuildBadge(Object& parent, int number) {
    // Created by the first badge and shared by all later ones.
    static const MaterialPtr numberPaint = Material::Unlit({1, 0.68f, 0.18f});
    const std::string text = std::to_string(number);

    Object& badge = parent.AddChild("飞机编号_" + text).SetLocalScale(1.85f);
    MeshRenderer& disc = AddMesh("底", &badge, Primitives::Sphere(), numberPaint);
    disc.NoShadows();
    disc.Owner().SetLocalScale({0.26f, 0.26f, 0.05f});

    Canvas& canvas = Canvas::AddInWorld(badge.AddChild("字"), {120, 120});
    // FaceCamera points the badge's forward axis away from the viewer, so a negative z brings the
    // number in front of the disc.
    canvas.Owner().SetLocalPosition({0, 0, -0.04f}).SetLocalScale(0.0024f);
    Kit::PlainText(
        canvas, text, Place::Fill(),
        {.size = 80, .bold = true, .color = Color32{36, 23, 15, 255}.ToColor(), .overflow = true, .name = "数"});
    return badge;
}

void FaceCamera(Object& mark) {
    const Camera* camera = Camera::Main();
    const Vec3 away = camera ? mark.Position() - camera->Owner().Position() : Vec3{0};
    // A mark at the camera's own position has no direction to face, and keeps its rotation.
    if (SqrLength(away) >= 0.0001f) mark.SetRotation(LookRotation(away));
}

}  // namespace

void LudoSkillMarks::Ball::Build(int local, int slot) {
    // Each ball has its own material, because Shine writes tint and brightness into it.
    paint = Material::Lit(Color::White, 0.82f, 0.02f);
    // So low over its spot a ball lies inside the piece, and has to show through it.
    paint->blend = Blend::Alpha;
    paint->depthTest = false;

    MeshRenderer& sphere =
        AddMesh(fmt::format("技能灯_{}_{}", local + 1, slot + 1), nullptr, Primitives::Sphere(), paint);
    sphere.NoShadows();
    object = sphere.Owner().SetLocalScale(Diameter);
    lamp = object->AddChild("光").Add<Light>(LightSettings{.intensity = 0, .range = 0.38f});
}

// At brightness 1 the paint has the full tint, the emission 3.4 times the tint and the lamp an
// intensity of 0.42. Even at 0 a little of each remains.
void LudoSkillMarks::Ball::Shine(Vec3 position, Color tint, float brightness) {
    object->SetPosition(position);
    paint->color = tint.Shaded(0.28f + 0.72f * brightness);
    paint->emission = tint.Shaded(0.15f + 3.25f * brightness);
    lamp->color = tint;
    lamp->intensity = 0.02f + 0.4f * brightness;
}

void LudoSkillMarks::Layout(const MarkedPieces& pieces, std::span<const SkillCard> pack) {
    const Vec3 row = RowDirection();
    for (int local = 0; local < PiecesPerSeat; ++local) {
        const std::optional<Vec3> spot = Spot(pieces, local);
        std::array<Color, Skill::MaxPerPiece> tints;
        int count = 0;
        for (const SkillCard& card : pack) {
            // `spot` is tested first: it is empty for an invalid seat, for which PiecesOf must not
            // be asked. Cards beyond MaxPerPiece get no ball.
            const bool bound = spot && card.plane == PiecesOf(pieces.seat)[local] && !card.name.empty();
            if (bound && count < Skill::MaxPerPiece) tints[count++] = LudoSkillIcon::Tint(card.name);
        }

        for (int slot = 0; slot < Skill::MaxPerPiece; ++slot) {
            Ball& ball = balls[local][slot];
            if (slot < count) {
                if (!ball.object) ball.Build(local, slot);
                // Centres the row on the piece: three balls get -1, 0 and 1, two get -0.5 and 0.5.
                const float fromMiddle = static_cast<float>(2 * slot + 1 - count) / 2;
                ball.Shine(*spot + row * (Gap * fromMiddle) + Axis::Up * Lift, tints[slot], Blink(local, slot));
            }
            // Also puts out balls that were built for cards since gone.
            if (ball.object) ball.object->SetActive(slot < count);
        }
    }
}

void LudoSkillMarks::ShowNumbers(bool on, const MarkedPieces& pieces) {
    // Kept in a member because LateUpdate needs the same height.
    numberLift = pieces.planes ? PlaneNumberLift : TallNumberLift;
    for (int local = 0; local < PiecesPerSeat; ++local) {
        Badge& badge = badges[local];
        if (!badge.object) badge.object = BuildBadge(Owner(), local + 1);
        const std::optional<Vec3> spot = on ? Spot(pieces, local) : std::nullopt;
        badge.object->SetActive(spot.has_value());
        // With no shown piece to follow, the badge stays at the place it gets below, and
        // LateUpdate only turns it.
        badge.follows = spot ? ShownView(pieces, local) : nullptr;
        if (spot) FaceCamera(badge.object->SetPosition(*spot + Axis::Up * numberLift));
    }
}

void LudoSkillMarks::LateUpdate() {
    for (const Badge& badge : badges) {
        if (!badge.object || !badge.object->ActiveSelf()) continue;
        if (badge.follows) badge.object->SetPosition(badge.follows->Position() + Axis::Up * numberLift);
        FaceCamera(*badge.object);
    }
}

}  // namespace ludo
