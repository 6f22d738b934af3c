/*
 * Builds a ring, a glowing disc, a lamp and a flag for each hangar spot, then restyles them every
 * frame from the plane states given to Sync. Place makes the pads; until Sync is called the states
 * are empty, and the pads stay dark with their flags down. LateUpdate pairs pad i with state i,
 * lets GlowAmount choose the brightness by zone, and has the pad apply it. The meshes and the glow
 * material are shared, so a pad's own tint goes through the overrides.
 */
#include "board/ludo_pads.h"

#include <fmt/format.h>

#include "engine/render/primitives.h"
#include "look/painting.h"

namespace ludo {
namespace {

constexpr int Segments = 32;
constexpr float CalmGlow = 0.42f;
constexpr float HomeGlow = 0.22f;
constexpr float FlagPopSeconds = 0.34f;

Vec3 Spoke(int segment) {
    const float angle = static_cast<float>(segment) * Tau / Segments;
    return {std::cos(angle), 0, std::sin(angle)};
}

MeshPtr Annulus(float outer, float inner, float height) {
    // Its cross-section as (radius, y): up the outer wall, across the top and down the inner wall.
    const std::array<Vec2, 4> section{{{outer, 0}, {outer, height}, {inner, height}, {inner, 0}}};
    // Both indices wrap, which closes the ring and its cross-section: vertex(32, 4) is vertex 0
    // again. Corner 3 therefore joins corner 0 and makes the underside.
    const auto vertex = [](int segment, int corner) { return segment % Segments * 4 + corner % 4; };
    MeshData mesh;
    for (int k = 0; k < Segments; ++k) {
        for (int c = 0; c < 4; ++c) {
            mesh.AddVertex(Spoke(k) * section[c].x + Axis::Up * section[c].y);
            mesh.AddQuad(vertex(k, c), vertex(k, c + 1), vertex(k + 1, c + 1), vertex(k + 1, c));
        }
    }
    return Mesh::Create("停机圈", std::move(mesh));
}

MeshPtr SoftDisc(float radius) {
    MeshData mesh;
    const int hub = mesh.AddVertex({0, 0, 0});
    // Each vertex gets its uv right after it is added; the two lists must stay in step.
    mesh.uvs.emplace_back(0.5f);
    for (int k = 0; k < Segments; ++k) {
        const Vec3 spoke = Spoke(k);
        const int rim = mesh.AddVertex(spoke * radius);
        mesh.uvs.push_back(0.5f + 0.5f * Vec2{spoke.x, spoke.z});
        // The hub is vertex 0, so the rim of segment k is vertex k + 1. The remainder leads the
        // last segment back to vertex 1.
        mesh.AddTriangle(hub, 1 + (k + 1) % Segments, rim);
    }
    return Mesh::Create("停机光盘", std::move(mesh));
}

MeshPtr Pennant() {
    constexpr Vec3 Top{0, 0.055f, 0}, Tip{0, -0.012f, 0.17f}, Bottom{0, -0.055f, 0};
    MeshData mesh;
    // The same triangle twice with opposite winding, so that the cloth has a face on either side.
    mesh.positions = {Top, Tip, Bottom, Top, Bottom, Tip};
    mesh.triangles = {0, 1, 2, 3, 4, 5};
    return Mesh::Create("三角旗", std::move(mesh));
}

/// A bright centre with a halo round it.
TexturePtr SoftGlowTexture() {
    const auto paint = [](int x, int y) {
        // The middle of pixels 0 to 63 is 31.5, so r is 0 at the centre and 1 at the edges. The
        // corners lie beyond 1, outside the circle that SoftDisc maps.
        const float r = Length(Vec2{x, y} - 31.5f) / 31.5f;
        return Color::White.WithAlpha(std::exp(-1.6f * r * r) + 1.1f * std::exp(-Square(2.4f * (r - 0.55f))));
    };
    return Texture::Paint(64, 64, paint, {.mipmaps = false});
}

MaterialPtr GlowMat() {
    MaterialPtr material = Material::Transparent(SoftGlowTexture(), Color::Clear, Blend::Additive);
    material->doubleSided = false;
    material->queue = RenderQueue::Transparent + 100;
    return material;
}

/// What all pads share.
struct PadArt {
    MeshPtr ring = Annulus(0.2f, 0.105f, 0.022f);
    MeshPtr softDisc = SoftDisc(0.19f);
    MeshPtr pennant = Pennant();
    MaterialPtr glow = GlowMat();
    MaterialPtr pole = Material::Lit({0.96f, 0.94f, 0.88f}, 0.28f);
    MaterialPtr cloth = Material::Lit({1, 0.78f, 0.12f}, 0.32f);
};

const PadArt& Art() {
    // Made when the first pad is added, then kept for the pads of later boards too.
    static const PadArt art;
    return art;
}

MeshRenderer& AddPart(std::string name, Object& parent, MeshPtr mesh, MaterialPtr material, float height = 0) {
    MeshRenderer& part = AddMesh(std::move(name), &parent, std::move(mesh), std::move(material));
    part.NoShadows();
    part.Owner().SetLocalPosition(Axis::Up * height);
    return part;
}

float GlowAmount(Zone zone, int spot, bool calm) {
    if (zone == Zone::Hangar) return 0;
    if (zone == Zone::Home) return HomeGlow;
    if (calm) return CalmGlow;
    // A breath takes 2π / 2.6, about 2.4 s, and neighbouring spots are 0.7 radians apart, so they
    // do not swell together.
    return Lerp(0.35f, 1, static_cast<float>(0.5 + 0.5 * std::sin(0.7 * spot + 2.6 * Clock::Now())));
}

/// Overshoots, then settles at 1.
float PopScale(float progress) {
    constexpr float PeakAt = 0.72f, Peak = 1.14f;
    // The floor keeps the scale above zero at the very start. Progress runs on past 1 for as long
    // as the flag is up.
    return progress < PeakAt ? std::max(Peak * progress / PeakAt, 0.001f)
                             : Lerp(Peak, 1, InverseLerp(PeakAt, 1, progress));
}

}  // namespace

LudoPads& LudoPads::Place(std::span<const Vec3> hangar, float deck, const SeatPalette& colors, bool showBase) {
    auto& placed = Object::Create("停机标记").Add<LudoPads>();
    for (int spot = 0; spot < std::ssize(hangar); ++spot) {
        // Only x and z come from the hangar spot; the height is the deck's, less a little so that
        // the ring sinks into it.
        placed.AddPad({hangar[spot].x, deck - 0.004f, hangar[spot].z}, colors.at(SeatOf(spot)), showBase);
    }
    return placed;
}

void LudoPads::AddPad(Vec3 position, Color tint, bool showBase) {
    const PadArt& art = Art();
    const MaterialPtr matte = Material::Lit(Lerp(tint, {0.08f, 0.05f, 0.04f}, 0.72f), 0.16f);
    MeshRenderer& ring = AddPart(fmt::format("底座_{}", pads.size()), Owner(), art.ring, matte);
    // Only the ring's renderer is switched off. Its object must stay active, as the glow, the lamp
    // and the flag are its children.
    ring.SetEnabled(showBase);
    Object& base = ring.Owner().SetPosition(position);

    Pad& pad = pads.emplace_back();
    pad.tint = tint;
    pad.glow = AddPart("呼吸灯", base, art.softDisc, art.glow, 0.026f);
    pad.lamp = base.AddChild("灯")
                   .SetLocalPosition({0, 0.08f, 0})
                   .Add<Light>(LightSettings{.color = tint.Lightened(0.25f), .range = 0.16f});
    pad.SetGlow(0);

    Object& flag = base.AddChild("胜利旗");
    // Turns the flag's z axis, along which the pennant points, away from the world's origin. The
    // direction would be zero for a spot right at the origin.
    flag.SetLocalPosition({0, 0.02f, 0}).SetRotation(LookRotation({position.x, 0, position.z})).SetActive(false);
    AddPart("旗杆", flag, Primitives::Cylinder(), art.pole, 0.11f).Owner().SetLocalScale({0.014f, 0.11f, 0.014f});
    const MaterialPtr knob = Material::Lit(tint.Lightened(0.35f), 0.45f);
    AddPart("旗顶", flag, Primitives::Sphere(), knob, 0.225f).Owner().SetLocalScale(0.032f);
    pad.flag = flag;
    pad.flagHinge = flag.AddChild("旗面").SetLocalPosition({0, 0.168f, 0});
    AddPart("旗布", *pad.flagHinge, art.pennant, art.cloth);
}

void LudoPads::LateUpdate() {
    // The shorter list sets the limit; a pad without a state keeps the look it has.
    for (int spot = 0; spot < std::min(std::ssize(pads), std::ssize(planes)); ++spot) {
        const Zone zone = planes[spot].zone;
        pads[spot].SetGlow(GlowAmount(zone, spot, CalmEmpty));
        pads[spot].WaveFlag(spot, zone == Zone::Home);
    }
}

void LudoPads::Pad::SetGlow(float amount) {
    const float width = Lerp(0.42f, 0.58f, amount);
    glow->overrides.color = tint.Lightened(Lerp(0.2f, 0.72f, amount)).WithAlpha(Lerp(0.28f, 1, amount));
    // The hangar's 0 falls below both thresholds and switches off disc and lamp; the 0.22 of a
    // piece at home keeps both on.
    glow->SetEnabled(amount > 0.02f);
    glow->Owner().SetLocalScale({width, 1, width});
    lamp->intensity = 0.55f * amount;
    lamp->SetEnabled(amount > 0.08f);
}

void LudoPads::Pad::WaveFlag(int spot, bool home) {
    flag->SetActive(home);
    if (!home) {
        // Forgetting the time lets the flag pop up afresh when a piece comes home again.
        flagBorn.reset();
        return;
    }
    const double now = Clock::Now();
    if (!flagBorn) flagBorn = now;
    // The parts are modelled at half size. After 0.17 s the progress is 0.5, PopScale gives about
    // 0.79, and the scale is about 1.58.
    flag->SetLocalScale(2 * PopScale(static_cast<float>(now - *flagBorn) / FlagPopSeconds));
    const auto tilt = static_cast<float>(14 * std::sin(9 * now + spot));
    const auto turn = static_cast<float>(28 * std::sin(0.8 * spot + 5.2 * now));
    flagHinge->SetLocalRotation(Euler(tilt, turn, 0));
}

}  // namespace ludo
