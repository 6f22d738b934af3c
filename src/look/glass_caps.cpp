/*
 * Draws a glass key from four child pictures, of which either the whole one or the three slices
 * are enabled. Show stores the color and Fit picks the form from the rectangle's proportions; a
 * resize runs Fit again. The pieces exist from Wake to OnDestroy and are only switched, moved and
 * given new textures in between.
 */
#include "look/glass_caps.h"

#include "look/pictures.h"
#include "look/place.h"

namespace ludo {
namespace {

constexpr const char* PieceNames[] = {"玻璃左", "玻璃中", "玻璃右", "玻璃整"};

/// From these widths over height on, a key is drawn with the short caps, and with those of a bar.
constexpr float ShortAspect = 1.55f;
constexpr float BarAspect = 3.3f;
/// Of the key's width.
constexpr float WidestCap = 0.42f;
/// How far the middle reaches under each cap: a share of the height, and the least in units.
constexpr float OverlapRate = 0.06f;
constexpr float LeastOverlap = 2;
constexpr float PressedShade = 0.58f;

TexturePtr CapPicture(std::string_view color, std::string_view set, std::string_view side) {
    return LudoHomeArt::Named(fmt::format("ui-glass-{}-{}-{}", color, set, side));
}

}  // namespace

// Probes one cap of each set; the fitting methods check the other pictures when they need them.
bool GlassCaps::Available(std::string_view color) {
    return CapPicture(color, "key", "l") && CapPicture(color, "short", "l") && CapPicture(color, "bar", "l");
}

void GlassCaps::TakeOff(Object& object) {
    if (GlassCaps* caps = object.Get<GlassCaps>()) caps->Remove();
}

void GlassCaps::Show(std::string_view glassColor) {
    if (glassColor == color) return;
    color = glassColor;
    Fit();
}

void GlassCaps::SetPressed(bool down) {
    // Shades the disabled pieces too, so a key that changes form while pressed stays dark.
    for (const Ref<RawImage>& piece : pieces) {
        if (piece) piece->SetColor(Color::White.Shaded(down ? PressedShade : 1));
    }
}

void GlassCaps::Wake() {
    Widget::Wake();
    for (int i = 0; i < PieceCount; ++i) {
        RawImage& piece = RawImage::Create(*this, PieceNames[i]).SetTakesTaps(false);
        // Stays off until Fit has found a picture for it.
        piece.SetEnabled(false);
        piece.Area().Stretch();
        piece.Owner().SetSiblingIndex(i);
        pieces[i] = piece;
    }
}

void GlassCaps::OnDestroy() {
    for (const Ref<RawImage>& piece : pieces) {
        // The pieces are objects of their own, so TakeOff, which removes only the widget, would
        // otherwise leave them behind.
        if (piece) piece->Owner().Destroy();
    }
}

void GlassCaps::Fit() {
    const Vec2 size = Area().Size();
    // A resize can arrive before Show has set a color or Wake has made the pieces. Whole is made
    // last, so its presence vouches for the others. The size test also keeps the division below
    // from zero.
    if (color.empty() || !pieces[Whole] || size.x < 2 || size.y < 2) return;
    const float aspect = size.x / size.y;
    if (aspect < ShortAspect) {
        FitWhole();
    } else {
        // A key of 200 by 100 has aspect 2 and gets the short caps, one of 400 by 100 those of a
        // bar; 120 by 100 stays whole.
        FitSlices(aspect < BarAspect ? "short" : "bar");
    }
}

void GlassCaps::FitWhole() {
    TexturePtr whole = CapPicture(color, "key", "full");
    if (!whole) whole = CapPicture(color, "key", "m");
    if (!whole) return;
    pieces[Whole]->SetTexture(whole);
    EnablePieces(false);
}

void GlassCaps::FitSlices(std::string_view set) {
    const TexturePtr left = CapPicture(color, set, "l");
    const TexturePtr middle = CapPicture(color, set, "m");
    const TexturePtr right = CapPicture(color, set, "r");
    if (!left || !middle || !right) return;

    const Vec2 size = Area().Size();
    // For 200 by 100 and a cap picture of aspect 0.5, the cap is min(50, 84) = 50 wide, and the
    // middle starts at 50 - max(2, 6) = 44, so no seam shows.
    const float cap = std::min(size.y * left->Aspect(), size.x * WidestCap);
    const float inset = cap - std::max(LeastOverlap, size.y * OverlapRate);
    // The box has no width of its own: the negative inset widens it from the left edge by `cap`.
    // The right cap mirrors this.
    Put(pieces[Left]->SetTexture(left), Place::Box(0, 0, 0, 1).Inset(0, 0, -cap, 0));
    Put(pieces[Middle]->SetTexture(middle), Place::Fill().Inset(inset, 0, inset, 0));
    Put(pieces[Right]->SetTexture(right), Place::Box(1, 0, 1, 1).Inset(-cap, 0, 0, 0));
    EnablePieces(true);
}

void GlassCaps::EnablePieces(bool sliced) {
    for (const Piece slice : {Left, Middle, Right}) pieces[slice]->SetEnabled(sliced);
    pieces[Whole]->SetEnabled(!sliced);
}

}  // namespace ludo
