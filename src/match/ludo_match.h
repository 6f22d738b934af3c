#pragma once

#include <memory>
#include <optional>
#include <span>

#include "match/board_state.h"
#include "match/match_hooks.h"
#include "match/records.h"
#include "match/skill_board.h"

namespace ludo {

class Camera;
class UiRect;
struct BoardGeometry;
struct MoveAct;
struct ThrowAct;

/// The classic board: it dresses the stage, takes the player's taps and shows what the server decided. It never decides
/// a throw or a move itself. Whatever it is handed from the network is checked; what is malformed is dropped with a
/// warning.
class LudoMatch final : public SkillBoard, public MatchHooks {
public:
    using Phase = TurnPhase;

    /// The scene's controller, also while the India board has it disabled.
    static LudoMatch* FirstActive();

    LudoMatch();
    ~LudoMatch() override;

    // What the server did

    /// Jumps to a state without animation, in place of anything that is playing.
    void CatchUp(const MatchSnapshot& snapshot);
    /// Plays the step from `stepWas` to the snapshot's, or jumps to it when no throw and move explain it. Does nothing
    /// while PlayingBack.
    void PlayPolled(const MatchSnapshot& snapshot, int stepWas);
    /// For a snapshot whose step has been handled: arms the viewer's throw or pick as the server has it.
    void NoteServer(const MatchSnapshot& snapshot);
    /// The match channel's pushes. They count only with NetAuthority, and until PollDrives is set.
    void AcceptServerRoll(ThrowAct act);
    void AcceptServerMove(MoveAct act);
    /// The room no longer plays: stops every animation and disarms the controls.
    void StopPlayback();
    bool PlayingBack() const;

    /// The board follows a match on the server.
    bool NetAuthority = false;
    /// Polled snapshots alone move the pieces from now on.
    bool PollDrives = false;

    // What the board shows

    Phase CurrentPhase() const;
    const Planes& ShownPlanes() const;
    /// The seat whose throw is being played, if one is.
    std::optional<int> RollingNow() const;
    bool MyRollReady() const;
    /// Where the cells are; none until the board has been built.
    const BoardGeometry* DropBoard() const;

    /// Hides the roll button while auto mode plays for the viewer.
    void SetRollHidden(bool hidden);

    // The viewer's cards

    /// Goes to the India board instead while that is in play.
    void SetPack(std::span<const SkillCard> cards) override;
    bool PlaneFinished(int local) const override;
    int SkillsOn(int local, int exceptCard) const override;
    void ShowPlaneNumbers(bool on) override;

    // The main camera and the side panel. BoardView tells how the two share the screen.

    /// Gives the main camera the classic board's settings and starting view.
    static void FrameCamera();
    /// Fits the camera's field of view and projection to the board view.
    static void ApplyBoardFraming(Camera* camera);
    /// Unfolds the side panel and gives the main camera its plain projection.
    static void RestoreCameraRect();
    /// Folds or unfolds the side panel, and frames the board anew.
    static void SetSideFolded(bool folded);
    /// The tab that folds the side panel. Its owner calls PlaceSideTab every frame.
    static UiRect& MakeSideTab(Object& parent);
    static void PlaceSideTab(UiRect& tab);

private:
    struct Parts;

    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::OrbitCamera; }

    std::unique_ptr<Parts> parts;
};

}  // namespace ludo
