#pragma once

#include "look/kit.h"

/// The player's one portrait, and the marks that show it on every screen.
namespace ludo::Portrait {

/// A picture of fewer bytes is neither decoded nor sent.
inline constexpr std::size_t SmallestPicture = 32;

bool Loaded();
/// Makes the bytes of a PNG or JPEG file the portrait; broken ones change nothing.
void Use(std::string_view bytes);
void Forget();

/// For as long as it lives `mark` has a white border, and shows the portrait, cut round, in place of its own sprite and
/// `letter` once there is one.
void Watch(Image& mark, Label* letter, Kit::Action tapped);

}  // namespace ludo::Portrait
