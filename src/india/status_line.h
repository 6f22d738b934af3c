#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace ludo {

/// What the line under the India board says. The turn's own texts replace one another at once, but a text that tells
/// what a move did stays up long enough to be read: whatever comes after it waits, and of the turn's texts only the
/// newest is shown once it is done. Times are in seconds of the caller's clock.
class StatusLine {
public:
    /// The least time for which a told text is shown.
    static constexpr double ReadSeconds = 2;
    /// At most this many told texts wait behind the one shown. A newer one pushes the oldest waiting out, so that the
    /// line never falls far behind the board.
    static constexpr std::size_t MostWaiting = 3;

    /// Where the turn stands.
    void Say(std::string text, double now);
    /// What a move did. The same text told twice in a row is shown once.
    void Tell(std::string text, double now);
    /// The text to show at `now`: empty before anything was said.
    const std::string& Shown(double now);

private:
    struct Entry {
        std::string text;
        bool told = false;
    };

    void Push(Entry entry, double now);

    /// The front is shown.
    std::deque<Entry> entries;
    double shownSince = 0;
};

}  // namespace ludo
