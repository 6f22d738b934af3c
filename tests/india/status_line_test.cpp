/*
 * Replays small timelines on a StatusLine and compares the text shown at given moments. Times are
 * passed in with each call, so no clock runs and the edges of the reading time can be hit exactly.
 * Say sets the turn's text, Tell queues one that must stay long enough to be read.
 */
#include "india/status_line.h"

#include <gtest/gtest.h>

namespace ludo {
namespace {

/// At `at`: say, tell, or expect the text shown.
struct Step {
    double at;
    // S calls Say, T calls Tell and ? compares Shown with the text.
    char act;
    std::string text;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

constexpr double Read = StatusLine::ReadSeconds;

TEST(StatusLineTest, WhatAMoveDidIsShownLongEnoughToBeRead) {
    const std::vector<Case> cases{
        {"the turn's texts replace one another at once", {{0, 'S', "a"}, {0, 'S', "b"}, {0, '?', "b"}}},
        {"a told text replaces the turn's text at once", {{0, 'S', "turn"}, {1, 'T', "hit"}, {1, '?', "hit"}}},
        {"the next turn waits until the hit has been read",
         {{0, 'T', "hit"}, {0, 'S', "next"}, {Read - 0.01, '?', "hit"}, {Read, '?', "next"}}},
        {"only the newest text of the turn is shown after it",
         {{0, 'T', "hit"}, {0.5, 'S', "b"}, {1, 'S', "c"}, {Read, '?', "c"}, {Read + 5, '?', "c"}}},
        {"told texts follow one another, each for its time",
         {{0, 'T', "blocked"},
          {0.5, 'T', "hit"},
          {0.5, 'S', "next"},
          {Read - 0.01, '?', "blocked"},
          {Read, '?', "hit"},
          {2 * Read - 0.01, '?', "hit"},
          {2 * Read, '?', "next"}}},
        {"a told text with nothing after it stays",
         {{0, 'T', "hit"}, {10, '?', "hit"}, {10, 'S', "b"}, {10, '?', "b"}}},
        {"a text of the turn that was overtaken by a told one is never shown",
         {{0, 'T', "a"}, {0, 'S', "stale"}, {0, 'T', "b"}, {Read, '?', "b"}}},
        {"the same text told twice is shown once",
         {{0, 'T', "blocked"}, {0, 'T', "blocked"}, {0, 'S', "next"}, {Read, '?', "next"}}},
        {"the line falls at most a few texts behind",
         {{0, 'T', "0"},
          {0, 'T', "1"},
          {0, 'T', "2"},
          {0, 'T', "3"},
          {0, 'T', "4"},
          {0, '?', "0"},
          {Read, '?', "2"},
          {2 * Read, '?', "3"},
          {3 * Read, '?', "4"}}},
    };
    // The last case depends on this limit. While "0" is shown, "1" to "4" would make four waiting
    // texts, so "1" is dropped and "2" follows at Read.
    static_assert(StatusLine::MostWaiting == 3);

    for (const Case& each : cases) {
        // A new line for each case, since queued texts would leak into the next. Steps run in the
        // order listed, with times that never go back.
        StatusLine line;
        for (const Step& step : each.steps) {
            if (step.act == 'S') line.Say(step.text, step.at);
            if (step.act == 'T') line.Tell(step.text, step.at);
            if (step.act == '?') EXPECT_EQ(line.Shown(step.at), step.text) << each.name << " at " << step.at;
        }
    }
}

}  // namespace
}  // namespace ludo
