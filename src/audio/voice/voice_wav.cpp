/*
 * Writes and reads the WAV files of voice messages. Outgoing samples pass through `MixDown`,
 * `Resample` and `Wav`; an incoming message goes through `ReadMessage`, which takes off the seat,
 * and `WavClip`, which walks the file's chunks and mixes the result to mono. The byte readers
 * check no bounds, so their callers test sizes first.
 */
#include "audio/voice/voice_wav.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/core/math.h"

namespace ludo::VoiceWav {
namespace {

constexpr std::size_t HeaderSize = 44;
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;
constexpr std::size_t SampleSize = 2;
constexpr int LowestRate = 8000;

constexpr std::size_t SeatSize = 4;
constexpr int Seats = 4;
// In bytes, seat included. Eight seconds at 16,000 Hz come to 256,048, which fits.
constexpr std::size_t LongestMessage = 300'000;

// Numbers are little-endian.

void Put16(std::string& bytes, std::uint32_t value) {
    // Only the low 16 bits are written, so `Put32` can pass its value unmasked and negative
    // samples come out in two's complement.
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& bytes, std::uint32_t value) {
    Put16(bytes, value);
    Put16(bytes, value >> 16);
}

std::uint32_t Get16(std::string_view bytes, std::size_t at) {
    // Without the casts a signed `char` above 127 would spread its sign over the higher bits.
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t Get32(std::string_view bytes, std::size_t at) {
    return Get16(bytes, at) | Get16(bytes, at + 2) << 16;
}

}  // namespace

std::vector<float> MixDown(std::span<const float> samples, int channels) {
    // `channels` must not be zero. An incomplete last frame is left out.
    std::vector<float> mono(samples.size() / channels);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const std::span<const float> frame = samples.subspan(i * channels, channels);
        mono[i] = std::accumulate(frame.begin(), frame.end(), 0.f) / static_cast<float>(channels);
    }
    return mono;
}

std::vector<float> Resample(std::vector<float> source, int sourceRate, int targetRate) {
    if (sourceRate == targetRate || source.empty()) return source;
    const auto from = static_cast<float>(sourceRate);
    const auto to = static_cast<float>(targetRate);
    const float step = from / to;
    const std::size_t last = source.size() - 1;

    // From 48,000 to 16,000 Hz, 4,800 samples become 1,600, each read three source samples after
    // the one before.
    std::vector<float> target(std::max(RoundToInt(to / from * static_cast<float>(source.size())), 1));
    for (std::size_t i = 0; i < target.size(); ++i) {
        const float at = step * static_cast<float>(i);
        // Both indexes stop at the last sample. Doubling the rate of four samples reads at 3.5 in
        // the end, between the last sample and itself.
        const std::size_t before = std::min(static_cast<std::size_t>(at), last);
        const float between = at - static_cast<float>(before);
        target[i] = (1 - between) * source[before] + between * source[std::min(before + 1, last)];
    }
    return target;
}

std::string Wav(std::span<const float> pcm, int sampleRate) {
    constexpr int PcmFormat = 1;
    constexpr int Channels = 1;
    const std::size_t dataSize = pcm.size() * SampleSize;

    std::string wav = "RIFF";
    wav.reserve(HeaderSize + dataSize);
    // The RIFF size leaves out its own tag and size field: 1,600 samples give 44 + 3,200 - 8 =
    // 3,236.
    Put32(wav, HeaderSize + dataSize - ChunkHeaderSize);
    wav += "WAVEfmt ";
    Put32(wav, FormatSize);
    Put16(wav, PcmFormat);
    Put16(wav, Channels);
    Put32(wav, sampleRate);
    Put32(wav, sampleRate * SampleSize);
    Put16(wav, SampleSize);
    Put16(wav, SampleSize * 8);
    wav += "data";
    Put32(wav, dataSize);
    for (const float sample : pcm) {
        // A NaN would pass through to an integer cast that has no defined result, so it becomes
        // silence.
        Put16(wav, std::isnan(sample) ? 0 : static_cast<int>(Clamp(sample * 32767, -32768, 32767)));
    }
    return wav;
}

Clip WavClip(std::string_view wav) {
    // A quick test of a few letters; the chunks are checked below.
    if (wav.size() < HeaderSize || !wav.starts_with("RI") || wav[8] != 'W') return nullptr;

    SoundFormat format{.rate = Rate, .channels = 1};
    std::string_view data;
    for (std::string_view rest = wav.substr(RiffHeaderSize); rest.size() >= ChunkHeaderSize;) {
        const std::size_t size = Get32(rest, 4);
        // The loop's condition guarantees a whole chunk header, so the subtraction can't wrap. A
        // chunk that claims more than remains rejects the file.
        if (size > rest.size() - ChunkHeaderSize) return nullptr;
        const std::string_view body = rest.substr(ChunkHeaderSize, size);
        if (rest.starts_with("fmt ") && size >= FormatSize) {
            format = {.rate = static_cast<int>(Get32(body, 4)), .channels = static_cast<int>(Get16(body, 2))};
        }
        // Samples are decoded after the walk, so the format chunk may come before or after the
        // data, and unknown chunks are skipped.
        if (rest.starts_with("data")) data = body;
        rest.remove_prefix(ChunkHeaderSize + size);
    }
    // Zero channels would divide by zero in `MixDown`. A rate too large for `int` turns negative
    // and fails here as well. At least one whole frame is required.
    if (format.channels == 0 || format.rate < LowestRate || data.size() < SampleSize * format.channels) return nullptr;

    std::vector<float> samples(data.size() / SampleSize);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The 16-bit cast restores the sign: 0xFFFF becomes -1, and 0x8000 gives exactly -1.0
        // after the division.
        samples[i] = static_cast<float>(static_cast<std::int16_t>(Get16(data, i * SampleSize))) / 32768;
    }
    return SoundClip::FromSamples("喊话", MixDown(samples, format.channels), {.rate = format.rate});
}

LiveClip ReadMessage(std::string_view message) {
    if (message.size() < SeatSize + HeaderSize || message.size() > LongestMessage) return {};
    const auto seat = static_cast<std::int32_t>(Get32(message, 0));
    // Seats of 4 and above become -1, while negative ones pass as they are. The seat is filled in
    // even when the file yields no clip.
    return {.clip = WavClip(message.substr(SeatSize)), .seat = seat < Seats ? seat : -1};
}

}  // namespace ludo::VoiceWav
