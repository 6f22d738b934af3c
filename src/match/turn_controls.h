#pragma once

namespace ludo {

/// What the server is waiting for, and the viewer's two answers to it.
class TurnControls {
public:
    void AwaitRoll(int turn) { Arm(turn, Awaited::Roll); }
    void AwaitPick(int turn) { Arm(turn, Awaited::Pick); }
    /// The awaited step has come and is being played.
    void Hold() { awaited = Awaited::Nothing; }
    /// The match is over, or the board starts afresh from the server's state.
    void Disarm() { Arm(-1, Awaited::Nothing); }

    bool MyRollReady() const { return IsMine(Awaited::Roll); }
    bool MyPickReady() const { return IsMine(Awaited::Pick); }

    /// Asks for the viewer's throw, once.
    void OnRoll();
    /// For a tap on the roll button while it is not ready: the server says whether the viewer may throw.
    void AskRoll() const;
    /// Sends the viewer's pick, once. `shot` is -1 for none.
    void CommitPick(int plane, int shot);

private:
    enum class Awaited { Nothing, Roll, Pick };

    void Arm(int turn, Awaited what);
    bool IsMine(Awaited what) const;

    int controlTurn = -1;
    Awaited awaited = Awaited::Nothing;
    /// The viewer has asked for a throw, and the board has not shown the answer yet.
    bool rollPending = false;
};

}  // namespace ludo
