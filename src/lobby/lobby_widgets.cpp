/*
 * Makes the keys, fields and pictures that the lobby's pages have in common, with sizes worked out
 * from the place they are given. Captions take a fixed share of the height and shrink if they are
 * still too wide. Pictures are either fitted as a square or cropped by `CoverCrop`, a widget that
 * `Cover` attaches to the picture and that recomputes the crop whenever the picture is resized.
 */
#include "lobby/lobby_widgets.h"

#include "lobby/room_records.h"
#include "look/pictures.h"
#include "look/riziviraz.h"

namespace ludo::LobbyKit {
namespace {

constexpr float CaptionShare = 0.42f;

// Sits on the same object as the picture and changes only its UVs. A new texture does not trigger
// it, so `Cover` has to be called again after one is set.
class CoverCrop final : public Widget {
public:
    void Show(Rect texturePart) {
        part = texturePart;
        OnResized();
    }

private:
    void OnResized() override {
        RawImage& picture = *Owner().Get<RawImage>();
        if (!picture.GetTexture()) return;
        // How far each axis must be stretched to fill the area. The lower bound of 1 unit keeps an
        // area that has no size yet from causing a division by zero below.
        const Vec2 zoom = glm::max(Area().Size(), Vec2{1}) / (part.Size() * picture.GetTexture()->Size());
        // The axis with the larger zoom shows all of `part`, the other is cut evenly on both
        // sides. A square texture in an area of 200 by 100 has zooms 2 and 1, hence halves of 0.5
        // and 0.25: full width and the middle half of the height.
        const Vec2 half = part.Size() * zoom / (2 * std::max(zoom.x, zoom.y));
        picture.SetUv(Rect::FromCorners(part.Center() - half, part.Center() + half));
    }

    Rect part{0, 0, 1, 1};
};

}  // namespace

KeyLook PillLook(Pill pill, TextSize size) {
    const bool amber = pill == Pill::Amber;
    return Kit::Shrinking(KeyLook{
        .skin = amber ? Skin::Confirm() : Riziviraz::Capsule(),
        .size = size,
        .ink = amber ? LudoFinish::InkBrown : LudoFinish::InkWarm,
        .captionPlace = Place::Box(0.1f, 0.16f, 0.9f, 0.86f),
    });
}

KeyWidget HeadPill(UiObject parent, std::string_view caption, const Place& place, Pill pill, Kit::Action action) {
    // A key 68 high gets a caption of about 28.6.
    KeyLook look = PillLook(pill, CaptionShare * place.size.y);
    look.shadow = Kit::DropInk(pill == Pill::Amber);
    return Kit::Key(parent, caption, place, look, std::move(action));
}

// The size has a floor of 18, which takes effect for fields lower than about 43 units.
TextField& TinyField(UiObject parent, std::string_view placeholder, const Place& place) {
    return Kit::Field(parent, placeholder, place,
                      {.skin = LudoFinish::Glass(),
                       .size = std::max(18.f, CaptionShare * place.size.y),
                       .bold = true,
                       .ink = {0.96f, 0.78f, 0.38f},
                       .hintAlpha = 0.4f,
                       .align = Align::Center,
                       .name = "每场"})
        .SetDigitsOnly();
}

LudoText& FittedText(UiObject parent, std::string_view text, const Place& place, const TextLook& look) {
    return Kit::Text(parent, text, place, Kit::Shrinking(look));
}

RawImage& SquarePicture(UiObject parent, std::string holderName, std::string name, const Place& place,
                        TexturePtr texture) {
    UiRect& holder = Kit::Node(parent, std::move(holderName), place);
    // Measured once, so the square keeps its size if the holder is resized later.
    const float side = std::min(holder.Width(), holder.Height());
    return Kit::Picture(holder, std::move(name), Place::Centered(side, side), std::move(texture));
}

TexturePtr Pilot(int seat) {
    constexpr std::array pilots{LudoLoginArt::Hamster, LudoLoginArt::Rabbit, LudoLoginArt::Fox, LudoLoginArt::Frog};
    // `at` throws for a seat outside 0..3, which includes the -1 of a player without a seat.
    return pilots.at(seat)();
}

RawImage& Cover(RawImage& picture, Rect part) {
    // A second call reuses the widget and replaces its part, so one picture never has two crops
    // competing.
    picture.Owner().GetOrAdd<CoverCrop>().Show(part);
    return picture;
}

RawImage& GamePicture(UiObject parent, std::string name, const Place& place, std::string_view kind) {
    // One picture holds both games, the classic one above.
    const Rect half{0.003f, kind == KindIndia ? 0.004f : 0.504f, 0.994f, 0.492f};
    return Cover(Kit::Picture(parent, std::move(name), place, LudoHomeArt::Named("Riziviraz/Pick")), half);
}

}  // namespace ludo::LobbyKit
