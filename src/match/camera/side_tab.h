#pragma once

#include <functional>

#include "engine/canvas/ui_rect.h"

/// The small key at the side panel's edge that folds it away and brings it back.
namespace ludo::SideTab {

UiRect& Make(Object& parent, std::function<void()> toggle);
/// Sizes, places and labels it for the screen and the fold. Cheap enough for every frame.
void Fit(UiRect& tab);

}  // namespace ludo::SideTab
