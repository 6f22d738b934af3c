#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/sound_clip.h"

/// Voice messages as they travel: WAV files of 16-bit samples.
namespace ludo::VoiceWav {

/// The rate of every take that is sent.
inline constexpr int Rate = 16000;

/// The mean of each frame's channels.
std::vector<float> MixDown(std::span<const float> samples, int channels);
/// By linear interpolation.
std::vector<float> Resample(std::vector<float> source, int sourceRate, int targetRate);

/// A mono file with a 44-byte header.
std::string Wav(std::span<const float> pcm, int sampleRate);
/// The mono clip of a received file, whose data is taken as 16-bit whatever it says. None when it is broken, empty or
/// slower than 8,000 Hz.
Clip WavClip(std::string_view wav);

/// What the server passes on: the speaker's seat, then the file.
struct LiveClip {
    Clip clip;
    /// Negative for no seat.
    int seat = -1;
};
/// `clip` is none for a message that is too short, too long or unreadable.
LiveClip ReadMessage(std::string_view message);

}  // namespace ludo::VoiceWav
