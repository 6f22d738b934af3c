#pragma once

#include "engine/canvas/layout.h"

namespace ludo {

/// Keeps track of the layouts whose content has changed, and runs them: all widths first, then the heights that follow
/// from them.
class Layouts {
public:
    /// It has a layout or a fitter.
    static bool Drives(const UiRect& rect);
    /// What `rect` holds or asks for has changed. It costs little where no layout cares.
    static void Queue(UiRect& rect);
    static void RunDue();

    /// What the content of `rect` and its hints ask for. A height holds for the present width.
    static SizeWish WishOf(const UiRect& rect, Along axis);
};

}  // namespace ludo
