/*
 * Lets the input overwrite part of a valid voice recording, decodes the result as a voice message
 * or as a WAV or MPEG file, and plays whatever decodes for 0.03 s through a headless sound system.
 */
#include "audio/voice/voice_wav.h"
#include "engine/sound/sound_file.h"
#include "engine/sound/sound_source.h"
#include "engine/sound/sound_system.h"
#include "fuzz/targets.h"

namespace ludo {

void FuzzSound(FuzzedDataProvider& input) {
    // The input overwrites the beginning of a sound file, so that even the shortest gets past the header.
    std::string file = VoiceWav::Wav(std::vector(400, 0.5f), VoiceWav::Rate);
    const int kind = input.ConsumeIntegralInRange(0, 3);
    const char seat = input.ConsumeIntegral<char>();
    const std::size_t start = input.ConsumeIntegralInRange(0, 44);
    const bool endsThere = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    // With endsThere the file stops after the input's bytes; otherwise what is left of the
    // recording follows them.
    file.replace(start, endsThere ? std::string::npos : bytes.size(), bytes);

    const Clip clip = kind < 2 ? VoiceWav::ReadMessage(seat + file).clip
                               : DecodeSound("fuzz", file, kind == 2 ? SoundFileKind::Wav : SoundFileKind::Mpeg);
    if (!clip) return;
    clip->Samples();

    SoundSystem sound(SoundSystem::Mode::Headless);
    SoundSource source;
    source.Play(clip, kind < 2 ? Playback::Once : Playback::Loop);
    sound.StartCapture();
    sound.Advance(0.03);
}

}  // namespace ludo
