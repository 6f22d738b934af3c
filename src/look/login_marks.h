#pragma once

#include "engine/render/sprite.h"

/// Line icons, white on a clear ground: tint them through their image.
namespace ludo::LoginMarks {

enum Mark { User, Lock, Phone, Tick, Globe, Wing };

const SpritePtr& Get(Mark mark);

}  // namespace ludo::LoginMarks
