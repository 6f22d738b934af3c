#include "account/account_style.h"

#include <fmt/format.h>

#include "look/pictures.h"
#include "look/riziviraz.h"

namespace ludo::AccountStyle {

TexturePtr Sky() {
    return LudoHomeArt::Named("Riziviraz/Arrival");
}

Skin Rounded(Color fill) {
    constexpr int Radius = 42;
    return Skin::Rounded(Radius, fill);
}

Skin Confirm() {
    return Skin::Art(Riziviraz::Confirm()).Or(LudoFinish::Primary());
}

TextField& Field(UiObject parent, std::string_view placeholder, const Place& place, const Skin& skin) {
    TextField& field = Kit::Field(parent, placeholder, place, {.skin = skin, .padding = 22});
    return field.SetCaretColor(Gold).SetSelectionColor(Gold.WithAlpha(0.28f));
}

std::string PointsText(int balance, std::string_view gap) {
    return balance < 0 ? "积分" : fmt::format("积分{}{}", gap, balance);
}

}  // namespace ludo::AccountStyle
