#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/net/json.h"

namespace ludo {

/// The server's announcement that somebody has spoken. The take itself comes only over the voice channel.
struct VoiceNote {
    /// The server's running number, from 1.
    int seq = 0;
    int seat = 0;
    std::string player;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, seq, seat, player); }
};

/// The record of the other players' announcements. Nothing is played from it.
class VoiceNotes {
public:
    /// Ignores the player's own notes and repeated ones; drops those that come while muted, and any older than these.
    void Hear(const VoiceNote& note, int mySeat, bool muted);
    void DropAll();

private:
    /// By `seq`.
    std::map<int, VoiceNote> queue;
    std::set<int> seen;
    int droppedThrough = 0;
};

}  // namespace ludo
