#pragma once

#include "look/place.h"
#include "look/screen_fit.h"

namespace ludo {

/// Equal keys, filled in row by row from a top left corner.
struct KeyGrid {
    Vec2 corner{0};
    Vec2 key{0};
    float gap = 0;
    int columns = 1;
    float fontSize = 0;

    Place At(int index) const;
};

/// Where the guess panel lies in the side strip of a canvas, and where its parts lie in it.
struct DockLayout {
    /// Between two keys, as a share of the panel's width.
    static constexpr float KeyGap = 0.027f;

    /// `boardWidth` is the share of the canvas that lies left of the strip.
    static DockLayout For(const LudoSideFit& fit, float boardWidth);

    Place panel;
    /// The top of the panel, where the board puts its own keys. Like the panel it is placed on the canvas.
    Place toolRow;
    /// The middle column of the tool row, between the board's own two keys.
    Place talkKey;
    Place banner;
    KeyGrid faces, parities, sums;
    Place notice;
    Place stakeStrip;
    KeyGrid stakes;
    Place confirm;

    float bannerFont = 0;
    float noticeFont = 0;
    float fieldFont = 0;
    float confirmFont = 0;
};

}  // namespace ludo
