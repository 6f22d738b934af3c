/*
 * Keeps one StarDrop for each airdrop that the server lists. Sync matches that set to the latest
 * snapshot and passes the news on, and LateUpdate animates every drop against the board stored by
 * the last Sync.
 */
#include "board/effects/star_delivery.h"

#include <algorithm>

#include "board/effects/star_drop.h"
#include "board/effects/star_drop_art.h"
#include "engine/canvas/ui_rect.h"

namespace ludo {
namespace {

/// A chest that is first heard of longer than this after its opening is not shown.
constexpr std::int64_t StaleMs = 2200;

}  // namespace

// Defined here because the header only declares StarDrop and StarDropArt, which the unique
// pointers must be able to delete.
StarDelivery::StarDelivery() = default;
StarDelivery::~StarDelivery() = default;

void StarDelivery::Sync(DropBoard match, int matchId, std::int64_t clock, const std::vector<StarDropState>* states) {
    board = std::move(match);
    if (!states || matchId != game || !board.controller) active.clear();
    game = matchId;
    if (!states || !board.controller || board.track.empty() || clock <= 0) return;

    // Leaves out empty entries and cells off the track, which StarDrop looks up on every frame.
    auto sound = *states | std::views::filter([&](const StarDropState& state) {
        return state.id > 0 && state.cell >= 0 && state.cell < std::ssize(board.track);
    });
    std::erase_if(active,
                  [&](const auto& shown) { return std::ranges::count(sound, shown.first, &StarDropState::id) == 0; });

    for (const StarDropState& state : sound) {
        if (!active.contains(state.id)) {
            if (state.opened > 0 && clock - state.opened > StaleMs) continue;
            if (!art) art = std::make_unique<StarDropArt>();
            if (!art->Complete()) return;
            active.emplace(state.id, std::make_unique<StarDrop>(*art, UiRect::Of(*this), state));
        }
        // New drops hear the state too, which gives them their launch time before they are first
        // animated.
        active.at(state.id)->Hear(state, clock);
    }
}

void StarDelivery::LateUpdate() {
    if (!board.controller || board.track.empty()) return;
    for (const auto& [id, drop] : active) drop->Animate(board);
}

}  // namespace ludo
