/*
 * Builds the screens' widgets by layering small builders: Node makes a placed rectangle, Card puts
 * a dressed Image on it, Plate is a Card that lets taps through, and Key and Field add behaviour
 * and labels to a Card. A change of look goes through Dress, which chooses between glass and an
 * ordinary sprite, so call it rather than setting the sprite directly. Key taps end in
 * OnSilentTap; a ShadeTap serves layers that should react without behaving like a key.
 */
#include "look/kit.h"

#include "audio/ludo_sfx.h"
#include "engine/core/utf.h"
#include "look/glass_caps.h"
#include "look/ludo_lang.h"
#include "look/ludo_press.h"
#include "look/painting.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

/// A key whose art is missing would be a white box: it takes the key of the palette that its ink can be read on.
Skin KeySkin(const Skin& skin, Color ink) {
    // Only a skin left at plain white without a sprite counts as missing; a deliberate solid
    // colour passes through unchanged.
    if (skin.sprite || skin.color != Color::White) return skin;
    // The brightest channel decides: ink {0.4, 0.2, 0.1} is dark and gets the gold key, while ink
    // with a channel at 0.5 or more gets the navy one.
    const bool darkInk = std::max({ink.r, ink.g, ink.b}) < 0.5f;
    return darkInk ? LudoFinish::NightOn() : LudoFinish::NightOff();
}

}  // namespace

Skin Skin::Rounded(int radius, Color fill) {
    return {Shapes::Rounded(radius), fill};
}

Skin Skin::Key() {
    return Skin{Riziviraz::Key()}.Or(LudoFinish::NightOff());
}

Skin Skin::Gold() {
    return Skin{Riziviraz::Gold()}.Or(LudoFinish::NightOn());
}

Skin Skin::Confirm() {
    return Art(Riziviraz::Confirm()).Or(LudoFinish::Primary());
}

// Needs a built key, since it dereferences plate and caption. A skin with missing art falls back
// by the new ink, as in Key.
void KeyWidget::Paint(const Skin& skin, Color ink) const {
    Kit::Dress(*plate, KeySkin(skin, ink));
    caption->SetColor(ink);
}

namespace Kit {
namespace {

/// Not a Button, so that the whole layer neither sinks nor dims under the finger.
class ShadeTap final : public Component, public PointerHandler {
public:
    explicit ShadeTap(Action action) : tapped(std::move(action)) {}

private:
    void OnClick(const UiPointer&) override { tapped(); }

    Action tapped;
};

std::string ObjectName(std::string_view given, std::string_view text, std::string_view otherwise) {
    return std::string{!given.empty() ? given : !text.empty() ? text : otherwise};
}

template <class LabelType>
LabelType& MakeLabel(UiObject parent, std::string_view text, const Place& place, const TextLook& look) {
    LabelType& label = Node(parent, ObjectName(look.name, text, "字"), place).Owner().template Add<LabelType>();
    label.SetFont(LudoLang::CurrentFont()).SetBold(look.bold).SetFontSize(look.size).SetAlignment(look.align);
    label.SetText(text).SetColor(look.color);
    if (look.shadow) label.SetShadow(look.shadow->color, look.shadow->offset);
    LudoLang::Mirror(label);
    return label;
}

TextFit FitOf(const TextLook& look) {
    return {.shrinkTo = look.shrinkTo, .overflow = look.overflow};
}

}  // namespace

Canvas& Screen(Object* parent, std::string name, int order, float match) {
    Canvas& canvas = Canvas::Create(parent, std::move(name), {.order = order, .match = match});
    LudoPress::Arm(canvas.Owner());
    return canvas;
}

UiRect& Node(UiObject parent, std::string name, const Place& place) {
    return Put(UiRect::Create(parent, std::move(name)), place);
}

Image& Plate(UiObject parent, std::string name, const Place& place, const Skin& skin) {
    return Card(parent, std::move(name), place, skin).SetTakesTaps(false);
}

Image& Card(UiObject parent, std::string name, const Place& place, const Skin& skin) {
    return Dress(Node(parent, std::move(name), place).Owner().Add<Image>(), skin);
}

Image& Sheet(UiObject parent, std::string name, const Place& place, const Skin& skin) {
    Image& sheet = Card(parent, std::move(name), place, skin);
    // The empty handler takes the click, which would otherwise pass up to the ShadeTap of the
    // shade that the sheet lies on and run its action.
    sheet.Owner().Add<ShadeTap>([] {});
    return sheet;
}

Image& Icon(UiObject parent, std::string name, const Place& place, SpritePtr sprite, Color tint) {
    // Without a sprite the tint alone would draw a solid rectangle, so the skin becomes clear.
    return Plate(parent, std::move(name), place, Skin::Icon(std::move(sprite), tint).Or(Color::Clear));
}

RawImage& Picture(UiObject parent, std::string name, const Place& place, TexturePtr texture) {
    RawImage& picture = RawImage::Create(parent, std::move(name), std::move(texture)).SetTakesTaps(false);
    picture.SetEnabled(picture.GetTexture() != nullptr);
    Put(picture, place);
    return picture;
}

Image& Shade(UiObject parent, std::string name, Color color, Action tapped) {
    // The lookup needs the name before it is moved from below. Removing the earlier layer keeps
    // repeated calls from stacking shades.
    if (Object* earlier = parent->Find(name)) earlier->Destroy();
    Image& shade = Card(parent, std::move(name), Place::Fill(), color);
    // An empty action gets no handler, since calling an empty std::function throws; the card still
    // blocks taps.
    if (tapped) shade.Owner().Add<ShadeTap>(std::move(tapped));
    return shade;
}

Image& Dress(Image& image, const Skin& skin) {
    // A glass marker brings its own colours: the skin's tint and fit are ignored on this path.
    if (LudoFinish::GlassKey(skin.sprite)) {
        LudoFinish::Apply(image, skin.sprite);
        return image;
    }
    // An image that was glass before may still carry caps, which do not belong to the new sprite.
    GlassCaps::TakeOff(image.Owner());
    image.SetSprite(skin.sprite).SetSliced(skin.fit == Skin::Fit::Sliced);
    return image.SetKeepAspect(skin.fit == Skin::Fit::KeepAspect).SetColor(skin.color);
}

LudoText& Text(UiObject parent, std::string_view text, const Place& place, const TextLook& look) {
    return MakeLabel<LudoText>(parent, text, place, look).SetFit(FitOf(look));
}

Label& PlainText(UiObject parent, std::string_view text, const Place& place, const TextLook& look) {
    Label& label = MakeLabel<Label>(parent, text, place, look);
    FitOf(look).Apply(label);
    return label;
}

float InkWidth(std::string_view text, float size) {
    constexpr float AsciiShare = 0.62f;
    // UTF-8 uses bytes below 0x80 for ASCII alone, so the rest of the length is other characters:
    // "ab中" at size 20 gives 20 * (0.62 * 2 + 1) = 44.8.
    const auto ascii = std::ranges::count_if(text, [](unsigned char byte) { return byte < 0x80; });
    return size * (AsciiShare * ascii + (Utf::Length(text) - ascii));
}

KeyWidget Key(UiObject parent, std::string_view caption, const Place& place, const KeyLook& look, Action action) {
    Image& plate = Card(parent, ObjectName(look.name, caption, "按钮"), place, KeySkin(look.skin, look.ink));
    Button& button = look.silent ? OnSilentTap(plate, std::move(action)) : OnTap(plate, std::move(action));
    LudoText& label = Text(plate, caption, look.captionPlace,
                           {.size = look.size,
                            .bold = look.bold,
                            .color = look.ink,
                            .shrinkTo = look.shrinkTo,
                            .shadow = look.shadow,
                            .name = "字"});
    return {plate, button, label};
}

KeyLook GoldKey(TextSize size) {
    return {.skin = LudoFinish::Primary(), .size = size, .ink = LudoFinish::InkBrown};
}

KeyLook NavyKey(TextSize size) {
    return {.skin = LudoFinish::NightOff(), .size = size, .ink = LudoFinish::InkWarm};
}

Button& OnTap(Drawable& drawable, Action action) {
    // Sound first, action last: the action may destroy the key, and nothing is touched after it.
    // An empty action still clicks.
    return OnSilentTap(drawable, [action = std::move(action)] {
        LudoSfx::Ui();
        if (action) action();
    });
}

Button& OnSilentTap(Drawable& drawable, Action action) {
    // Switches taps on again for a drawable that had them off, such as a Plate.
    Button& button = Button::On(drawable.SetTakesTaps(true), std::move(action));
    button.tints.highlighted = Color::White;
    LudoPress::Arm(button);
    return button;
}

TextField& Field(UiObject parent, std::string_view placeholder, const Place& place, const FieldLook& look) {
    Image& plate = Card(parent, ObjectName(look.name, placeholder, "字"), place, look.skin);
    const Place line = Place::Fill().Inset(look.padding, 0, look.padding, 0);
    TextLook textLook{.size = look.size, .bold = look.bold, .color = look.ink, .align = look.align, .name = "Text"};
    // Replaces the fit that Text has just set, so that typed text keeps its size instead of
    // shrinking.
    Label& typed = Text(plate, "", line, textLook).SetFit({.overflow = true});

    // Changed only after the typed label is built, so the alpha is scaled for the placeholder
    // alone: opaque ink gives 1 * 0.35 = 0.35 by default.
    textLook.color.a *= look.hintAlpha;
    textLook.name = "Placeholder";
    return plate.Owner().Add<TextField>(typed, Text(plate, placeholder, line, textLook));
}

ScrollView& List(UiObject parent, std::string name, std::string columnName, const Place& place, StackOptions column,
                 ScrollOptions scrolling) {
    ScrollView& view = ScrollView::Create(parent, std::move(name), std::move(columnName), scrolling);
    Put(view, place);
    view.Content().Owner().Add<ColumnLayout>(column);
    return view;
}

}  // namespace Kit
}  // namespace ludo
