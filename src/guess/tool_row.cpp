/*
 * Re-parents keys that were built elsewhere: the talk key fills this object, and an extra key goes
 * into the settings sheet's band.
 */
#include "guess/tool_row.h"

namespace ludo {

void ToolRow::PlaceTalkKey(Image& key) const {
    key.Owner().SetParent(&Owner());
    Put(key, Place::Fill());
}

void ToolRow::PlaceExtra(UiObject key, Extra extra) const {
    // The horn spans 0.06 to 0.48 of the sheet's width, the backpack 0.52 to 0.94.
    const float left = extra == Extra::Horn ? 0.06f : 0.52f;
    key->SetParent(&extras->Owner());
    Put(key, Place::Box(left, 0.035f, left + 0.42f, 0.155f));
    Kit::Dress(*key->Get<Image>(), Skin::Key());
}

}  // namespace ludo
