#pragma once

#include <cstdint>
#include <string>

namespace ludo {

/// An airdropped chest, as the "drops" of a room snapshot carry it. Times are the server's, in milliseconds.
struct StarDropState {
    /// When it was launched. An empty entry of a received list has id 0.
    std::int64_t id = 0;
    /// When it was opened; 0 while it is closed.
    std::int64_t opened = 0;
    /// The track cell that it lands on.
    int cell = 0;
    /// The seat that opened it.
    int winner = 0;
    /// The name of the card inside.
    std::string skill;

    void ReadJson(auto& json) {
        json.Field("id", id);
        json.Field("opened", opened);
        json.Field("cell", cell);
        json.Field("winner", winner);
        json.Field("skill", skill);
    }
};

}  // namespace ludo
