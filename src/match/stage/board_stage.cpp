/*
 * Dresses a board object for play in two phases. LaidOut runs while `pieces` is being initialised,
 * so the pieces take their spots from a board whose layout has been applied; the decorations
 * follow in the constructor body. Work wrapped in Optional ends in a warning when it throws a
 * std::exception, whereas a failure in ClassicBoard::Apply or in Pieces leaves the constructor.
 */
#include "match/stage/board_stage.h"

#include "board/board_parts.h"
#include "board/classic_board.h"
#include "board/effects/ludo_flight_fx.h"
#include "board/ludo_discs.h"
#include "board/ludo_pads.h"
#include "board/ludo_scenery.h"
#include "board/ludo_sea_lights.h"
#include "board/warm_board.h"
#include "engine/core/log.h"
#include "look/riziviraz.h"
#include "match/camera/board_camera.h"

namespace ludo {
namespace {

template <class Step>
void Optional(std::string_view complaint, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Warn("[Ludo] {} {}", complaint, error.what());
    }
}

Object& LaidOut(Object& board) {
    ClassicBoard::Apply(board);
    Optional("海面没装上", [&] { LudoScenery::Build(board); });
    return board;
}

/// Takes the gloss off whatever the board shows besides the planes and its own materials.
void CalmBoard(Object& board) {
    for (Renderer* renderer : board.AllInChildren<Renderer>()) {
        const MaterialPtr shared = renderer->SharedMaterial();
        if (!shared || shared->name.starts_with("棋盘") || BoardParts::UnderPlane(renderer->Owner())) continue;
        for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
            Material& own = renderer->OwnMaterial(slot);
            own.metallic = 0.06f;
            own.smoothness = 0.46f;
            own.reflections = 1;
        }
    }
}

}  // namespace

BoardStage::BoardStage(Object& board, const Planes& planes, Camera* wide) : pieces(LaidOut(board)) {
    // One Optional wraps the whole of Decorate, so an exception skips the steps after it as well.
    // `die` and `closeUp` can therefore stay empty, and JumpTo still runs.
    Optional("画面效果没装上", [&] { Decorate(board, planes, wide); });
    pieces.JumpTo(planes);
}

void BoardStage::Decorate(Object& board, const Planes& planes, Camera* wide) {
    const BoardGeometry& geo = pieces.Geometry();
    CalmBoard(board);
    LudoFlightFx::Ensure();
    ClassicBoard::Recolor(board);

    Object& shown = WarmBoard::Mount(board, geo, geo.height);
    // Getting `board` itself back from Mount means that no separate model is shown; the pads are
    // then told so through their last argument.
    const bool modelled = &shown != &board;
    if (modelled) Riziviraz::Shadow(shown);
    LudoDiscs::Build(shown);
    LudoPads& spots = LudoPads::Place(pieces.HangarSpots(), geo.height, SeatColors, !modelled);
    spots.Sync(planes);
    pads = spots.Owner();
    LudoSeaLights::Build(shown, SeatColors);

    // Mounting records the pieces' resting scales again, so it has to come before the
    // constructor's JumpTo, which applies them.
    pieces.MountPilots();
    die = LudoDie::Create(geo.height, LudoDie::Size, true);
    if (wide) closeUp = LudoCloseUp::Create(*wide, geo.track, BoardCamera::ApplyFraming);
}

}  // namespace ludo
