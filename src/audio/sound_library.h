#pragma once

#include <map>
#include <string>
#include <string_view>

#include "audio/remote_catalog.h"
#include "engine/sound/sound_clip.h"

namespace ludo {

/// A recorded sound, whether the server's or a resource, is complete in itself; a synthesized one may want another
/// with it.
enum class SoundOrigin { Recorded, Synthesized };

/// Where the game's clips come from: the server's two catalogs, the resources and the synthesizer.
class SoundLibrary {
public:
    SoundLibrary();

    /// The sound catalog's clip of `id`, else the recorded `resource`, else none.
    Clip ClipNamed(std::string_view id, std::string_view resource) const;
    /// The synthesized clip of `key`, made once.
    Clip Get(std::string_view key);

    /// By the names of `SoundNames::Sounds`.
    RemoteCatalog sounds;
    /// By the names of `SoundNames::Music`.
    RemoteCatalog music;

private:
    std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace ludo
