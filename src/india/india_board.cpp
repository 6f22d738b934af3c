/*
 * Turns board squares into positions and builds the board from them: a model as the frame if it
 * loads, a plain frame if not, then the track, the lanes and the docks. Place uses the same
 * position helpers as Build, so changing one moves tiles and pieces together. Colours and finishes
 * go through Mat, which caches materials and shares them between parts.
 */
#include "india/india_board.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/render/model.h"
#include "engine/render/primitives.h"
#include "india/india_meshes.h"

namespace ludo::IndiaBoard {
namespace {

constexpr float TileGap = 0.03f;
constexpr float TileRadius = 0.074f;
constexpr float TileH = 0.22f;
// Tiles start at this height and end at 0.46 + 0.22 = 0.68, just below the 0.689 at which Place
// puts a piece on a plain tile.
constexpr float FloorY = 0.46f;

// Squares of the grid are (column, row), counted from the far left.
// clang-format off
constexpr std::array<Vec2, TrackLength> Cells{{
    {1, 6},  {2, 6},  {3, 6},  {4, 6},  {5, 6}, {6, 5}, {6, 4},  {6, 3},  {6, 2},  {6, 1},  {6, 0},  {7, 0},  {8, 0},
    {8, 1},  {8, 2},  {8, 3},  {8, 4},  {8, 5}, {9, 6}, {10, 6}, {11, 6}, {12, 6}, {13, 6}, {14, 6}, {14, 7}, {14, 8},
    {13, 8}, {12, 8}, {11, 8}, {10, 8}, {9, 8}, {8, 9}, {8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {7, 14}, {6, 14},
    {6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9}, {5, 8}, {4, 8},  {3, 8},  {2, 8},  {1, 8},  {0, 8},  {0, 7},  {0, 6},
}};
// clang-format on

/// From the centre along each seat's lane.
constexpr std::array<Vec3, SeatCount> Arms{Axis::Right, Axis::Left, Axis::Back, Axis::Forward};
/// The docks of the far right hangar, in units of `YardScale`.
constexpr std::array<Vec3, PiecesPerSeat> YardSpots{
    {{3.93f, 0, 3.27f}, {6.28f, 0, 3.27f}, {3.93f, 0, 5.58f}, {6.11f, 0, 5.46f}}};
// Shrinks the spots above: 3.93 becomes about 2.42 from the centre.
constexpr float YardScale = 0.6157895f;
constexpr float CentreHalf = 1.13f;

// Indexed by seat, like Arms; the two must keep the same order.
constexpr std::array SeatColor{Rgb(255, 179, 20), Rgb(28, 91, 224), Rgb(226, 28, 48), Rgb(5, 172, 86)};
constexpr Color Cream = Rgb(255, 231, 186);
constexpr Color SafeGray = Rgb(142, 86, 65);
constexpr Color BoardInk = Rgb(35, 20, 42);
constexpr Color Gold = Rgb(255, 182, 58);

// Looked up by the names of the model's material slots. The last entry has no name and serves
// every slot that matches none, so it must stay last.
constexpr std::array<Finish, 10> FrameFinishes{{
    {"Yellow", SeatColor[Seat::Yellow], 0.36f, 0.08f},
    {"Blue", SeatColor[Seat::Blue], 0.36f, 0.08f},
    {"Red", SeatColor[Seat::Red], 0.36f, 0.08f},
    {"Green", SeatColor[Seat::Green], 0.36f, 0.08f},
    {"Gold", Gold, 0.68f, 0.45f},
    {"Sun", Rgb(255, 224, 131), 0.68f, 0.3f},
    {"Moon", Rgb(255, 248, 163), 0.5f, 0.1f},
    {"Ruby", Rgb(220, 12, 49), 0.85f, 0.19f},
    {"Bronze", Rgb(144, 68, 18), 0.6f, 0.4f},
    {{}, Rgb(24, 35, 82), 0.54f, 0.12f},
}};

// Replaces the height and keeps x and z.
Vec3 At(Vec3 ground, float y) {
    return {ground.x, y, ground.z};
}

Vec3 TrackSpot(int cell) {
    // Square (7, 7) is the board's centre, and rows count down as z goes up. Cell 0 at (1, 6)
    // lands at (-6, 0, 1) times Pitch.
    return Vec3{Cells[cell].x - 7, 0, 7 - Cells[cell].y} * Pitch;
}

Vec3 LaneCell(int seat, int cell) {
    // Counts inwards: cell 0 lies 6 Pitch from the centre, cell 1 lies 5.
    return Arms[seat] * (Pitch * static_cast<float>(6 - cell));
}

Vec3 HomeCell(int seat) {
    return Arms[seat] * (Pitch * 0.75f);
}

Vec3 Yard(int seat, int index) {
    // The spots have positive x and z, and the signs of the seat's start square mirror them into
    // its own corner. A start at (-6, 0, 1) flips x and keeps z. The start must lie off both
    // middle lines, because a sign of 0 would put all four docks on one axis.
    return YardSpots[index] * glm::sign(TrackSpot(IndiaRules::Start[seat])) * YardScale;
}

/// Stars and gate arrows stand proud of their tiles.
float TrackHeight(int cell) {
    if (IndiaRules::Safe(cell)) return 0.734f;
    // Matches cells 11, 24, 37 and 50, the middle square of each board edge.
    return cell % 13 == 11 ? 0.764f : 0.689f;
}

Color TrackColor(int cell) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Tested before Safe, so a start square shows its seat's colour even if it is also a safe
        // one.
        if (IndiaRules::Start[seat] == cell) return SeatColor[seat];
    }
    return IndiaRules::Safe(cell) ? SafeGray : Cream;
}

MaterialPtr Glaze(Color color, float half = 0) {
    return Mat(color, 0.51f, 0.06f, half);
}

/// The glowing trim and windows.
const MaterialPtr& Skirt() {
    static const MaterialPtr skirt = [] {
        // Cloned because Mat hands out shared materials; setting the glow on the cached one would
        // light up everything else with that finish.
        MaterialPtr glow = Glaze(Gold.Lightened(0.375f))->Clone();
        glow->name = "棋盘底边";
        glow->emission = {2.1f, 0.59f, 0.045f};
        return glow;
    }();
    return skirt;
}

MeshRenderer& MeshGo(Object& root, std::string name, Vec3 position, MeshPtr mesh, MaterialPtr material) {
    MeshRenderer& part = AddMesh(std::move(name), &root, std::move(mesh), std::move(material));
    part.Owner().SetLocalPosition(position);
    return part;
}

MeshRenderer& Block(Object& root, std::string name, Vec3 spot, Color color) {
    // Less than a full square, which leaves a gap of 0.03 between neighbours.
    constexpr float Side = Pitch - TileGap;
    return MeshGo(root, std::move(name), At(spot, FloorY), IndiaMeshes::RoundedBox(Side, Side, TileH, TileRadius),
                  Glaze(color, Side / 2));
}

// Each piece has a dock of its own, a cup with a ring above it. The cup's radius of 0.536 falls
// between the ring's 0.594 and 0.513, so the ring covers its edge. Both parts are kept in the
// board by piece number.
void Dock(Parts& board, int piece) {
    const Vec3 spot = Yard(SeatOf(piece), LocalIndex(piece));
    board.dockRings[piece] = MeshGo(*board.root, "圆位圈", At(spot, 0.655f), IndiaMeshes::Ring(0.594f, 0.513f, 0.061f),
                                    Mat(Gold, 0.68f, 0.38f));
    board.dockCups[piece] = MeshGo(*board.root, "圆位底", At(spot, 0.557f), IndiaMeshes::Disc(0.536f, 0.02f),
                                   Mat(SeatColor[SeatOf(piece)].Shaded(0.62f), 0.29f, 0, 0, true));
}

void AddPalace(Object& root, const Model& model) {
    Object& palace = model.Instantiate(&root);
    palace.SetName("金莲宫殿");
    for (MeshRenderer* part : palace.AllInChildren<MeshRenderer>()) {
        for (MaterialPtr& slot : part->materials) {
            // An empty slot counts as an unnamed one and so receives the last of FrameFinishes.
            const std::string name = slot ? slot->name : "";
            slot = name == "Honey" ? Skirt() : Mat(FrameFinishes, name);
        }
    }
}

void AddPlainFrame(Object& root) {
    MeshGo(root, "底板", {}, IndiaMeshes::RoundedBox(13, 13, 0.45f, 0.43f), Mat(BoardInk, 0.5f, 0.18f, 6.5f));
    for (int cell = 0; cell < TrackLength; ++cell) {
        if (!IndiaRules::Safe(cell)) continue;
        // Sits exactly on top of the tile that Build adds at this cell afterwards.
        MeshGo(root, "星", At(TrackSpot(cell), FloorY + TileH), IndiaMeshes::StarMesh(),
               Mat(Rgb(255, 210, 65), 0.65f, 0.23f));
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        const Vec2 along = Vec2{Arms[seat].x, Arms[seat].z} * CentreHalf;
        // Swapping the two parts gives a perpendicular, because every arm lies along an axis. For
        // the arm to the right the corners are (1.13, 1.13) and (1.13, -1.13).
        const Vec2 across{along.y, along.x};
        MeshGo(root, fmt::format("印度_终点_{}", seat), At({}, FloorY),
               IndiaMeshes::Prism(along + across, along - across, TileH), Glaze(SeatColor[seat]));
        // The arrow is turned to face the centre, against the direction of the arm.
        MeshGo(root, fmt::format("入口_{}", seat), At(TrackSpot(IndiaRules::Gate(seat)), 0.684f),
               IndiaMeshes::Chevron(), Mat(SeatColor[seat], 0.16f, 0))
            .Owner()
            .SetLocalRotation(LookRotation(-Arms[seat]));
    }
}

}  // namespace

Parts Build(Object* parent, std::string_view frameModel) {
    // Only one board stands at a time. The old one is found by its name, so the root created below
    // must keep that name, and the search has to come before it.
    if (Object* earlier = Scene::Find("印度棋盘")) earlier->Destroy();
    Object& root = Object::Create("印度棋盘", parent);
    if (const ModelPtr palace = Model::Load(frameModel)) {
        AddPalace(root, *palace);
    } else {
        AddPlainFrame(root);
    }

    Parts board{.root = root};
    for (int cell = 0; cell < TrackLength; ++cell) {
        // Tiles, lanes and docks are built over either frame, and their renderers are kept by
        // cell, seat or piece.
        board.trackTiles[cell] = Block(root, fmt::format("印度_航线_{}", cell), TrackSpot(cell), TrackColor(cell));
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int cell = 0; cell < IndiaRules::LaneLength; ++cell) {
            board.laneTiles[seat][cell] =
                Block(root, fmt::format("印度_彩道_{}_{}", seat, cell), LaneCell(seat, cell), SeatColor[seat]);
        }
    }
    for (int piece = 0; piece < PieceCount; ++piece) Dock(board, piece);
    return board;
}

Vec3 Place(IndiaZone zone, int seat, int cell, int index) {
    // Accepts a piece's number on the whole board as well as its number within the seat.
    index = LocalIndex(index);
    switch (zone) {
        // The four pieces of a seat stand side by side along x, at -0.24, -0.08, 0.08 and 0.24
        // from the home cell.
        case IndiaZone::Home: return At(HomeCell(seat), 0.769f) + Axis::Right * ((index - 1.5f) * 0.16f);
        case IndiaZone::Lane: return At(LaneCell(seat, cell), 0.689f);
        case IndiaZone::Track: return At(TrackSpot(cell), TrackHeight(cell));
        // The hangar leaves the switch for the return below; it goes by seat and index and ignores
        // the cell.
        case IndiaZone::Hangar: break;
    }
    return At(Yard(seat, index), 0.582f);
}

Vec3 CellCenter(IndiaZone zone, int seat, int cell) {
    const Vec3 first = Place(zone, seat, cell, 0);
    // At home, piece 0 stands off the middle, so the first and last places are averaged and their
    // offsets of -0.24 and 0.24 cancel out. In a hangar the answer is the first dock.
    return zone == IndiaZone::Home ? (first + Place(zone, seat, cell, PiecesPerSeat - 1)) / 2.f : first;
}

Object& PieceShade(Object& parent) {
    static const MaterialPtr pieceShade = Material::FromShader("India/Shade");
    // Without the shader the object gets no mesh, but it is still made and returned, so the caller
    // has an object either way.
    MeshRenderer& shade = AddMesh("接触阴影", &parent, pieceShade ? Primitives::Quad() : nullptr, pieceShade);
    shade.NoShadows();
    // The quad is turned by 90 degrees to lie flat under the piece.
    return shade.Owner().SetLocalRotation(Euler(90, 0, 0)).SetLocalScale(1.2f);
}

MaterialPtr Mat(Color color, float smoothness, float metallic, float half, bool well) {
    static std::map<std::array<float, 7>, MaterialPtr> materials;
    // Looking up a new key inserts an empty entry, and the reference lets the code below fill it
    // in place. Equal arguments return the same material, so a caller that wants to alter one has
    // to clone it, as Skirt does.
    MaterialPtr& material = materials[{color.r, color.g, color.b, smoothness, metallic, half, well ? 1.f : 0.f}];
    if (material) return material;

    material = Material::Lit(color, smoothness, metallic);
    // If the shader does not load, the material keeps the one it got from Lit.
    if (ShaderPtr royal = Shader::Load("India/Royal")) material->shader = std::move(royal);
    material->values.Set("_Half", half);
    material->values.Set("_Well", well ? 1.f : 0.f);
    return material;
}

MaterialPtr Mat(std::span<const Finish> finishes, std::string_view slot) {
    // The search stops before the last entry, and an unsuccessful find returns that very position,
    // so the last finish is the default. The span must therefore hold at least one entry.
    const Finish& finish = *std::ranges::find(finishes.begin(), finishes.end() - 1, slot, &Finish::slot);
    return Mat(finish.color, finish.smoothness, finish.metallic);
}

}  // namespace ludo::IndiaBoard
