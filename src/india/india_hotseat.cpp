/*
 * Runs one match on the India board and gives the scene back afterwards. Opening closes an earlier
 * India board, builds the parts in a fixed order and then starts a play object, either local or on
 * the server, which drives the shared table. Each frame first settles the pieces, advances the
 * play and hands on a tap, and later draws what depends on them: lights, shadows, marks and the
 * panel. Closing stops the tasks before it takes the parts down and returns what was borrowed.
 */
#include "india/india_hotseat.h"

#include <algorithm>

#include "audio/ludo_sfx.h"
#include "audio/ludo_voice.h"
#include "board/effects/ludo_die.h"
#include "board/effects/ludo_skill_marks.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/core/collider.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "guess/ludo_guess_ui.h"
#include "india/india_camera.h"
#include "india/india_highlights.h"
#include "india/india_roll_button.h"
#include "india/local_play.h"
#include "india/scene_takeover.h"
#include "india/server_play.h"
#include "panel/india_hud.h"
#include "panel/rules_sheet.h"

namespace ludo {
namespace {

constexpr float DieDeck = 0.68f;
// Zoomed out, the eye is about 58.3 from the look point and the board ends less than 10 beyond it,
// so a reach of 80 covers the whole board.
constexpr float TapReach = 80;
/// Between the lift-offs of the pieces that are home when the board opens.
constexpr float LiftStagger = 0.18f;

bool IsLocalIndex(int local) {
    return local >= 0 && local < PiecesPerSeat;
}

}  // namespace

/// In the order in which the board is set up.
struct IndiaHotseat::Parts {
    // The order of the members is the order of construction: `pieces` and `hud` read `table`, and
    // `ownTray` can be found only after `die` exists.
    Parts(IndiaHotseat& board, const IndiaSetup& setup);

    HudSetup HudFor(const IndiaSetup& setup);
    void ToggleRules();
    // Turns a number within the viewer's seat into one that counts across all seats: local 1 of
    // seat 2 is 2 * PiecesPerSeat + 1.
    int OwnPiece(int local) const { return table.mine * PiecesPerSeat + local; }
    MarkedPieces Marked() const { return {.views = pieces.Views(), .seat = table.mine}; }

    Object& root;
    bool practice;
    IndiaTable table;
    IndiaRollButton rollButton;
    SceneTakeover takeover{root};
    IndiaHighlights highlights{root, IndiaBoard::Build(&root)};
    IndiaPieces pieces;
    IndiaCamera camera{root};
    LudoSkillMarks& skillMarks = root.Add<LudoSkillMarks>();
    IndiaHud& hud;
    LudoDie& die = LudoDie::Create(DieDeck, IndiaCamera::DieLikeDuviduZazud(), true);
    OwnedObject dieObject{die.Owner()};
    /// The classic tray is hidden, so the die has made one of its own.
    OwnedObject ownTray{*Scene::Find("棋盘碰撞")};
    OwnedObject rulesSheet;
    std::unique_ptr<IndiaPlay> play;
};

// A match id of 0 or less means practice, which also keeps the voice channel untouched at the end.
IndiaHotseat::Parts::Parts(IndiaHotseat& board, const IndiaSetup& setup)
    : root(board.Owner()),
      practice(setup.matchId <= 0),
      table(setup),
      pieces(board, table.pieces),
      hud(IndiaHud::Open(root, HudFor(setup))) {
    // The play comes last because it works on the board, the pieces, the die and the panel, which
    // must all exist by then.
    const IndiaStage stage{board, pieces, die, hud};
    if (setup.OnServer()) {
        play = std::make_unique<ServerPlay>(table, stage, setup);
    } else {
        play = std::make_unique<LocalPlay>(table, stage, setup);
    }
}

HudSetup IndiaHotseat::Parts::HudFor(const IndiaSetup& setup) {
    // Runs while `play` is still null. The callbacks reach it through `this` when they are called,
    // so they must not be called before the constructor is done.
    return {.matchId = setup.matchId,
            .mySeat = table.mine,
            .stake = setup.roomStake,
            .back = setup.onExit,
            .showRules = [this] { ToggleRules(); },
            .toggleAuto = [this] { play->ToggleAuto(); }};
}

void IndiaHotseat::Parts::ToggleRules() {
    if (rulesSheet) {
        rulesSheet.Reset();
        return;
    }
    rulesSheet = root.AddChild("规则");
    // The sheet's own close callback and a second press both empty `rulesSheet`, so the next press
    // builds a fresh one.
    BuildRulesSheet(*rulesSheet, true, [this] { rulesSheet.Reset(); });
}

IndiaHotseat::IndiaHotseat() = default;
IndiaHotseat::~IndiaHotseat() = default;

IndiaHotseat& IndiaHotseat::Open(const IndiaSetup& setup) {
    // Comes first so that the new board borrows the scene in its restored state, not as the old
    // one had changed it.
    Close();
    // A failed self-test is logged and the match opens all the same.
    if (const auto failure = IndiaRules::SelfTest()) Log::Error("[印度棋] {}", *failure);

    auto& board = Object::Create("印度对局").Add<IndiaHotseat>();
    // `board.parts` stays null until the constructor returns. The pack and the start of play
    // therefore wait until after this line, as `SetPack` and the other methods go through it.
    board.parts = std::make_unique<Parts>(board, setup);
    LudoSfx::StartBoardMusic();
    board.SetPack(setup.pack);
    board.parts->play->Begin();
    board.parts->pieces.LiftFinished(LiftStagger);
    return board;
}

void IndiaHotseat::Close() {
    if (IndiaHotseat* board = Current()) board->Shutdown();
}

IndiaHotseat* IndiaHotseat::Current() {
    // Gives null both when nothing is open and when the open board is of another kind, so `Close`
    // leaves such a board alone.
    return dynamic_cast<IndiaHotseat*>(InPlay());
}

void IndiaHotseat::Shutdown() {
    // Tasks go first, since one that resumed later would work on parts that are being taken down.
    StopAllTasks();
    if (!parts->practice) LudoVoice::Close();
    LudoSfx::StopBoardMusic();
    parts->die.Halt();
    LudoDie::ClearPopups();

    // Destroyed first, so that whatever comes back to the scene finds nothing of this board in it.
    parts->dieObject.Reset();
    parts->ownTray.Reset();
    Owner().Destroy();
    // Borrowed things go back in the reverse of the order in which they were taken: the camera,
    // the scene, then the roll button.
    parts->camera.Restore();
    parts->takeover.RestoreDuviduZazud();
    parts->rollButton.Restore();
}

void IndiaHotseat::Hold() {
    // A second call ends here, so the tasks and the voice are stopped once.
    if (std::exchange(held, true)) return;
    StopAllTasks();
    if (!parts->practice) LudoVoice::Close();
    // Its side panel and keys stay as they are, but a tap on them reaches nothing.
    for (Canvas* canvas : Owner().AllInChildren<Canvas>()) canvas->Owner().GetOrAdd<Group>().SetTakesTaps(false);
}

const IndiaTable& IndiaHotseat::Table() const {
    return parts->table;
}

void IndiaHotseat::Tell(std::string_view text) {
    parts->play->Tell(text);
}

void IndiaHotseat::Update() {
    // Skipped during a walk, which would otherwise be undone by placing the pieces straight at the
    // table's positions. It goes on while the board is held, so the pieces keep their places.
    if (!parts->table.walking) parts->pieces.Arrange(parts->table.pieces, parts->table.Choices());
    if (held) return;
    parts->play->Update();
    if (const auto tap = parts->camera.OrbitInput()) PickBoardTarget(*tap);
}

void IndiaHotseat::PickBoardTarget(Vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const RayHit& hit : RaycastAll(camera->ScreenRay(point), TapReach)) {
        // The roll button ends the search whether or not the throw is accepted.
        if (parts->rollButton.Is(*hit.object)) return parts->play->TapRoll();
        // A piece that cannot be chosen does not shield one behind it that can.
        if (const auto piece = parts->pieces.PieceOf(*hit.object); piece && parts->play->TapPiece(*piece)) return;
    }
}

void IndiaHotseat::LateUpdate() {
    const IndiaTable& table = parts->table;
    // Also runs while held, so a change of the screen still refits the view. The marks and shadows
    // below follow the places that `Update` gave the pieces in this frame.
    parts->camera.FollowScreen();
    parts->rollButton.PlaceRollButton(table.ViewerMayThrow());

    parts->highlights.Show(parts->pieces, table.Offered());
    parts->pieces.PlaceShadows();
    if (!table.league) parts->pieces.SyncBars(table.pieces, table.arms);
    parts->skillMarks.Layout(parts->Marked(), table.minePack);

    parts->hud.ShowTurn(table.seat, table.won, table.Progress());
}

void IndiaHotseat::SetPack(std::span<const SkillCard> cards) {
    parts->play->SetPack(cards);
}

bool IndiaHotseat::PlaneFinished(int local) const {
    // The range check must stay in front, as it guards the index; a number out of range counts as
    // not finished.
    return IsLocalIndex(local) && parts->table.pieces[parts->OwnPiece(local)].zone == IndiaZone::Home;
}

int IndiaHotseat::SkillsOn(int local, int exceptCard) const {
    if (!IsLocalIndex(local)) return 0;
    return static_cast<int>(std::ranges::count_if(parts->table.minePack, [&](const SkillCard& card) {
        // Cards name their piece by its number across all seats, hence `OwnPiece`. With three
        // cards on a piece, one of them `exceptCard`, the answer is 2.
        return card.plane == parts->OwnPiece(local) && card.id != exceptCard;
    }));
}

void IndiaHotseat::ShowPlaneNumbers(bool on) {
    parts->skillMarks.ShowNumbers(on, parts->Marked());
}

std::string IndiaHotseat::GivePracticeSkill(int cardId, int local) {
    // The range needs its own test, because `PlaneFinished` gives false for a bad number and would
    // let it pass.
    if (!parts->practice || !IsLocalIndex(local) || PlaneFinished(local)) return "无法指定";
    std::string result = parts->table.arms.Assign(cardId, parts->OwnPiece(local));
    // Done whatever `Assign` answered; its text goes back to the caller unchanged.
    parts->play->SyncGuessPack();
    return result;
}

}  // namespace ludo
