#pragma once

#include <string_view>

#include "engine/render/sprite.h"

/// Pictures loaded by name. Art is optional: each of them is none while it is missing, and its user draws without it.
namespace ludo {

namespace LudoHomeArt {

/// The picture resource "DuviduZazud/" + `name`, else the PNG file of that name under Resources/DuviduZazud in the
/// profile's data folder. Kept once found.
TexturePtr Named(std::string_view name);
/// The whole of that picture as a sprite.
SpritePtr NamedSprite(std::string_view name);

TexturePtr Sea();
TexturePtr LobbyBoard();
/// A painted gold coin; never missing.
const SpritePtr& Coin();

}  // namespace LudoHomeArt

namespace LudoLoginArt {

TexturePtr Bg();
/// The game's name, in Chinese or English to suit the current language.
TexturePtr Title();

TexturePtr Hamster();
TexturePtr Rabbit();
TexturePtr Fox();
TexturePtr Frog();

TexturePtr Prop();
TexturePtr Ring();
TexturePtr Spark();
TexturePtr Star();
TexturePtr Streak();
TexturePtr GlassButton();

}  // namespace LudoLoginArt
}  // namespace ludo
