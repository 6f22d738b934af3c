#pragma once

#include <memory>
#include <string>
#include <vector>

#include "india/rules/india_rules.h"
#include "match/rules/plane_state.h"
#include "match/rules/skill_pack.h"
#include "server/clock.h"

namespace ludo::server {

enum class GameKind { Classic, India };

/// A player's choice after a throw.
struct Pick {
    int piece = 0;
    /// -1 is no shot on the classic board, and the automatic target on the India board.
    int shot = -1;
};

struct ThrowReport {
    int seat = 0;
    int dice = 0;
    /// The first throw of the seat's turn, which is what bets are on.
    bool first = false;
    /// What the seat may pick from. With none its turn is over.
    std::vector<LudoMove> moves;
};

struct MoveReport {
    /// Ends where the piece's last extra cell took it.
    LudoMove move;
    /// Whom the client is told went home: on the India board, not those that a gun sent there.
    std::vector<int> captured;
    /// Everyone who did.
    std::vector<int> sentHome;
    /// Classic board: the names of the cards that acted.
    std::string used;
    /// India board: the moves that cards added, and whether a capture earned another throw.
    std::vector<IndiaMove> extra;
    bool rollForCapture = false;
    /// How long the move takes on screen.
    Millis playTime{};
};

/// One rule set's pieces and cards. The India board's pieces travel as `PlaneState`s too, their lane as the runway.
class Board {
public:
    struct Traits {
        int firstSeat;
        int (*nextSeat)(int);
        int runwayLength;
        /// How often the client asks for news.
        Millis pollInterval;
    };

    static std::unique_ptr<Board> Make(GameKind kind);
    virtual ~Board() = default;

    virtual const Traits& Rules() const = 0;
    virtual Planes Pieces() const = 0;
    virtual void Place(int piece, const PlaneState& state) = 0;
    virtual SkillPack& Cards() = 0;

    virtual void BeginTurn() {}
    /// Takes note of a throw and returns the moves that it offers.
    virtual std::vector<LudoMove> Throw(int seat, int dice) = 0;
    /// What the server picks for a seat whose throw offers a move.
    virtual Pick Choose(int seat, int dice) const = 0;
    /// Refuses a pick that the throw does not offer.
    virtual MoveReport Move(int seat, int dice, Pick pick) = 0;
};

}  // namespace ludo::server
