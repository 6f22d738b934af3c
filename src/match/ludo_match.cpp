/*
 * Ties the classic board's parts to the scene's callbacks and to the calls that bring server
 * results. Start fills in the table once it finds the board object; until then, calls that need
 * the pieces do nothing or give an empty answer. Update reads gestures and turns them into camera
 * turns, throws and picks, and LateUpdate then brings the camera, button, bars and skill marks up
 * to date. Server results go on to the table's ServerSteps. The static functions work on the main
 * camera and BoardView and need no board instance.
 */
#include "match/ludo_match.h"

#include "board/board_parts.h"
#include "board/effects/ludo_orbit_guide.h"
#include "board/effects/ludo_skill_marks.h"
#include "engine/core/scene.h"
#include "engine/platform/bridge.h"
#include "look/board_view.h"
#include "look/ludo_lang.h"
#include "match/camera/board_camera.h"
#include "match/camera/side_tab.h"
#include "match/roll_button.h"
#include "match/stage/stage_lights.h"
#include "match/steps/server_steps.h"

namespace ludo {
namespace {

constexpr float DragPixels = 18;

/// The viewer's plane of that number within the seat, if there is one.
std::optional<int> MyPlane(int local) {
    // Stops a watcher's seat of -1 and a bad plane number before either is used as an index.
    if (!IsSeat(LudoMatch::MySeat) || local < 0 || local >= PiecesPerSeat) return std::nullopt;
    return PiecesOf(LudoMatch::MySeat)[local];
}

/// What exists only once the scene's board has been found and dressed.
struct Table {
    Table(Component& host, Object& board, Camera* wide, BoardState& state, TurnControls& controls, ViewerPack& pack)
        : stage(board, state.planes, wide),
          offer(stage.pieces, state.planes),
          steps({host, state, stage, offer, controls, pack}),
          skillMarks(host.Owner().Add<LudoSkillMarks>()) {}

    // The order of these members matters, since they are built as declared: the offer keeps a
    // reference to the stage's pieces, and the steps are given both the stage and the offer.
    BoardStage stage;
    PickOffer offer;
    ServerSteps steps;
    Ref<LudoSkillMarks> skillMarks;
};

}  // namespace

// All the state behind the board. It is made in the constructor, so all but the table can be used
// before Start.
struct LudoMatch::Parts {
    /// What the press in progress began on.
    enum class Pressed { Board, ReadyButton, IdleButton };

    /// Only in a match that the lobby shows: the first scene's board waits under the login and home pages, where a
    /// your-turn chime would call a turn that nobody has.
    bool RollReady() const { return controls.MyRollReady(); }
    void BeginPress(Vec2 point);
    void Tap(Vec2 point);
    MarkedPieces Marked() const;

    BoardState state;
    TurnControls controls;
    ViewerPack pack;
    BoardCamera camera;
    BoardGestures gestures{DragPixels};
    Pressed pressed = Pressed::Board;
    RollButton rollButton;
    // Declared last so that it is destroyed first: its offer refers to `state.planes`.
    std::optional<Table> table;
};

void LudoMatch::Parts::BeginPress(Vec2 point) {
    // Remembered until the tap, which then acts on what the press began on, even if the roll's
    // readiness has changed in between.
    pressed = Pressed::Board;
    if (!rollButton.Hit(point)) return;
    pressed = RollReady() ? Pressed::ReadyButton : Pressed::IdleButton;
    gestures.HoldPress();
}

void LudoMatch::Parts::Tap(Vec2 point) {
    if (pressed == Pressed::ReadyButton) {
        rollButton.Press();
        return controls.OnRoll();
    }
    if (table && controls.MyPickReady()) {
        // A plane can lie behind the button, which has nothing to do during a pick.
        if (const auto choice = table->offer.TryPick(point)) return controls.CommitPick(choice->plane, choice->shot);
    }
    // Also reached during a pick, when the tap found no plane or only chose one that still needs a
    // target.
    if (pressed == Pressed::IdleButton) controls.AskRoll();
}

// Needs the table; both callers test for it first. For a watcher `home` keeps its default, as
// there is no seat to look up.
MarkedPieces LudoMatch::Parts::Marked() const {
    const Pieces& pieces = table->stage.pieces;
    MarkedPieces marked{.views = pieces.Views(), .seat = MySeat, .planes = &state.planes};
    if (IsSeat(MySeat)) marked.home = pieces.Geometry().home[MySeat];
    return marked;
}

// Life in the scene

LudoMatch::LudoMatch() : parts(std::make_unique<Parts>()) {}
LudoMatch::~LudoMatch() = default;

LudoMatch* LudoMatch::FirstActive() {
    for (SkillBoard* board : All()) {
        // Boards of other kinds fail the cast and are passed over, as are those already doomed.
        if (auto* classic = dynamic_cast<LudoMatch*>(board); classic && !classic->Doomed()) return classic;
    }
    return nullptr;
}

void LudoMatch::Wake() {
    Bridge::Current().AllowLandscapeOnly();
    // Must come before Start, which hands this camera to the stage through Wide().
    parts->camera.Drive(Camera::Main());
    LightStage();
}

void LudoMatch::Start() {
    LudoLang::Boot();
    if (Object* board = Scene::Find(BoardParts::Board)) {
        // Built in place, because the offer refers to the pieces inside this same Table. A copy
        // would go on referring to the original's.
        parts->table.emplace(*this, *board, parts->camera.Wide(), parts->state, parts->controls, parts->pack);
    }
}

// The classic flag has to be set before the camera's next Refresh, since ApplyFraming reads it.
// Reclaim makes that Refresh restore the orbit view, even if the player has not turned it.
void LudoMatch::OnEnable() {
    BoardView::SetClassic(true);
    parts->camera.Reclaim();
}

void LudoMatch::OnDisable() {
    BoardView::SetClassic(false);
    parts->gestures.Cancel();
}

// The hooks and the fold are static and would outlast this board. Emptying the functions also lets
// go of whatever they captured.
void LudoMatch::OnDestroy() {
    MySeat = -1;
    NetPlay = false;
    RequestRoll = {};
    RequestPick = {};
    PushFeed = {};
    BoardView::SetSideFolded(false);
}

void LudoMatch::Update() {
    if (parts->table) parts->table->offer.Hover();
    // Offered planes go on bobbing behind the guide, but a gesture in progress is dropped, so it
    // cannot end as a tap once the guide has gone.
    if (LudoOrbitGuide::Blocking()) return parts->gestures.Cancel();

    const BoardGesture gesture = parts->gestures.Read();
    // Steer only notes the new orbit; the camera itself moves in LateUpdate. The press and the tap
    // below are therefore still judged by the view that the player was looking at.
    parts->camera.Steer(gesture);
    // Before the tap, which reads what BeginPress stores, in case one reading carries both.
    if (gesture.press) parts->BeginPress(*gesture.press);
    if (gesture.tap) parts->Tap(*gesture.tap);
}

void LudoMatch::LateUpdate() {
    parts->camera.Refresh();
    parts->rollButton.Animate(parts->RollReady());
    if (!parts->table) return;
    BoardStage& stage = parts->table->stage;
    stage.bars.Sync(stage.pieces, parts->state.planes);
    parts->table->skillMarks->Layout(parts->Marked(), parts->pack.Cards());
}

// What the server did

void LudoMatch::CatchUp(const MatchSnapshot& snapshot) {
    if (parts->table) parts->table->steps.CatchUp(snapshot);
}

void LudoMatch::PlayPolled(const MatchSnapshot& snapshot, int stepWas) {
    if (parts->table) parts->table->steps.PlayPolled(snapshot, stepWas);
}

void LudoMatch::NoteServer(const MatchSnapshot& snapshot) {
    if (parts->table) parts->table->steps.NoteServer(snapshot);
}

void LudoMatch::AcceptServerRoll(ThrowAct act) {
    if (parts->table && NetAuthority && !PollDrives) parts->table->steps.Accept(std::move(act));
}

void LudoMatch::AcceptServerMove(MoveAct act) {
    if (parts->table && NetAuthority && !PollDrives) parts->table->steps.Accept(std::move(act));
}

void LudoMatch::StopPlayback() {
    if (parts->table) parts->table->steps.StopPlayback();
}

bool LudoMatch::PlayingBack() const {
    return parts->table && parts->table->steps.PlayingBack();
}

// What the board shows

LudoMatch::Phase LudoMatch::CurrentPhase() const {
    return parts->state.phase;
}

const Planes& LudoMatch::ShownPlanes() const {
    return parts->state.planes;
}

std::optional<int> LudoMatch::RollingNow() const {
    const BoardState& state = parts->state;
    // The Anim phase alone is not enough: the verb tells a throw from other steps being played.
    if (state.phase != Phase::Anim || state.playingVerb != BoardState::Verb::Throw) return std::nullopt;
    return state.seat;
}

bool LudoMatch::MyRollReady() const {
    return parts->controls.MyRollReady();
}

const BoardGeometry* LudoMatch::DropBoard() const {
    return parts->table ? &parts->table->stage.pieces.Geometry() : nullptr;
}

void LudoMatch::SetRollHidden(bool hidden) {
    parts->rollButton.SetHidden(hidden);
}

// The viewer's cards

void LudoMatch::SetPack(std::span<const SkillCard> cards) {
    // The test against `this` ends the forwarding; without it a board in play would call itself
    // for ever.
    if (SkillBoard* other = InPlay(); other && other != this) return other->SetPack(cards);
    parts->pack.Set(cards);
}

bool LudoMatch::PlaneFinished(int local) const {
    const std::optional<int> plane = MyPlane(local);
    return plane && parts->state.planes[*plane].zone == Zone::Home;
}

int LudoMatch::SkillsOn(int local, int exceptCard) const {
    const std::optional<int> plane = MyPlane(local);
    return plane ? parts->pack.CountOn(*plane, exceptCard) : 0;
}

void LudoMatch::ShowPlaneNumbers(bool on) {
    if (parts->table) parts->table->skillMarks->ShowNumbers(on, parts->Marked());
}

// The main camera and the side panel

void LudoMatch::FrameCamera() {
    if (Camera* camera = Camera::Main()) BoardCamera::Frame(*camera);
}

void LudoMatch::ApplyBoardFraming(Camera* camera) {
    if (camera) BoardCamera::ApplyFraming(*camera);
}

void LudoMatch::RestoreCameraRect() {
    BoardView::SetSideFolded(false);
    Camera* camera = Camera::Main();
    if (!camera) return;
    // Only the viewport and the projection are reset. The field of view, the colours and the
    // camera's position stay as they were.
    camera->viewport = {0, 0, 1, 1};
    camera->projection.reset();
}

void LudoMatch::SetSideFolded(bool folded) {
    if (folded == BoardView::SideFolded()) return;
    // Set before the framing, which reads the board's width from BoardView.
    BoardView::SetSideFolded(folded);
    ApplyBoardFraming(Camera::Main());
}

UiRect& LudoMatch::MakeSideTab(Object& parent) {
    // Captures nothing, so the tab's handler does not depend on this board staying alive.
    return SideTab::Make(parent, [] { SetSideFolded(!BoardView::SideFolded()); });
}

void LudoMatch::PlaceSideTab(UiRect& tab) {
    SideTab::Fit(tab);
}

}  // namespace ludo
