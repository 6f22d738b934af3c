#pragma once

#include "engine/render/sprite.h"

/// The painted sprites of the voice dock. All but the panel are white, to be tinted.
namespace ludo::VoiceArt {

/// A disc with a golden rim.
const SpritePtr& Circle();
const SpritePtr& Microphone();
const SpritePtr& Horn();
/// One wave of sound, that travels to the right.
const SpritePtr& Arc();
/// The talk sheet's card; nine-slice.
const SpritePtr& Panel();

}  // namespace ludo::VoiceArt
