/*
 * Queues texts and shows the front one, dropping it when its time is over and another waits. Time
 * moves on only through the `now` that callers pass in.
 */
#include "india/status_line.h"

#include <algorithm>

namespace ludo {
void StatusLine::Say(std::string text, double now) {
    Push({std::move(text), false}, now);
}

void StatusLine::Tell(std::string text, double now) {
    // Compared with the newest entry alone, so a repeat after a different text is kept.
    if (!entries.empty() && entries.back().told && entries.back().text == text) return;
    Push({std::move(text), true}, now);
    const auto told = [](const Entry& entry) { return entry.told; };
    if (static_cast<std::size_t>(std::count_if(entries.begin() + 1, entries.end(), told)) > MostWaiting) {
        entries.erase(std::find_if(entries.begin() + 1, entries.end(), told));
    }
}

void StatusLine::Push(Entry entry, double now) {
    // A text of the turn that waits has been overtaken, and is never shown.
    while (entries.size() > 1 && !entries.back().told) entries.pop_back();
    if (entries.empty()) shownSince = now;
    entries.push_back(std::move(entry));
    Shown(now);
}

const std::string& StatusLine::Shown(double now) {
    static const std::string nothing;
    while (entries.size() > 1 && (!entries.front().told || now - shownSince >= ReadSeconds)) {
        // A told text shown at 10.0 with another waiting gives way at 12.0, and the next one's
        // time starts from this call.
        entries.pop_front();
        shownSince = now;
    }
    return entries.empty() ? nothing : entries.front().text;
}

}  // namespace ludo
