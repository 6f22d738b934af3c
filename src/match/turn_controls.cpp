#include "match/turn_controls.h"

#include "match/match_hooks.h"
#include "session/sign_in.h"

namespace ludo {

void TurnControls::Arm(int turn, Awaited what) {
    controlTurn = turn;
    awaited = what;
    // The viewer's own pick follows the viewer's own throw: a tap on the idle button asks nothing until it is made.
    if (what != Awaited::Pick || turn != MatchHooks::MySeat) rollPending = false;
}

bool TurnControls::IsMine(Awaited what) const {
    return MatchHooks::NetPlay && awaited == what && IsSeat(controlTurn) && controlTurn == MatchHooks::MySeat;
}

void TurnControls::OnRoll() {
    if (!SignIn::signedIn || !MyRollReady()) return;
    Hold();
    rollPending = true;
    if (MatchHooks::RequestRoll) MatchHooks::RequestRoll();
}

void TurnControls::AskRoll() const {
    if (MatchHooks::NetPlay && !rollPending && MatchHooks::RequestRoll) MatchHooks::RequestRoll();
}

void TurnControls::CommitPick(int plane, int shot) {
    if (!MyPickReady()) return;
    Hold();
    if (MatchHooks::RequestPick) MatchHooks::RequestPick(plane, shot);
}

}  // namespace ludo
