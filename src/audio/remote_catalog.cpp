/*
 * Keeps each name's clip in step with a listing polled from the server. `Push` only notes in
 * `want` what the listing asks for; a download task then works through the entries whose `want`
 * differs from `have`, one at a time, and swaps in the finished clips. Pushes can come in while
 * that task waits, so it reaches entries by index and copies the address it is fetching. `Pump`
 * has to be called repeatedly, as it starts both kinds of task and hands out the result of a pass.
 */
#include "audio/remote_catalog.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/utf.h"
#include "engine/sound/sound_file.h"
#include "session/api.h"

namespace ludo {
namespace {

constexpr double PollSeconds = 4;

bool IsWebAddress(const std::string& url) {
    const std::optional<Url> parsed = Url::Parse(url);
    return parsed && (parsed->scheme == "http" || parsed->scheme == "https");
}

SoundFileKind KindAt(const std::string& url) {
    // Looks anywhere in the address, so `hop.WAV?v=2` counts as WAV; everything else is taken for
    // MPEG audio.
    return Contains(ToLowerAscii(url), ".wav") ? SoundFileKind::Wav : SoundFileKind::Mpeg;
}

}  // namespace

RemoteCatalog::RemoteCatalog(std::string pollPath, Reader reader, std::span<const std::string_view> names)
    : path(std::move(pollPath)), read(reader) {
    for (const std::string_view name : names) {
        // A repeated name gets no second entry. After this loop `entries` never grows, so its
        // indices stay valid.
        if (byId.emplace(name, entries.size()).second) entries.push_back({.id = std::string(name)});
    }
}

RemoteCatalog::~RemoteCatalog() {
    // The tasks use this catalog but run on a host that may outlive it.
    for (const TaskHandle& poll : polls) poll.Stop();
    downloads.Stop();
}

RemoteCatalog::Pass RemoteCatalog::Pump(Component& host) {
    if (Clock::RealNow() >= pollAt) {
        // Set before the reply comes, so a slow reply does not hold up the next poll, and several
        // polls may run at once.
        pollAt = Clock::RealNow() + PollSeconds;
        std::erase_if(polls, [](const TaskHandle& poll) { return !poll.Running(); });
        polls.push_back(host.Run(Poll()));
    }
    if (!downloads.Running() && AnyDue()) downloads = host.Run(FetchChanged());
    return std::exchange(endedPass, Pass::None);
}

void RemoteCatalog::Push(std::string_view text) {
    // A poll mostly brings the text that it brought before, and a long one would cost its reading at every poll.
    if (text == lastText) return;
    const std::optional<Listing> listing = read(text);
    if (!listing) return;
    lastText = text;

    // A name missing from the listing is left with an empty `want`, and the next pass drops its
    // clip. Of two rows with the same name the later one counts.
    for (Entry& entry : entries) entry.want.clear();
    for (const Row& row : *listing) {
        const auto known = byId.find(row.id);
        if (known == byId.end()) continue;
        Entry& entry = entries[known->second];
        const bool allowed = row.url.empty() || IsWebAddress(row.url);
        if (!allowed) Report(entry, row.url, "not an http or https address");
        // A refused address makes the entry want what it already has, so its clip stays.
        entry.want = allowed ? row.url : entry.have;
    }
}

Clip RemoteCatalog::RemoteClip(std::string_view id) const {
    const auto known = byId.find(id);
    return known != byId.end() ? entries[known->second].clip : nullptr;
}

bool RemoteCatalog::Due(const Entry& entry) {
    // A broken file would otherwise be fetched again in every frame.
    return Wanting(entry) && (entry.want != entry.failed || Clock::RealNow() >= entry.retryAt);
}

bool RemoteCatalog::AnyDue() const {
    return std::ranges::any_of(entries, Due);
}

Task RemoteCatalog::Poll() {
    // The time goes in as whole tenths of a second: 12.34 s appends 123.
    const Reply reply = co_await Api::Get(path + std::to_string(FloorToInt(Clock::RealNow() * 10)), Api::Anonymous);
    if (reply.ok) Push(reply.body);
}

Task RemoteCatalog::FetchChanged() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (Due(entries[i])) co_await Take(i);
    }
    // An entry that failed, or was given another address after its turn, is still wanting here.
    endedPass = std::ranges::any_of(entries, Wanting) ? Pass::Incomplete : Pass::Complete;
}

Task RemoteCatalog::Take(std::size_t index) {
    // Copied because a push may change `want` while the file loads. `have` then gets the old
    // address, so the entry stays wanting and is fetched again.
    const std::string url = entries[index].want;
    Clip clip;
    // An empty address skips the download, and the null clip below takes the place of the old one.
    if (!url.empty()) {
        HttpResponse file = co_await Fetch({.url = url});
        if (file.ok) clip = DecodeSound(entries[index].id, std::move(file.body), KindAt(url));
        if (!clip) {
            Entry& entry = entries[index];
            entry.failed = url;
            entry.retryAt = Clock::RealNow() + PollSeconds;
            co_return Report(entry, url, file.ok ? "broken or too long" : file.error);
        }
        while (!clip->Prepare()) co_await NextFrame();
    }
    entries[index].clip = std::move(clip);
    entries[index].have = url;
}

void RemoteCatalog::Report(Entry& entry, const std::string& url, std::string_view problem) {
    if (std::exchange(entry.reported, url) != url) Log::Warn("[Ludo] The server's sound {:?}: {}", entry.id, problem);
}

}  // namespace ludo
