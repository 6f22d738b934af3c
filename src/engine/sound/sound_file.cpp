/*
 * Turns the bytes of a WAV or MP3 file into a clip through libsndfile, reading from memory by way
 * of callbacks. DecodeSound checks the signature, the header and one decoded frame at once, and
 * leaves the rest to the clip's maker. ReadSound adds the file access and a warning, and LoadSound
 * remembers results by path.
 */
#include "engine/sound/sound_file.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include <sndfile.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace ludo {
namespace {

// Counted over all channels, so stereo may have half as many frames. As floats this many samples
// take 256 MiB.
constexpr sf_count_t MostSamples = 64 << 20;
constexpr int MostChannels = 8;
constexpr int HighestRate = 384'000;

/// Checked first, so that the library's readers of other formats never see bytes from the network.
bool BeginsLike(std::string_view bytes, SoundFileKind kind) {
    // The indexing and substr below depend on this length.
    if (bytes.size() < 12) return false;
    if (kind == SoundFileKind::Wav) return bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
    // Without a tag, an MPEG frame begins with eleven set bits: 0xFF, then a byte such as 0xFB,
    // whose top three bits are set.
    return bytes.starts_with("ID3") || (bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0);
}

/// A sound file in memory, open for reading from its first frame on.
class Decoder {
public:
    explicit Decoder(std::string fileBytes) : bytes(std::move(fileBytes)) {
        SF_VIRTUAL_IO access{.get_filelen = Length, .seek = Seek, .read = Read, .tell = Tell};
        // The library keeps this pointer for its callbacks, so a Decoder must stay at one address
        // while the file is open.
        file.reset(sf_open_virtual(&access, SFM_READ, &info, this));
    }

    bool Usable() const {
        // The channel count is checked before it divides the limit; dividing avoids the overflow
        // that multiplying an absurd frame count could cause.
        return file && info.channels >= 1 && info.channels <= MostChannels && info.samplerate >= 1 &&
               info.samplerate <= HighestRate && info.frames >= 1 && info.frames <= MostSamples / info.channels;
    }
    SoundFormat Format() const { return {info.samplerate, info.channels}; }
    std::size_t Frames() const { return info.frames; }

    /// Appends up to `count` more frames to the samples; false when there were none.
    bool Decode(std::size_t count) {
        const std::size_t held = samples.size();
        samples.resize(held + count * info.channels);
        const sf_count_t read = sf_readf_float(file.get(), samples.data() + held, static_cast<sf_count_t>(count));
        // Cuts off what was not filled when the file ends early, and counts a negative result as
        // nothing read.
        samples.resize(held + std::max<sf_count_t>(read, 0) * info.channels);
        return read > 0;
    }
    std::vector<float> TakeSamples() { return std::move(samples); }

private:
    static Decoder& Self(void* self) { return *static_cast<Decoder*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Self(self).bytes); }
    static sf_count_t Tell(void* self) { return Self(self).offset; }

    static sf_count_t Seek(sf_count_t by, int whence, void* self) {
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // Stays within the file: from offset 90 of 100 bytes, a seek of 20 moves by 10.
        return Self(self).offset = from + std::clamp(by, -from, Length(self) - from);
    }

    // Relies on Seek's limits, since copy throws for an offset beyond the end. At the end it
    // copies nothing and gives 0.
    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        Decoder& decoder = Self(self);
        const auto copied =
            static_cast<sf_count_t>(decoder.bytes.copy(static_cast<char*>(into), count, decoder.offset));
        decoder.offset += copied;
        return copied;
    }

    std::string bytes;
    sf_count_t offset = 0;
    SF_INFO info{};
    // Declared after the bytes and the offset, so it is closed before they are destroyed.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
    std::vector<float> samples;
};

}  // namespace

Clip DecodeSound(std::string name, std::string bytes, SoundFileKind kind) {
    if (!BeginsLike(bytes, kind)) return nullptr;
    const auto decoder = std::make_shared<Decoder>(std::move(bytes));
    // Decoding one frame shows that there is sound to be had, so broken data gives no clip here
    // instead of a silent one later.
    if (!decoder->Usable() || !decoder->Decode(1)) return nullptr;
    // The decoder is shared because a Maker is a std::function, which must be copyable.
    return SoundClip::Deferred(std::move(name), decoder->Frames(), decoder->Format(), [decoder] {
        // The first frame is already among the samples, so one fewer is asked for.
        decoder->Decode(decoder->Frames() - 1);
        return decoder->TakeSamples();
    });
}

Clip ReadSound(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return nullptr;
    // Any other extension is taken for WAV, and the signature check then turns away what is not.
    const SoundFileKind kind = file.extension() == ".mp3" ? SoundFileKind::Mpeg : SoundFileKind::Wav;
    Clip clip = DecodeSound(file.stem().string(), std::move(*bytes), kind);
    if (!clip) Log::Warn("The sound file {} is broken or too long", file.string());
    return clip;
}

Clip LoadSound(std::string_view name) {
    static std::map<std::filesystem::path, Clip> loaded;
    const std::optional<std::filesystem::path> file = Resources::Find(name, {".wav", ".mp3"});
    if (!file) return nullptr;
    const auto [entry, isNew] = loaded.try_emplace(*file);
    // A failure is remembered as a null clip too, so a broken file is read and warned about once.
    // Names that lead to the same path share one clip.
    if (isNew) entry->second = ReadSound(*file);
    return entry->second;
}

}  // namespace ludo
