#pragma once

#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace ludo {

class Image;

/// The palette: the inks, and the enamel and glass plates of keys, panels and cards. Each is painted on first use.
namespace LudoFinish {

inline constexpr Color InkWarm{1, 0.9569f, 0.8392f};        ///< On dark plates.
inline constexpr Color InkBrown{0.1804f, 0.1098f, 0.051f};  ///< On gold keys.
inline constexpr Color InkMuted{0.6039f, 0.6392f, 0.698f};

const SpritePtr& Glass();       ///< A navy enamel plate.
const SpritePtr& NightOff();    ///< A navy key.
const SpritePtr& NightOn();     ///< A gold key.
const SpritePtr& Primary();     ///< The very same sprite as NightOn.
const SpritePtr& ReadyGreen();  ///< A green key.
const SpritePtr& SeatGlass();   ///< A navy card, slightly see-through.
const SpritePtr& Metal();       ///< A brushed gold plate.
const SpritePtr& Sapphire();    ///< A blue jewel plate.

/// A round gem in the colour of `seat`, which is held within 0..3.
const SpritePtr& Gem(int seat);

/// Markers, not pictures: Apply turns them into dark, gold and blue glass.
const SpritePtr& ClearGlass();
const SpritePtr& AmberGlass();
const SpritePtr& BlueGlass();
/// "dark", "gold" or "blue" for a marker; none for any other sprite.
std::optional<std::string_view> GlassKey(const SpritePtr& sprite);

/// Makes `image` show `sprite` nine-sliced and in white: set a tint afterwards. A glass marker shows as GlassCaps, or
/// without their pictures as painted glass. No sprite changes nothing.
void Apply(Image& image, const SpritePtr& sprite);

}  // namespace LudoFinish
}  // namespace ludo
