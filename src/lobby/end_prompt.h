#pragma once

#include "lobby/room_records.h"
#include "look/kit.h"

namespace ludo {

/// The end of one classic match: first the results over the board, and when the player has closed them, the choice
/// between leaving and getting ready again. It all goes with its object, which is stretched over the match's canvas.
class EndPrompt final : public Widget {
public:
    struct Choices {
        Kit::Action leave;
        /// The ready request has started the next match.
        std::function<void(const RoomDetail&)> nextMatch;
    };

    /// Shows the results of `seat`, with their sounds.
    static EndPrompt& Open(UiObject matchCanvas, const RoomDetail& room, int seat, Choices choices);

    EndPrompt(int room, int seat, Choices chosen) : roomId(room), mySeat(seat), choices(std::move(chosen)) {}

    /// Keeps the ready key true to a newer snapshot.
    void Follow(const RoomDetail& room);

private:
    void ShowEndPopup(const RoomDetail& room);
    void ShowChoices();
    void PaintReady();
    Task ReadyAgain();

    int roomId;
    int mySeat;
    Choices choices;
    OwnedObject popup;
    KeyWidget readyKey;
    bool ready = false;
    bool asking = false;
};

}  // namespace ludo
