#pragma once

#include "look/kit.h"

/// The keys, fields and pictures that several of the lobby's pages share.
namespace ludo::LobbyKit {

/// `right` in from the parent's right edge, and `top` below its top.
constexpr Place FromTopRight(float right, float top, float width, float height) {
    return Place::Pin(Anchor::TopRight, {-right, -top}, {width, height});
}

enum class Pill { Amber, Plain };

/// A key whose caption is sized by its height, which `place` must state in units.
KeyWidget HeadPill(UiObject parent, std::string_view caption, const Place& place, Pill pill, Kit::Action action);
/// The plate and ink of such a key.
KeyLook PillLook(Pill pill, TextSize size);

/// A small field for a whole number, sized likewise.
TextField& TinyField(UiObject parent, std::string_view placeholder, const Place& place);

/// A label that shrinks to fit.
LudoText& FittedText(UiObject parent, std::string_view text, const Place& place, const TextLook& look);

/// A holder at `place`, and in its middle the largest square of `texture` that fits.
RawImage& SquarePicture(UiObject parent, std::string holderName, std::string name, const Place& place,
                        TexturePtr texture);

/// The pilot of seat 0..3.
TexturePtr Pilot(int seat);

/// From now on the picture shows as much of the middle of `part` of its texture as fills it without distortion.
RawImage& Cover(RawImage& picture, Rect part = {0, 0, 1, 1});

/// The picture of one of the two games, covering `place`.
RawImage& GamePicture(UiObject parent, std::string name, const Place& place, std::string_view kind);

}  // namespace ludo::LobbyKit
