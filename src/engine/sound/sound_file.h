#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/sound/sound_clip.h"

namespace ludo {

enum class SoundFileKind { Wav, Mpeg };

/// The clip of a file's bytes; none when they are not of that kind, hold no sound, or hold more than about twelve
/// minutes of stereo. Only the beginning is read now: the clip is a deferred one.
Clip DecodeSound(std::string name, std::string bytes, SoundFileKind kind);

/// A ".mp3" file, or else a WAV file. None when it is missing; none and a warning when it is broken.
Clip ReadSound(const std::filesystem::path& file);

/// The ".wav" or ".mp3" resource of that name, or none. A file is read once, and gives the same clip ever after.
Clip LoadSound(std::string_view name);

}  // namespace ludo
