#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/effects/star_drop_state.h"
#include "engine/core/object.h"

namespace ludo {

class StarDrop;
class StarDropArt;

/// What the airdrops need of the board that they land on.
struct DropBoard {
    /// Nothing is shown without it, or once it is gone.
    Ref<Component> controller;
    /// The centres of the track's cells.
    std::vector<Vec3> track;
    int mySeat = -1;
    /// The board is still showing moves, so no chest opens yet. Asked only while `controller` lives.
    std::function<bool()> playingBack;
};

/// Shows the server's airdrops: a ship lowers a chest on a cell, and the card in it flies to the winner's backpack.
/// It belongs on the in-match canvas, decides nothing and sends nothing.
class StarDelivery final : public Component {
public:
    StarDelivery();
    ~StarDelivery() override;

    /// Call it with every room snapshot; `clock` is the server's, in milliseconds. No list, which is what a match that
    /// is not running has, or another match takes every drop away at once.
    void Sync(DropBoard match, int matchId, std::int64_t clock, const std::vector<StarDropState>* states);

private:
    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::PinnedToCamera; }

    DropBoard board;
    int game = 0;
    std::unique_ptr<StarDropArt> art;
    /// A drop that is over stays here while the server lists it, so that it is not shown twice.
    std::map<std::int64_t, std::unique_ptr<StarDrop>> active;
};

}  // namespace ludo
