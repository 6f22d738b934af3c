#pragma once

#include <optional>
#include <span>
#include <vector>

#include "match/stage/pieces.h"

namespace ludo {

/// The planes that may move with the face just thrown: they grow and bob, and taps choose among them. A plane with
/// several targets in range takes a second tap, on the target.
class PickOffer {
public:
    struct Choice {
        int plane = 0;
        /// -1 for none.
        int shot = -1;
    };

    /// Both outlive this.
    PickOffer(const Pieces& shownPieces, const Planes& shownPlanes) : pieces(shownPieces), planes(shownPlanes) {}

    const std::vector<LudoMove>& Options() const { return options; }
    /// Lights up the planes of these moves, in place of any earlier offer.
    void Show(std::vector<LudoMove> moves);
    /// The pieces go back to their spots and sizes, and a choice of target is forgotten.
    void Withdraw();
    /// Every frame, before the pilots' late update.
    void Hover();

    /// A tap at that point of the screen. Gives the choice once it is complete.
    std::optional<Choice> TryPick(Vec2 point);

private:
    struct Hovering {
        int plane = 0;
        Vec3 position;
        Quat rotation;
        double flameAt = 0;
    };

    std::optional<Choice> SelectPlane(const LudoMove& move);
    Choice Commit(int plane, int shot);
    void Highlight() const;

    const Pieces& pieces;
    const Planes& planes;
    std::vector<LudoMove> options;
    std::vector<Hovering> hovering;
    /// The plane whose target is being chosen, and its targets.
    int shotFrom = -1;
    std::vector<int> targets;
};

}  // namespace ludo
