#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/utf.h"
#include "engine/net/json.h"
#include "match/rules/skill_card.h"
#include "session/api.h"

/// What the server says of bets and cards.
namespace ludo {

namespace GuessKind {
inline constexpr std::string_view Face = "猜点";
inline constexpr std::string_view Parity = "猜单双";
inline constexpr std::string_view Sum = "猜和";
}  // namespace GuessKind

/// Any other status is a bet that was lost or refunded.
namespace GuessStatus {
inline constexpr std::string_view Open = "待开";
inline constexpr std::string_view Won = "已中";
}  // namespace GuessStatus

struct GuessBet {
    int id = 0;
    std::string kind;
    /// A face, a parity (1 odd, 2 even) or a sum.
    int pick = 0;
    int targetSeat = 0;
    /// The face that settled it.
    int result = 0;
    std::string status;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, id, kind, pick, targetSeat, result, status); }
};

/// The state of the viewer's bets in one match.
struct GuessData {
    /// Newest first.
    std::vector<GuessBet> recent;
    int balance = SignIn::UnknownBalance;
    /// Of the sums 3..18.
    std::vector<int> sumOdds;
    int stakeMin = 0;
    int stakeMax = 0;
    /// The seat that a bet would be on now.
    int lastRollSeat = -1;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, recent, balance, sumOdds, stakeMin, stakeMax, lastRollSeat); }
};

/// The answer to a draw or a binding.
struct SkillBody {
    /// The names of the drawn cards, joined by Skill::Separator, and the id of the first.
    std::string skill;
    int id = 0;
    /// The viewer's whole pack afterwards.
    std::optional<std::vector<SkillCard>> pack;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, skill, id, pack); }
};

/// One line of the history of bets.
struct GuessSlip {
    std::string slip;
    std::string atText;
    int stake = 0;
    std::string betText;
    std::string drawText;
    std::string status;
    int payout = 0;
    int net = 0;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, slip, atText, stake, betText, drawText, status, payout, net); }
};

struct SlipPage {
    std::vector<GuessSlip> rows;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, rows); }
};

template <class Record>
struct DataWrap {
    std::optional<Record> data;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, data); }
};

/// The record under the key "data" of a body; a body without that key is the record itself.
template <class Record>
std::optional<Record> ParseData(std::string_view body) {
    if (!Contains(body, "\"data\"")) return ParseJson<Record>(body);
    return ParseJson<DataWrap<Record>>(body).value_or(DataWrap<Record>{}).data;
}

/// Why a request was refused, as one line for the player.
inline std::string FriendlyErr(const Reply& refused) {
    return PlayerText(refused, "已拒绝");
}

}  // namespace ludo
