/*
 * Supplies clips from the catalogs, the resources and the synthesizer, and turns each catalog's
 * JSON into the rows that `RemoteCatalog` works on. A reader that cannot use a text returns
 * nothing, which leaves the catalog as it was. The server's clips are looked up afresh on each
 * call, so a new download is heard from the next call on, whereas synthesized clips are cached.
 */
#include "audio/sound_library.h"

#include <fmt/format.h>

#include "audio/names/sound_names.h"
#include "audio/synth/synth.h"
#include "engine/net/json.h"
#include "engine/sound/sound_file.h"

namespace ludo {
namespace {

struct SfxRow {
    std::string id;
    std::string url;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, id, url); }
};

struct SfxCat {
    // Optional, so that a text without `items` can be told from an empty list: the first is
    // refused, the second removes every clip.
    std::optional<std::vector<SfxRow>> items;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, items); }
};

struct MusicSlot {
    std::string url;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, url); }
};

struct MusicCat {
    MusicSlot tense;
    MusicSlot soft;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, tense, soft); }
};

std::optional<RemoteCatalog::Listing> ReadSfxCat(std::string_view text) {
    const std::optional<SfxCat> catalog = ParseJson<SfxCat>(text);
    if (!catalog || !catalog->items) return std::nullopt;
    RemoteCatalog::Listing listing;
    for (const SfxRow& row : *catalog->items) {
        if (!row.id.empty()) listing.push_back({row.id, row.url});
    }
    return listing;
}

std::optional<RemoteCatalog::Listing> ReadMusicCat(std::string_view text) {
    const std::optional<MusicCat> catalog = ParseJson<MusicCat>(text);
    if (!catalog) return std::nullopt;
    // Both tracks are listed even when a slot has no address; an empty one drops that track's
    // clip.
    return RemoteCatalog::Listing{{std::string(SoundNames::Tense), catalog->tense.url},
                                  {std::string(SoundNames::Soft), catalog->soft.url}};
}

}  // namespace

SoundLibrary::SoundLibrary()
    : sounds("/api/sfx?t=", ReadSfxCat, SoundNames::Sounds),
      music("/api/board-music?t=", ReadMusicCat, SoundNames::Music) {}

Clip SoundLibrary::ClipNamed(std::string_view id, std::string_view resource) const {
    const Clip remote = sounds.RemoteClip(id);
    return remote ? remote : LoadSound(fmt::format("DuviduZazud/{}", resource));
}

Clip SoundLibrary::Get(std::string_view key) {
    auto made = clips.find(key);
    // The result is stored whatever it is, so a key is synthesized at most once.
    if (made == clips.end()) made = clips.emplace(key, Synth::Make(key)).first;
    return made->second;
}

}  // namespace ludo
