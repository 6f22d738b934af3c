#pragma once

#include "engine/core/instances.h"
#include "look/kit.h"

namespace ludo {

/// Where the small keys of a match stand: the talk key at the top of the guess panel, and the horn and the backpack in
/// the bottom band of the board's settings sheet. Its object is the talk key's place, and is inactive while the side
/// panel is folded.
class ToolRow final : public Component, public Instances<ToolRow> {
public:
    enum class Extra { Horn, Backpack };

    void SetExtras(UiRect& sheet) { extras = sheet; }
    /// False until the board has handed in its sheet.
    bool ToolReady() const { return static_cast<bool>(extras); }

    void PlaceTalkKey(Image& key) const;
    /// Moves a key into its half of the sheet's band, and gives it the plate of the sheet's other keys.
    void PlaceExtra(UiObject key, Extra extra) const;

private:
    Ref<UiRect> extras;
};

}  // namespace ludo
