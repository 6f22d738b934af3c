/*
 * Swaps the generated board for a modelled one, all or nothing. Mount places the model, checks and
 * renames its cell markers, and hides the old renderers last, so a model that does not fit can be
 * dropped with the board still showing.
 */
#include "board/warm_board.h"

#include "board/board_parts.h"
#include "board/classic_board.h"
#include "engine/core/log.h"

namespace ludo::WarmBoard {
namespace {

/// How far the model's origin lies below the deck.
constexpr float Sink = 0.108f;
constexpr float MarkerTolerance = 0.02f;
constexpr std::string_view ModelLanePrefix = "Lane_";

/// Gives the cell's marker the name of its dot. False when it is missing or out of place.
bool AdoptMarker(const Object& model, int cell, Vec3 cellCenter) {
    Object* marker = model.Find(fmt::format("Dot_{}", cell));
    // Height is projected out, so a marker may sit above or below its cell.
    if (!marker || Length(ProjectOnPlane(marker->Position() - cellCenter, Axis::Up)) > MarkerTolerance) return false;
    marker->SetName(BoardParts::TrackDot(cell));
    return true;
}

}  // namespace

ModelPtr Art() {
    return Model::Load("DuviduZazud/ClassicWarm/WarmBoard");
}

Object& Mount(Object& board, const BoardGeometry& geo, float deck, const ModelPtr& art) {
    if (!art || !ClassicBoard::Ready()) return board;

    Object& model = art->Instantiate(&board);
    model.SetName("ClassicWarm");
    const Vec3 center = (geo.track[0] + geo.track[TrackLength / 2]) / 2.f;
    model.SetPosition({center.x, deck - Sink, center.z}).SetRotation(board.Rotation() * AngleAxis(180, Axis::Up));

    for (int cell = 0; cell < TrackLength; ++cell) {
        // Markers are renamed while the check is still running; if a later one fails, the renamed
        // ones go with the destroyed model.
        if (AdoptMarker(model, cell, geo.track[cell])) continue;
        Log::Warn("棋盘格位不符，保留原棋盘 {}", cell);
        model.SetActive(false);
        model.Destroy();
        return board;
    }

    for (Object* child : model.Children()) {
        if (child->Name().starts_with(ModelLanePrefix)) {
            child->SetName(std::string{BoardParts::LanePrefix} + child->Name().substr(ModelLanePrefix.size()));
        }
    }
    for (Renderer* renderer : board.AllInChildren<Renderer>()) {
        const Object& part = renderer->Owner();
        // The model hangs under the board too, so its own renderers turn up in this search and
        // must be passed over.
        if (!part.IsUnder(model) && !BoardParts::UnderPlane(part)) renderer->SetEnabled(false);
    }
    return model;
}

}  // namespace ludo::WarmBoard
