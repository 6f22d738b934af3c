#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "look/ludo_finish.h"
#include "look/ludo_text.h"
#include "look/place.h"

/// The widgets that every screen is built from. Each builder makes one child of `parent` (an object or any component)
/// and takes its arguments in one order: parent, name or text, place, look, action.
///
///     auto& shade = Kit::Shade(canvas, "提示层", {0.02f, 0.04f, 0.08f, 0.62f});
///     auto& card = Kit::Card(shade, "提示卡", Place::Centered(640, 280), LudoFinish::Glass());
///     Kit::Text(card, message, Place::At(36, 40, 568, 96), {.size = 32, .bold = true});
///     Kit::Key(card, "知道了", Place::At(220, 168, 200, 68), Kit::GoldKey(28), [layer = Ref{shade.Owner()}] {
///         layer->Destroy();
///     });
namespace ludo {

/// What an image shows. A colour, and a sprite of the palette or a plate of the theme, convert to one by themselves.
struct Skin {
    enum class Fit { Sliced, Stretched, KeepAspect };

    /// A solid rectangle.
    Skin(Color solid = Color::White) : color(solid) {}
    /// Nine-sliced, or glass for a glass marker, as LudoFinish::Apply has it.
    Skin(SpritePtr plate, Color tint = Color::White, Fit how = Fit::Sliced)
        : sprite(std::move(plate)), color(tint), fit(how) {}

    /// The whole sprite stretched over the image, as Riziviraz::Art has it.
    static Skin Art(SpritePtr art, Color tint = Color::White) { return {std::move(art), tint, Fit::Stretched}; }
    /// The whole sprite, as large as fits without distortion.
    static Skin Icon(SpritePtr icon, Color tint = Color::White) { return {std::move(icon), tint, Fit::KeepAspect}; }
    /// A rectangle of one colour with corners of that radius.
    static Skin Rounded(int radius, Color fill);
    /// The theme's plain, chosen and confirming keys; while their art is missing, the palette's.
    static Skin Key();
    static Skin Gold();
    static Skin Confirm();

    /// This skin, or `fallback` when its art is missing.
    Skin Or(const Skin& fallback) const { return sprite ? *this : fallback; }

    SpritePtr sprite;
    Color color;
    Fit fit = Fit::Sliced;
};

/// The look of a label: `{.size = 0.4f * height, .bold = true, .color = LudoFinish::InkWarm}`.
struct TextLook {
    TextSize size = 24;
    bool bold = false;
    Color color = Color::White;
    /// As it reads from left to right; a right-to-left language mirrors it.
    Align align = Align::Center;
    /// In every language: wraps, and shrinks down to this size to fit. Without it Chinese keeps its size and overflows,
    /// and other languages shrink down to 12.
    std::optional<TextSize> shrinkTo;
    /// In every language: keeps its size and its lines, and runs over its rectangle if need be.
    bool overflow = false;
    std::optional<TextEffect> shadow;
    /// Of its object; without one that is named after the text, or "字" when there is none.
    std::string name;
};

/// The look of a key: its plate, and its centred caption.
struct KeyLook {
    Skin skin;
    TextSize size = 28;
    bool bold = true;
    Color ink = Color::White;
    Place captionPlace = Place::Fill();
    std::optional<TextSize> shrinkTo;
    std::optional<TextEffect> shadow;
    /// Of its object; without one that is named after the caption, or "按钮" when there is none.
    std::string name;
    /// No click is heard.
    bool silent = false;
};

/// The look of a text field. Its placeholder looks like its text, at `hintAlpha`.
struct FieldLook {
    Skin skin;
    TextSize size = 26;
    bool bold = false;
    Color ink = Color::White;
    float hintAlpha = 0.35f;
    Align align = Align::MiddleLeft;
    /// Between the text and the field's left and right edges.
    float padding = 0;
    /// Of its object; without one that is named after the placeholder.
    std::string name;
};

/// The parts of a key. It can be kept in a field, and reads as empty until it is built and once it is gone.
struct KeyWidget {
    Ref<Image> plate;
    Ref<Button> button;
    Ref<LudoText> caption;

    explicit operator bool() const { return static_cast<bool>(plate); }
    operator UiObject() const { return *plate; }
    Object& Owner() const { return plate->Owner(); }

    /// For another state of the key: chosen, switched on.
    void Paint(const Skin& skin, Color ink) const;
};

namespace Kit {

using Action = std::function<void()>;

/// The root of a screen: an overlay canvas whose keys sink under the finger. A higher `order` lies on top.
Canvas& Screen(Object* parent, std::string name, int order, float match = 0.5f);

/// An empty rectangle, to group other things.
UiRect& Node(UiObject parent, std::string name, const Place& place = Place::Fill());

// Images

/// An image that taps go through.
Image& Plate(UiObject parent, std::string name, const Place& place, const Skin& skin);
/// An image that keeps taps from whatever lies behind it.
Image& Card(UiObject parent, std::string name, const Place& place, const Skin& skin);
/// A card on a shade: a tap on it is no tap on the shade.
Image& Sheet(UiObject parent, std::string name, const Place& place, const Skin& skin);
/// An undistorted sprite that taps go through. Without a sprite it shows nothing.
Image& Icon(UiObject parent, std::string name, const Place& place, SpritePtr sprite, Color tint = Color::White);
/// A texture stretched over its rectangle, that taps go through. Without a texture it shows nothing.
RawImage& Picture(UiObject parent, std::string name, const Place& place, TexturePtr texture);
/// A layer over the whole parent that takes every tap, in place of an earlier child of that name. A tap on it, or on
/// anything in it that is no key, runs `tapped` without a click.
Image& Shade(UiObject parent, std::string name, Color color, Action tapped = {});

/// Gives an image another skin. Cheap enough for every frame.
Image& Dress(Image& image, const Skin& skin);

// Labels

/// A label that shows the translation of `text` and follows the language.
LudoText& Text(UiObject parent, std::string_view text, const Place& place, const TextLook& look);
/// A label that is never translated: for what players have written.
Label& PlainText(UiObject parent, std::string_view text, const Place& place, const TextLook& look);

/// A TextLook or a KeyLook that shrinks to fit, down to half its size but not below 10.
template <class Look>
Look Shrinking(Look look) {
    look.shrinkTo = std::max(10, look.size / 2);
    return look;
}

/// The shadow under the caption of a gold key, or of a dark one.
constexpr TextEffect DropInk(bool gold) {
    return {{0.12f, 0.06f, 0.02f, gold ? 0.4f : 0.72f}, {0, -2}};
}

/// A quick guess at the width of `text`: 0.62 of the size for an ASCII character, the whole size for any other.
float InkWidth(std::string_view text, float size);

// Keys and fields

/// A plate with a caption. A tap clicks and then runs `action`, which may destroy the key.
KeyWidget Key(UiObject parent, std::string_view caption, const Place& place, const KeyLook& look, Action action);
/// Brown ink on the palette's gold key.
KeyLook GoldKey(TextSize size);
/// Warm ink on the palette's navy key.
KeyLook NavyKey(TextSize size);

/// Makes any image a key: a tap clicks and then runs `action`.
Button& OnTap(Drawable& drawable, Action action);
Button& OnSilentTap(Drawable& drawable, Action action);

/// One line of typed text with a translated placeholder. Chain SetSecret, SetDigitsOnly or SetLimit onto it.
TextField& Field(UiObject parent, std::string_view placeholder, const Place& place, const FieldLook& look);

/// A window that scrolls a column: add rows to its Content(), each a label or sized by SizeHint::Set.
ScrollView& List(UiObject parent, std::string name, std::string columnName, const Place& place, StackOptions column,
                 ScrollOptions scrolling = {});

}  // namespace Kit
}  // namespace ludo
