#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/api.h"

/// What the server says about the weekly league. Points are counted in units of a sixth.
namespace ludo {

class JsonReader;

struct CupRound {
    int id = 0;
    int units = 0;

    void ReadJson(JsonReader& json);
};

/// The player's week in one game, or in both together.
struct CupScore {
    static constexpr int GamesAWeek = 8;

    int used = 0;
    int units = 0;
    /// Below 1 while there is none.
    int rank = 0;
    std::vector<CupRound> rounds;

    void ReadJson(JsonReader& json);
};

/// The player's place in the queue.
struct CupTicket {
    /// Empty when not queued.
    std::string id;
    /// The table that is proposed; empty while searching.
    std::string group;
    /// For accepting it, in the server's seconds.
    std::int64_t deadline = 0;
    bool accepted = false;

    void ReadJson(JsonReader& json);
};

struct CupInfo {
    /// None for a refusal, and for a body that is no league record.
    static std::optional<CupInfo> From(const Reply& reply);

    std::string week;
    std::optional<std::string> title;
    std::string season;
    /// "open" for matchmaking, "off" without a schedule, else closed.
    std::string phase;
    /// The server's clock, in seconds.
    std::int64_t now = 0;

    bool logged = false;
    bool joined = false;
    std::string alias;
    CupTicket queue;
    /// The player's unfinished league game, or 0; its room; and "india" when it is on that board.
    int match = 0, room = 0;
    std::string game;

    CupScore ludo, india, dual;
    std::vector<std::string> rewards;

    bool Open() const { return phase == "open"; }
    bool Queued() const { return !queue.id.empty(); }
    bool CanQueue(const CupScore& score) const {
        return joined && Open() && !Queued() && match == 0 && score.used < CupScore::GamesAWeek;
    }

    void ReadJson(JsonReader& json);
};

/// Units as points with at most two decimals: 60 is "10", and 5 is "0.83".
std::string CupPoints(int units);

}  // namespace ludo
