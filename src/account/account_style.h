#pragma once

#include "look/kit.h"

/// What the account screens have in common.
namespace ludo::AccountStyle {

inline constexpr int LoginOrder = 80;
inline constexpr int ChipOrder = 90;
inline constexpr int CardOrder = 140;
/// The two dialogs can be asked for on any screen, so they lie above all of them.
inline constexpr int CloseDialogOrder = 300;
inline constexpr int PopupOrder = 310;

inline constexpr Color Gold{0.96f, 0.77f, 0.26f};
inline constexpr Color InkOnGold{0.16f, 0.12f, 0.05f};
inline constexpr Color WarningInk{1, 0.62f, 0.55f};

/// The night view of the cloud port; none while it is missing.
TexturePtr Sky();

inline constexpr int CornerRadius = 42;
Skin Rounded(Color fill);

/// An input of a form, on `skin`.
TextField& Field(UiObject parent, std::string_view placeholder, const Place& place,
                 const Skin& skin = Rounded(Color::White.WithAlpha(0.08f)));

}  // namespace ludo::AccountStyle
