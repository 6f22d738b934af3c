#pragma once

#include "engine/render/sprite.h"

namespace ludo {

class Image;
class Object;

/// The navy and gold art theme: icons and key plates cut from two atlases, and three painted plates.
namespace Riziviraz {

/// Ids 0..3 are the badges of the seats.
enum IconId {
    DieIcon = 4,
    GearIcon = 5,
    YellowPilotIcon = 6,  ///< The first seat's badge, large, for the top bar.
    TopBarIcon = 7,
    HornIcon = 16,
    MicrophoneIcon = 17,
    BackpackIcon = 18,
};

/// None for an id outside 0..18 and while its atlas is missing; the same goes for the named ones below.
SpritePtr Icon(int id);

SpritePtr Score();    ///< A chip.
SpritePtr Focus();    ///< A highlighted chip.
SpritePtr Key();      ///< A key; nine-slice.
SpritePtr Gold();     ///< A chosen key; nine-slice.
SpritePtr Title();    ///< A banner.
SpritePtr Confirm();  ///< The amber confirm key.
SpritePtr Book();     ///< A key with a book on its left.
SpritePtr Play();     ///< A key with a play sign on its left.

/// Painted nine-slice plates, which are never missing.
const SpritePtr& Panel();
const SpritePtr& Strip();
const SpritePtr& Capsule();

/// Makes `image` show the whole of `sprite`, unsliced and in white. No sprite changes nothing.
void Art(Image& image, const SpritePtr& sprite);

/// Lays a soft contact shadow under the board.
void Shadow(Object& board);

}  // namespace Riziviraz
}  // namespace ludo
