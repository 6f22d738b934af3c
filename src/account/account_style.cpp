/*
 * Gives the account screens their shared look: the sky picture, the rounded skin, and an input
 * field whose caret and selection are gold on whatever skin is passed.
 */
#include "account/account_style.h"

#include "look/pictures.h"

namespace ludo::AccountStyle {

TexturePtr Sky() {
    return LudoHomeArt::Named("Riziviraz/Arrival");
}

Skin Rounded(Color fill) {
    return Skin::Rounded(CornerRadius, fill);
}

TextField& Field(UiObject parent, std::string_view placeholder, const Place& place, const Skin& skin) {
    TextField& field = Kit::Field(parent, placeholder, place, {.skin = skin, .padding = 22});
    return field.SetCaretColor(Gold).SetSelectionColor(Gold.WithAlpha(0.28f));
}

}  // namespace ludo::AccountStyle
