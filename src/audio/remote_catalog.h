#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/sound/sound_clip.h"

namespace ludo {

class Component;

/// Keeps in memory the sounds that one of the server's catalogs lists under the names that the game asks for; rows of
/// other names are passed over, so that a catalog costs no more than those names however long it is. A file that
/// fails leaves the previous clip in place, and is tried again with every poll for as long as it is listed.
class RemoteCatalog {
public:
    struct Row {
        std::string id;
        /// Empty: no sound.
        std::string url;
    };
    using Listing = std::vector<Row>;
    /// None when the text is not this catalog.
    using Reader = std::optional<Listing> (*)(std::string_view text);

    /// A pass of downloads that has just ended; a complete one leaves nothing to fetch.
    enum class Pass { None, Incomplete, Complete };

    /// The time is appended to `pollPath`, so that no cache answers a poll. `names` are the ids that are kept.
    RemoteCatalog(std::string pollPath, Reader reader, std::span<const std::string_view> names);
    ~RemoteCatalog();
    RemoteCatalog(const RemoteCatalog&) = delete;
    RemoteCatalog& operator=(const RemoteCatalog&) = delete;

    /// Every frame: starts on `host` the poll or the downloads that are due.
    Pass Pump(Component& host);
    /// Takes the catalog's text in place of the last; ids that it does not name lose their clips.
    void Push(std::string_view text);

    Clip RemoteClip(std::string_view id) const;

private:
    struct Entry {
        std::string id;
        std::string want;
        /// The address that `clip` came from; empty without one.
        std::string have;
        Clip clip;
        /// The last address that was warned about.
        std::string reported;
        /// An address that failed, and when it may be fetched again.
        std::string failed;
        double retryAt = 0;
    };

    static bool Wanting(const Entry& entry) { return entry.want != entry.have; }
    /// Wanting, and not waiting after a failure.
    static bool Due(const Entry& entry);
    bool AnyDue() const;
    Task Poll();
    Task FetchChanged();
    /// Downloads and decodes what an entry wants.
    Task Take(std::size_t index);
    static void Report(Entry& entry, const std::string& url, std::string_view problem);

    std::string path;
    Reader read;
    /// One for each name, made at the start, so that a pass can keep its place across a push.
    std::vector<Entry> entries;
    /// Where the entry of each id stands in `entries`.
    std::map<std::string, std::size_t, std::less<>> byId;
    /// The last text taken, which a push of the same text leaves as it was.
    std::string lastText;
    double pollAt = 0;
    std::vector<TaskHandle> polls;
    TaskHandle downloads;
    Pass endedPass = Pass::None;
};

}  // namespace ludo
