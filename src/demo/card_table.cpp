/*
 * Builds the demo's scene in code: felt, light, camera and six cards. The cards share one
 * generated mesh, with a back, a face and a rim band in separate material slots, and weights and
 * bind poses for a chain of bones. LayCard creates a matching chain under each card, so bone
 * spacing and slot order in CardMesh and LayCard must change together.
 */
#include "demo/card_table.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/primitives.h"

namespace Morva::Poker {
namespace {

// Metres. A card's width is its local x, its length its local z, and its back is up.
constexpr Vec2 CardSize{0.0635f, 0.0889f};
constexpr float CornerRadius = 0.004f;
constexpr float RimWidth = 0.0007f;
constexpr float CardHeight = 0.0006f;
constexpr int Slices = 64;
constexpr Color Gold{1, 0.76f, 0.24f};

struct Deal {
    const char* face;
    Vec2 place;
    float turn;
};

// The order is kept in the settings' cards, so the middle card comes first. A turn of -90 lays a
// card's local x along world z, as the demo needs.
constexpr Deal FaceDown[] = {{"spade-a", {0, 0}, -90}, {"heart-k", {0.094f, 0}, -90}, {"diamond-9", {-0.094f, 0}, -90}};
constexpr Deal FaceUp[] = {
    {"club-7", {0.076f, -0.098f}, -4}, {"heart-10", {0, -0.101f}, 0}, {"spade-5", {-0.076f, -0.098f}, 4}};

/// The (x, z) of each slice's end on the +z side, closer together where the corners curve.
std::vector<Vec2> LongSide() {
    std::vector<Vec2> side;
    for (int i = 0; i <= Slices; ++i) {
        // Cosine spacing: the first step is about 0.04 mm and the middle ones about 1.6 mm.
        const float x = -std::cos(Pi * i / Slices) * CardSize.x / 2;
        // Zero along the straight part, growing to the radius at the ends, where z falls from
        // 0.04445 to 0.04045. The clamp also keeps the square root's argument from going negative.
        const float intoCorner = Clamp(std::abs(x) - (CardSize.x / 2 - CornerRadius), 0, CornerRadius);
        side.emplace_back(
            x, CardSize.y / 2 - CornerRadius + std::sqrt(CornerRadius * CornerRadius - intoCorner * intoCorner));
    }
    return side;
}

/// Joins the vertex pairs from `first` on into a strip; `up` is which way it faces.
void JoinPairs(MeshData& mesh, int first, bool up) {
    // Runs to the end of the mesh, so it must be called before other vertices are added.
    for (int i = first; i + 3 < static_cast<int>(mesh.positions.size()); i += 2) {
        up ? mesh.AddQuad(i, i + 1, i + 3, i + 2) : mesh.AddQuad(i, i + 2, i + 3, i + 1);
    }
}

void AddVertex(MeshData& mesh, Vec2 place, bool up, Vec2 uv) {
    mesh.AddVertex({place.x, 0, place.y});
    mesh.normals.push_back(up ? Axis::Up : Axis::Down);
    mesh.uvs.push_back(uv);
}

void AddSheet(MeshData& mesh, bool up) {
    const int first = mesh.positions.size();
    for (const Vec2& end : LongSide()) {
        for (const Vec2& place : {Vec2{end.x, -end.y}, end}) {
            // From below, left and right trade places, so u is mirrored to keep the face's picture
            // readable.
            AddVertex(mesh, place, up, place / CardSize * Vec2{up ? 1 : -1, 1} + 0.5f);
        }
    }
    JoinPairs(mesh, first, up);
}

/// A thin band round the edge; its u is the share of the way round.
void AddRim(MeshData& mesh) {
    std::vector<Vec2> outline = LongSide();
    // Negating the points gives the opposite side, walked back the other way, so both halves form
    // one loop.
    for (const Vec2& end : LongSide()) outline.push_back(-end);
    // The repeated first point closes the band, with its own u near 1 instead of 0.
    outline.push_back(outline.front());

    const int first = mesh.positions.size();
    // The plain rectangle's 2 * (w + h), with eight corner lengths replaced by one full circle:
    // about 0.298 m.
    const float perimeter = 2 * (CardSize.x + CardSize.y) + (Tau - 8) * CornerRadius;
    float travelled = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (i > 0) travelled += Length(outline[i] - outline[i - 1]);
        const Vec2 inner = CardSize / 2.f - CornerRadius;
        // Points away from the rectangle inset by the radius: square to the edge on straights,
        // radial in corners.
        const Vec2 outwards = Normalized(outline[i] - glm::clamp(outline[i], -inner, inner));
        AddVertex(mesh, outline[i], true, {travelled / perimeter, 0});
        AddVertex(mesh, outline[i] + outwards * RimWidth, true, {travelled / perimeter, 1});
    }
    JoinPairs(mesh, first, true);
}

/// Slots: back, face, rim. The bones lie along x, a Segment apart, from the card's -x edge.
MeshPtr CardMesh() {
    MeshData mesh;
    AddSheet(mesh, true);
    mesh.slotStarts.push_back(mesh.triangles.size());
    AddSheet(mesh, false);
    mesh.slotStarts.push_back(mesh.triangles.size());
    AddRim(mesh);
    for (const Vec3& vertex : mesh.positions) mesh.boneWeights.push_back(WeightsAt(vertex.x));
    for (int i = 0; i < ChainLength; ++i) {
        // The inverse of the bone's rest position: bone 1 lies at -0.01905, so its bind pose
        // shifts by 0.01905.
        mesh.bindPoses.push_back(Compose({CardSize.x / 2 - Segment * i, 0, 0}, {}, Vec3{1}));
    }
    return Mesh::Create("Card", std::move(mesh));
}

MaterialPtr Printed(const std::string& picture) {
    MaterialPtr material = Material::Lit(Color::White, 0.1f);
    material->texture = Texture::Load("Cards/" + picture);
    return material;
}

SkinnedMeshRenderer& LayCard(const Deal& deal, const MeshPtr& mesh, bool faceUp) {
    Object& object = Object::Create(deal.face);
    object.SetPosition({deal.place.x, CardHeight, deal.place.y}).SetRotation(Euler(0, deal.turn, faceUp ? 180 : 0));

    MaterialPtr rim = Material::Unlit(Gold.Shaded(0.8f));
    // Hand::Of finds the rim slot by this name.
    rim->name = "NeonRim";
    // The band is built facing up, and a card laid face up has it facing down.
    rim->doubleSided = true;
    auto& card = object.Add<SkinnedMeshRenderer>(mesh);
    card.materials = {Printed("back"), Printed(deal.face), rim};
    card.receiveShadows = false;

    Object* parent = &object;
    for (const char* name : Chain) {
        // Offsets are relative to the parent: Root goes to the card's edge, each later bone one
        // Segment further.
        parent = &parent->AddChild(name).SetLocalPosition({parent == &object ? -CardSize.x / 2 : Segment, 0, 0});
        card.bones.emplace_back(parent);
    }
    return card;
}

void BuildTable() {
    MaterialPtr felt = Material::FromShader("Cards/Felt");
    AddMesh("Table", nullptr, Primitives::Quad(), felt ? felt : Material::Lit({0.1f, 0.3f, 0.3f}))
        .Owner()
        .SetLocalRotation(Euler(90, 0, 0))
        .SetLocalScale(1.2f);

    Object::Create("Lamp")
        .SetRotation(Euler(42, 200, 0))
        .Add<Light>(
            LightSettings{.type = LightType::Directional, .intensity = 2.1f, .shadows = true, .shadowStrength = 0.8f});
    Environment::Current().ambient = {
        .sky{0.8f, 0.8f, 0.85f}, .equator{0.9f, 0.88f, 0.85f}, .ground{0.9f, 0.88f, 0.85f}};
    Object::Create("Glow").Add<Bloom>().intensity = 0.5f;
}

Camera& BuildCamera() {
    constexpr Vec3 Middle{0, 0, -0.056f};
    auto& camera =
        Object::Create("Main Camera").SetPosition(Middle + Vec3{0, 0.3f, 0.14f}).LookAt(Middle).Add<Camera>();
    // The demo starts from this half height and enlarges it if the table's width would not fit.
    camera.Settings() = {.orthographic = true, .orthographicSize = 0.1f, .nearClip = 0.01f, .farClip = 1};
    camera.isMain = true;
    return camera;
}

}  // namespace

PokerHandSettings BuildCardTable() {
    BuildTable();
    PokerHandSettings settings{.movingRim = Material::FromShader("Cards/MovingRim"), .view = BuildCamera()};
    const MeshPtr mesh = CardMesh();
    for (const Deal& deal : FaceDown) settings.cards.emplace_back(LayCard(deal, mesh, false));
    for (const Deal& deal : FaceUp) settings.openCards.emplace_back(LayCard(deal, mesh, true));
    return settings;
}

}  // namespace Morva::Poker
