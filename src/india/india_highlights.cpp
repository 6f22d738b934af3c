/*
 * Shows the state of the match as light on the board's own tiles and docks. Each frame the zones
 * of the pieces are copied for the hangar marks, then the docks and the tiles are lit anew from
 * the clock and the positions. Brightness is written as overrides on single renderers and worked
 * out from the material's own colour, so nothing builds up from frame to frame and no other user
 * of that material changes.
 */
#include "india/india_highlights.h"

#include <fmt/format.h>

#include "board/ludo_pads.h"

namespace ludo {
namespace {

constexpr float PulseSeconds = 0.72f;
constexpr SeatPalette PadColors{
    {{0.98f, 0.84f, 0.05f}, {0.1f, 0.32f, 0.95f}, {0.9f, 0.08f, 0.06f}, {0.02f, 0.74f, 0.12f}}};

/// The marks are made for the classic board's small pads.
void FitToDock(Object& pad) {
    pad.SetLocalScale(2.4f);
    Object* flag = pad.Find("胜利旗");
    if (!flag) return;

    // The flag hangs on the stand before the stand grows, so it ends up 2.4 * 2 = 4.8 times its
    // first size while its own local scale is left alone.
    Object& stand = pad.AddChild("旗座");
    flag->SetParent(&stand);
    stand.SetLocalScale(2);
    if (Object* cloth = flag->Find("旗面/旗布")) {
        const MaterialPtr gold = Material::Unlit({1, 0.82f, 0.15f});
        gold->doubleSided = true;
        cloth->SetLocalRotation({}).Get<Renderer>()->SetMaterial(gold);
    }
}

LudoPads& LayMarks(Object& parent) {
    std::array<Vec3, PieceCount> spots;
    for (int piece = 0; piece < PieceCount; ++piece) {
        spots[piece] = IndiaBoard::Place(IndiaZone::Hangar, SeatOf(piece), 0, piece);
    }
    // One height serves all pads, so the hangar places are expected to be level with the first.
    LudoPads& marks = LudoPads::Place(spots, spots[0].y, PadColors, false);
    marks.CalmEmpty = true;
    marks.Owner().SetParent(&parent, Keep::WorldPose);
    // Every "底座_" pad from 0 to PieceCount - 1 must exist, as the result of `Find` is used
    // unchecked.
    for (int piece = 0; piece < PieceCount; ++piece) FitToDock(*marks.Owner().Find(fmt::format("底座_{}", piece)));
    return marks;
}

void LightDock(Renderer& part, float level) {
    const Color color = part.materials.front()->color.Lightened(0.375f * level);
    part.overrides.color = color;
    // For a piece that has left, the ring's level of 0.45 gives a glow of about 1.01 and the cup's
    // 0.16 gives 0.36. Level 0 brings back the plain look.
    part.overrides.emission = color.Shaded(2.25f * level);
}

void LightTile(Renderer& tile, float level) {
    tile.overrides.color = tile.materials.front()->color.Lightened(0.45f * level);
    tile.overrides.emission = Color::White.Shaded(0.4f * level);
}

}  // namespace

IndiaHighlights::IndiaHighlights(Object& parent, IndiaBoard::Parts boardParts) : board(std::move(boardParts)) {
    LayMarks(parent).Sync(padState);
}

void IndiaHighlights::Show(const IndiaPieces& pieces, PieceSet choices) {
    const IndiaPosition& position = pieces.Standing();
    // The cast carries the number across, so both enums must give the same value to the same zone.
    for (int piece = 0; piece < PieceCount; ++piece) padState[piece].zone = static_cast<Zone>(position[piece].zone);
    PulseDocks(position, choices);
    PulseTiles(pieces);
}

void IndiaHighlights::PulseDocks(const IndiaPosition& position, PieceSet choices) const {
    // Bright for the first half of each 0.72 seconds, then dim but not dark, so that a piece on
    // offer stays marked throughout.
    const float pulse = Repeat(Clock::Now(), PulseSeconds) < 0.36f ? 1 : 0.12f;
    for (int piece = 0; piece < PieceCount; ++piece) {
        const bool left = position[piece].zone != IndiaZone::Hangar;
        const float waiting = choices[piece] ? pulse : 0;
        LightDock(*board.dockRings[piece], left ? 0.45f : waiting);
        LightDock(*board.dockCups[piece], left ? 0.16f : waiting);
    }
}

void IndiaHighlights::PulseTiles(const IndiaPieces& pieces) const {
    // All tiles are darkened first, because nothing remembers which of them a piece has just left.
    for (const auto& tile : board.trackTiles) LightTile(*tile, 0);
    for (const auto& lane : board.laneTiles) {
        for (const auto& tile : lane) LightTile(*tile, 0);
    }

    const float flash = Repeat(Clock::Now(), PulseSeconds) < 0.3f ? 1 : 0.08f;
    for (int piece = 0; piece < PieceCount; ++piece) {
        const IndiaPiece& at = pieces.Standing()[piece];
        // A piece in mid-hop lights no tile, as it is not resting on the cell that its position
        // names.
        if (pieces.Hopping() == piece) continue;
        if (at.zone == IndiaZone::Track) LightTile(*board.trackTiles[at.cell], flash);
        if (at.zone == IndiaZone::Lane) LightTile(*board.laneTiles[SeatOf(piece)][at.cell], flash);
    }
}

}  // namespace ludo
