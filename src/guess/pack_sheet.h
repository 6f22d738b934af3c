#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/canvas/ui_rect.h"
#include "match/rules/seat.h"
#include "match/rules/skill_card.h"

namespace ludo {

/// All that an open backpack shows. It is built anew only when this changes, so that a key stays under a finger.
struct PackView {
    static constexpr int CardsPerPage = 4;

    struct Piece {
        bool finished = false;
        /// Those bound to it, the picked one aside.
        int cards = 0;

        friend bool operator==(const Piece&, const Piece&) = default;
    };

    int Count() const { return std::ssize(cards); }
    int LastPage() const { return std::max(0, (Count() - 1) / CardsPerPage); }

    std::vector<SkillCard> cards;
    int page = 0;
    /// The card that a piece is being chosen for; the list gives way to the four pieces.
    std::optional<SkillCard> picked;
    std::array<Piece, PiecesPerSeat> pieces;
    bool india = false;
    Vec2 screen{0};

    friend bool operator==(const PackView&, const PackView&) = default;
};

struct PackActions {
    std::function<void()> close;
    std::function<void(int page)> turnTo;
    /// 0 goes back to the list.
    std::function<void(int cardId)> pick;
    std::function<void(int piece)> bind;
};

/// What the viewer's piece 0..3 is called.
std::string PieceName(int local, bool india);

/// Builds the open backpack over the whole of `parent`.
Object& BuildPackSheet(UiObject parent, const PackView& view, const PackActions& actions);

}  // namespace ludo
