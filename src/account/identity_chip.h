#pragma once

#include "look/kit.h"
#include "look/screen_fit.h"

namespace ludo {

/// The sizes of the chip's parts, in canvas units.
struct IdentityLayout {
    /// With the side panel `folded` the chip has no keys and is only as wide as it needs to be.
    static IdentityLayout For(const LudoSideFit& canvas, bool folded);

    float height = 0, width = 0;
    float avatar = 0, key = 0;
    float nameX = 0, nameWidth = 0;
    float pointsX = 0, pointsWidth = 0;
};

/// The bar at the top left with the player's portrait, name and points, and the keys "注销" and "退出".
class IdentityChip final : public Widget {
public:
    /// On a canvas of its own.
    static IdentityChip& Open(Object& parent);

    /// Without a portrait the avatar takes the boards' gold.
    void PaintSeat();

private:
    void Wake() override;
    void Update() override;

    void Fit();

    Ref<Image> chip;
    Ref<Image> avatar;
    Ref<Label> initial;
    Ref<Label> name;
    Ref<LudoText> goldLine;
    KeyWidget closeKey;
    KeyWidget signOutKey;

    LudoSideFit laidFor;
    bool laidFolded = false;
    std::optional<int> shownBalance;
};

}  // namespace ludo
