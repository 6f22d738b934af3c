/*
 * Rebuilds a board's looks in place. Apply measures the centre of the cells, switches off what the
 * board showed, and has a Dresser put meshes and materials on the named parts and on new objects
 * under one dressing child. Lattice points become world positions by way of that centre and the
 * board's transform. The materials are made once and shared, so Recolor can repaint them where
 * they are and then put them back on the parts. A flag, cleared at the start of Apply and set at
 * its end, tells whether the last run finished.
 */
#include "board/classic_board.h"

#include "board/board_meshes.h"
#include "board/board_parts.h"
#include "board/contact_shade.h"
#include "board/seat_colors.h"
#include "engine/core/collider.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "match/rules/ludo_rules.h"

namespace ludo::ClassicBoard {
namespace {

constexpr std::string_view MaterialPrefix = "棋盘";
/// A board may come with more cells than the track has: they count towards its centre and are then hidden.
constexpr int MostCells = 64;

/// Heights over the middle of the cells.
namespace Lift {
constexpr float Gold = -0.25f;
constexpr float Base = -0.17f;
constexpr float HomeArrow = 0.03f;
constexpr float SeaArrow = 0.0672f;
constexpr float Dot = 0.098f;
constexpr float Plane = 0.1f;
constexpr float Icon = 0.12f;
constexpr float HeadDisc = 0.13f;
constexpr float HeadIcon = 0.15f;
constexpr float FinishMarker = 0.21f;
}  // namespace Lift

/// From the board's centre.
constexpr float HomeArrowDistance = 0.314f;
constexpr float HeadDiscDistance = 0.24712f;
constexpr float CornerIconScale = 1.15f;

bool ready = false;

MaterialPtr Plastic(std::string_view suffix) {
    MaterialPtr material = Material::Lit();
    material->name = std::string{MaterialPrefix}.append(suffix);
    return material;
}

// Overwrites these properties outright, so it can be repeated. The glow is 12 percent of the
// colour: a channel of 0.96 emits 0.1152.
void Paint(Material& material, Color color, float metallic, float smoothness) {
    material.color = color;
    material.texture = nullptr;
    material.metallic = metallic;
    material.smoothness = smoothness;
    material.emission = color * 0.12f;
    material.reflections = 0;
}

struct Materials {
    // The white, base and gold materials and the shade are made by their initialisers before this
    // body runs; the seat plastics must be filled in before Repaint uses them.
    Materials() {
        std::ranges::transform(SeatLetters, plastics.begin(), Plastic);
        Repaint();
    }

    void Repaint() const {
        for (int seat = 0; seat < SeatCount; ++seat) Paint(*plastics[seat], SeatColors[seat], 0.02f, 0.42f);
        Paint(*white, {0.96f, 0.96f, 0.94f}, 0, 0.38f);
        Paint(*base, {0.13f, 0.14f, 0.16f}, 0.08f, 0.36f);
        // Must follow Paint, which clears the texture.
        base->texture = contactShade;
        Paint(*gold, {0.95f, 0.78f, 0.32f}, 0.9f, 0.72f);
    }

    std::array<MaterialPtr, SeatCount> plastics;
    MaterialPtr white = Plastic("白");
    MaterialPtr base = Plastic("底");
    MaterialPtr gold = Plastic("金");
    TexturePtr contactShade = PaintContactShade();
};

const Materials& BoardMaterials() {
    static const Materials materials;
    return materials;
}

/// Disables each `T` at or below `root` that is not part of a plane.
template <class T>
void SwitchOff(Object& root) {
    for (T* each : root.AllInChildren<T>()) {
        if (!BoardParts::UnderPlane(each->Owner())) each->SetEnabled(false);
    }
}

/// So that the sea lights no longer find the arrows that the board came with.
void RetireOldSea(Object& board) {
    board.Walk([](Object& part) {
        const std::string& name = part.Name();
        // A character put in front breaks the prefix match: 海箭头_3 becomes 旧海箭头_3, and a later call
        // passes it over.
        if (name.starts_with(BoardParts::LanePrefix) || name.starts_with(BoardParts::SeaArrowPrefix)) {
            part.SetName("旧" + name);
        }
    });
}

/// The mean of the cells as they lie, at the height of the first.
Vec3 Middle(Object& board, Object& firstCell) {
    Vec3 sum{0};
    float count = 0;
    for (int cell = 0; cell < MostCells; ++cell) {
        if (Object* part = BoardParts::Find(board, BoardParts::TrackCell(cell))) {
            sum += BoardParts::Center(*part);
            ++count;
        }
    }
    // Apply comes here only once cell 0 is found, so count is at least 1.
    return {sum.x / count, BoardParts::Center(firstCell).y, sum.z / count};
}

/// Shows `mesh` on `part`, if there is one, at its true size and in place of whatever the part showed.
void Dress(Object* part, Vec3 position, Quat rotation, const MeshPtr& mesh, const MaterialPtr& material) {
    if (!part) return;
    part->SetActive(true);
    // With a local scale of 1 the world scale is that of the parents alone, and its inverse
    // cancels it: under a parent scaled by 2 the part gets 0.5. An axis of 1e-4 or less, where the
    // inverse would explode, keeps 1.
    part->SetPosition(position).SetRotation(rotation).SetLocalScale(1);
    Vec3 scale = part->WorldScale();
    for (int axis = 0; axis < 3; ++axis) scale[axis] = scale[axis] > 1e-4f ? 1 / scale[axis] : 1;
    part->SetLocalScale(scale);

    // Has to come before the part's own renderer is enabled below, since it turns that one off as
    // well.
    SwitchOff<Renderer>(*part);
    auto& renderer = part->GetOrAdd<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetMaterial(material);
    renderer.SetEnabled(true);
    renderer.castShadows = false;
    renderer.receiveShadows = true;
}

/// One dressing of one board.
class Dresser {
public:
    Dresser(Object& dressed, Vec3 middle)
        : board(dressed), root(board.AddChild(std::string{BoardParts::Dressing})), mid(middle) {}

    void LayTrack() {
        for (int cell = 0; cell < MostCells; ++cell) {
            Object* part = Part(BoardParts::TrackCell(cell));
            if (!part) continue;
            if (cell >= TrackLength) {
                part->SetActive(false);
                continue;
            }
            // The dot hangs on the board rather than under the dressing, so the next Apply finds
            // it by name and uses it again.
            LayTile(*part, EnsureNamed(BoardParts::TrackDot(cell)), Lattice::Foot()[cell], meshes.cells[cell],
                    materials.plastics[LudoRules::CellColor(cell)]);
        }
    }

    void LaySeat(int seat) {
        LayRunway(seat);
        LayHome(seat);
        LayHangar(seat);
        LayShortcut(seat);
        Object& takeOff = root.AddChild(BoardParts::TakeOff(seat));
        LayTile(takeOff, root.AddChild("机角圆"), Lattice::Partners()[seat], meshes.partners[seat],
                materials.plastics[seat]);
    }

    void LayBase() {
        Dress(&root.AddChild("棋盘底板"), World({0, 0}, Lift::Base), square, meshes.slab, materials.base);
        Dress(&root.AddChild("金边"), World({0, 0}, Lift::Gold), square, meshes.gold, materials.gold);
    }

private:
    // Tells by the outline what to lay: a rectangle gets the plain white disc; another shape gets
    // a smaller disc and, over it, a plane icon in the tile's own plastic that points at the nose.
    void LayTile(Object& tile, Object& dot, const Lattice::Polygon& outline, const MeshPtr& mesh,
                 const MaterialPtr& plastic) {
        const Vec2 center = Lattice::Centroid(outline);
        const bool rect = Lattice::IsRect(outline);
        Dress(&tile, World(center), square, mesh, plastic);
        Dress(&dot, World(center, Lift::Dot), square, rect ? meshes.disc : meshes.smallDisc, materials.white);
        if (!rect) PlaceIcon(World(center, Lift::Icon), Facing(Lattice::Nose(outline)), plastic, CornerIconScale);
    }

    void LayRunway(int seat) {
        for (int index = 0; index < Lattice::RunwaySquares; ++index) {
            Object* part = Part(BoardParts::RunwayCell(seat, index));
            const Vec2 center = Lattice::RunwayLattice(seat, index);
            Dress(part, World(center), square, meshes.runway, materials.plastics[seat]);
            // The home arrow lies over the last square.
            if (part && index + 1 < Lattice::RunwaySquares) {
                Dress(&root.AddChild("圆点"), World(center, Lift::Dot), square, meshes.disc, materials.white);
            }
        }
    }

    void LayHome(int seat) {
        const MaterialPtr& plastic = materials.plastics[seat];
        const Quat look = Facing(Lattice::Inward(seat));
        // Turned by look, a step of -distance along z leads from the centre back against the look
        // direction, so the arrow at 0.314 lies further out than the disc at 0.24712.
        const auto shortOfCenter = [&](float distance, float lift) { return mid + look * Vec3{0, lift, -distance}; };
        Dress(Part(BoardParts::HomeArrow(seat)), shortOfCenter(HomeArrowDistance, Lift::HomeArrow), look, meshes.arrow,
              plastic);
        Dress(&root.AddChild("中心圆"), shortOfCenter(HeadDiscDistance, Lift::HeadDisc), square, meshes.headDisc,
              materials.white);
        PlaceIcon(shortOfCenter(HeadDiscDistance, Lift::HeadIcon), look, plastic, 1);
        if (Object* marker = Part(BoardParts::FinishMarker(seat))) {
            // Moved but not dressed: the marker keeps its own looks and rotation.
            marker->SetPosition(shortOfCenter(HeadDiscDistance, Lift::FinishMarker));
        }
    }

    void LayHangar(int seat) {
        Dress(Part(BoardParts::HangarPad(seat)), World(Lattice::PadLattice(seat)), square, meshes.pad,
              materials.plastics[seat]);
        // The pieces go back to their parking spots, wherever they stood, with their looks and
        // rotation untouched.
        for (const int plane : PiecesOf(seat)) {
            if (Object* piece = Part(BoardParts::Piece(plane))) {
                piece->SetPosition(World(Lattice::ParkingSpot(plane), Lift::Plane));
            }
        }
    }

    void LayShortcut(int seat) {
        const auto [direction, dots] = Lattice::SeaShortcut(seat);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            // With 4 dots, numbers 0 to 2 are arrows and 3 is the head. RetireOldSea has to run
            // before this, or it would rename these lamps too.
            Dress(&root.AddChild(BoardParts::Lane(seat) + std::to_string(i)), World(dots[i], Lift::SeaArrow),
                  Facing(direction), i + 1 == dots.size() ? meshes.seaHead : meshes.seaArrow, materials.plastics[seat]);
        }
    }

    void PlaceIcon(Vec3 position, Quat rotation, const MaterialPtr& material, float scale) {
        Object& icon = root.AddChild("飞机标");
        Dress(&icon, position, rotation, meshes.icon, material);
        // Comes after Dress, which sets the scale itself. Multiplying keeps the parents' scale
        // cancelled: 0.5 under a parent of 2 becomes 0.575 across for a scale of 1.15, with the
        // thickness left alone.
        icon.SetLocalScale(icon.LocalScale() * Vec3{scale, 1, scale});
    }

    Object* Part(std::string_view name) const { return BoardParts::Find(board, name); }

    /// The part of that name as a direct child of the board, made when there is none.
    Object& EnsureNamed(std::string name) {
        Object* part = Part(name);
        if (!part) return board.AddChild(std::move(name));
        // Taken out from under its old parent, so that moving, scaling or hiding that parent no
        // longer touches it.
        part->SetParent(&board, Keep::WorldPose);
        return *part;
    }

    /// A step on the lattice as a level step in the world.
    Vec3 Across(Vec2 step) const {
        // The lattice's y runs along the board's z. A w of 0 leaves out the board's position,
        // since mid already supplies the origin.
        const Vec3 turned = board.LocalToWorld() * Vec4{step.x, 0, step.y, 0};
        return Vec3{turned.x, 0, turned.z} * Lattice::Pitch;
    }
    Vec3 World(Vec2 point, float lift = 0) const { return mid + Across(point) + Axis::Up * lift; }
    Quat Facing(Vec2 direction) const { return LookRotation(Across(direction)); }

    const BoardMeshes::Set& meshes = BoardMeshes::EnsureMeshes();
    const Materials& materials = BoardMaterials();
    // Stands before root and square, which read it: members are initialised in the order of their
    // declaration.
    Object& board;
    Object& root;
    const Vec3 mid;
    /// The rotation of whatever lies square on the board.
    const Quat square = board.Rotation();
};

// Also clears the overrides and enables the renderer, so it has an effect even when the part
// already holds this material.
void Force(const Object* part, MaterialPtr material) {
    Renderer* renderer = part ? part->Get<Renderer>() : nullptr;
    if (!renderer) return;
    renderer->SetMaterial(std::move(material));
    renderer->overrides = {};
    renderer->SetEnabled(true);
}

}  // namespace

// The centre is taken before anything moves, and the old renderers are switched off before the
// Dresser enables its own; the other way round, the new looks would vanish too.
void Apply(Object& board) {
    ready = false;
    Object* firstCell = BoardParts::Find(board, BoardParts::TrackCell(0));
    if (!firstCell) return;
    const Vec3 mid = Middle(board, *firstCell);

    if (Object* earlier = Scene::Find(BoardParts::Dressing)) earlier->Destroy();
    SwitchOff<Renderer>(board);
    SwitchOff<Collider>(board);
    RetireOldSea(board);

    Dresser dresser{board, mid};
    dresser.LayTrack();
    for (int seat = 0; seat < SeatCount; ++seat) dresser.LaySeat(seat);
    dresser.LayBase();
    ready = true;
}

bool Ready() {
    return ready;
}

void Recolor(Object& board) {
    const Materials& materials = BoardMaterials();
    // Renderers that still hold these materials change at once; the passes below win back parts
    // that were given another material or overrides, or were disabled.
    materials.Repaint();

    const auto force = [&](const std::string& name, int seat) {
        Force(BoardParts::Find(board, name), materials.plastics[seat]);
    };
    for (int cell = 0; cell < TrackLength; ++cell) force(BoardParts::TrackCell(cell), LudoRules::CellColor(cell));
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int index = 0; index < Lattice::RunwaySquares; ++index) force(BoardParts::RunwayCell(seat, index), seat);
        force(BoardParts::HomeArrow(seat), seat);
        force(BoardParts::HangarPad(seat), seat);
    }

    Object* dressing = board.Find(BoardParts::Dressing);
    if (!dressing) return;
    for (const Renderer* renderer : dressing->AllInChildren<Renderer>()) {
        const MaterialPtr material = renderer->SharedMaterial();
        // The renderer's present material is put back on it, so one that shows a material without
        // the prefix is left as it is.
        if (material && material->name.starts_with(MaterialPrefix)) Force(&renderer->Owner(), material);
    }
}

}  // namespace ludo::ClassicBoard
