/*
 * Turns rooms, tables and matches into the JSON that clients poll. `WriteSnapshot` builds a room's
 * whole state from the small writers above it, adding the play once there is a table and the
 * results once places are given. `WriteRoomList` gives a short card for each listed room. The
 * writers add fields to the object already open, so several can fill the same one, and their keys
 * must not clash.
 */
#include "server/api/records.h"

#include <fmt/ranges.h>

#include "server/texts.h"

namespace ludo::server {
namespace {

std::string_view KindName(GameKind kind) {
    return kind == GameKind::India ? Texts::India : Texts::Classic;
}

// The clock's own ticks, not rounded to seconds. `dropClock` in the snapshot uses the same unit,
// so a client can subtract a drop's times from it without trusting its own clock.
std::int64_t Stamp(Time time) {
    return time.time_since_epoch().count();
}

std::string SeatFlags(auto isSet) {
    // Each flag prints as 1 or 0, so seats 0 and 2 alone give "1,0,1,0". The format has exactly
    // four places, one for each seat.
    return fmt::format("{:d},{:d},{:d},{:d}", isSet(0), isSet(1), isSet(2), isSet(3));
}

void WriteHeading(JsonWriter& json, const Room& room) {
    // The number in the name drops the multiple of `CupBase`: if that were 1000, room 1007 would
    // show 7, while `id` stays 1007. The owner is the first in the member list, or empty when
    // nobody is in the room.
    json.Field("id", room.Id())
        .Field("name", fmt::format("{}{}", Texts::RoomName, room.Id() % Rooms::CupBase))
        .Field("kind", KindName(room.Rules().kind))
        .Field("stake", room.Rules().stake)
        .Field("owner", room.Members().empty() ? "" : room.Members().front().account->name)
        .Field("locked", room.IsLocked());
}

void WriteSeats(JsonWriter& json, const Room& room) {
    std::string members;
    for (const Member& member : room.Members()) members.append(members.empty() ? "" : ",").append(member.account->name);

    // An empty seat is a bot only while the room is running; before that it is free. For the same
    // reason every seat counts as ready during play, bots included, and the members' own `ready`
    // matters only before the start.
    const auto isBot = [&](int seat) { return room.IsRunning() && !room.On(seat); };
    const auto isReady = [&](int seat) { return room.IsRunning() || (room.On(seat) && room.On(seat)->ready); };
    const auto isAway = [&](int seat) { return room.On(seat) && room.IsAway(*room.On(seat)); };
    // Returns a view of the account's name without copying it. A free seat gives an empty text.
    const auto occupant = [&](int seat) -> std::string_view {
        if (const Member* member = room.On(seat)) return member->account->name;
        return isBot(seat) ? Texts::Bot : "";
    };
    json.Field("members", members)
        .PerSeat("seat", occupant)
        .Field("ready", SeatFlags(isReady))
        .Field("bot", SeatFlags(isBot))
        .Field("away", SeatFlags(isAway));
}

void WritePlay(JsonWriter& json, const Match& match) {
    // A die above 0 has been thrown and waits for a piece to be picked; 0 means that the throw
    // itself is awaited.
    json.Field("turn", match.Turn())
        .Field("seconds", match.SecondsLeft())
        .Field("playPhase", match.Dice() > 0 ? Texts::AwaitPick : Texts::AwaitThrow)
        .Field("dice", match.Dice())
        .Field("step", match.Step())
        .Field("rollSeat", match.Thrown().seat)
        .Field("rollDice", match.Thrown().dice)
        .Field("rollStep", match.Thrown().step)
        .Field("planes", match.Pieces());
    // A drop's launch time also serves as its id, and `opened` is 0 until someone opens it.
    json.Objects("drops", match.Drops(), [&](const Airdrop& drop) {
        json.Field("id", Stamp(drop.launched))
            .Field("opened", drop.opened ? Stamp(*drop.opened) : 0)
            .Field("cell", drop.cell)
            .Field("winner", drop.winner)
            .Field("skill", drop.skill);
    });
    // Left out until there is a move to show, so clients must expect the key to be missing.
    if (const std::optional<MoveCue>& cue = match.LastMove()) {
        json.Field("lastMove", [&] {
            json.Field("step", cue->step)
                .Field("move", cue->move)
                .Field("captured", cue->captured)
                .Field("used", cue->used);
        });
    }
}

void WriteStandings(JsonWriter& json, const Table& table) {
    // Ranked once and kept, so the three rows below come from the same standings.
    const PerSeat<Standing> standings = table.Rank();
    json.PerSeat("rank", [&](int seat) { return standings[seat].rank; })
        .PerSeat("score", [&](int seat) { return standings[seat].score; })
        .PerSeat("home", [&](int seat) { return standings[seat].home; });
}

/// Only once the match is over: until then, nobody may see another's cards.
void WriteResults(JsonWriter& json, const Table& table) {
    const Match& match = table.Game();
    // A seat may have no bet desk, and then its three guess figures come from an empty tally.
    const auto bets = [&](int seat) { return table.BetsOf(seat) ? table.BetsOf(seat)->Totals() : BetDesk::Tally{}; };
    const auto drawn = [&](int seat) {
        return fmt::to_string(fmt::join(match.TallyOf(seat).cardsDrawn, Skill::Separator));
    };
    // `net` is the prize less the stake: with a stake of 100, a prize of 250 gives 150 and no
    // prize gives -100. Winnings from bets are not in it.
    json.Field("rake", Rake(table.Stake()))
        .PerSeat("place", [&](int seat) { return table.PlaceOf(seat); })
        .PerSeat("net", [&](int seat) { return Prize(table.PlaceOf(seat), table.Stake()) - table.Stake(); })
        .PerSeat("step", [&](int seat) { return match.TallyOf(seat).cellsWalked; })
        .PerSeat("hit", [&](int seat) { return match.TallyOf(seat).hits; })
        .PerSeat("hitBy", [&](int seat) { return match.TallyOf(seat).hitsTaken; })
        .PerSeat("guessIn", [&](int seat) { return bets(seat).staked; })
        .PerSeat("guessKept", [&](int seat) { return bets(seat).kept; })
        .PerSeat("guessTake", [&](int seat) { return bets(seat).exchanged; })
        .PerSeat("got", drawn)
        .PerSeat("used", [&](int seat) { return JoinNames(match.Cards().UsedBy(seat)); })
        .PerSeat("held", [&](int seat) { return JoinNames(match.Cards().CardsOf(seat)); });
}

void WriteRoomCard(JsonWriter& json, const Room& room) {
    int taken = 0;
    // Each taken seat adds 1, and in a running room all of them are taken, since bots fill the
    // gaps. `members` counts people instead: five in a waiting room with two seated give `members`
    // 5 and `chess` 2.
    for (int seat = 0; seat < SeatCount; ++seat) taken += room.IsRunning() || room.On(seat);
    WriteHeading(json, room);
    json.Field("members", room.Members().size()).Field("chess", taken);
}

}  // namespace

void Write(JsonWriter& json, const PlaneState& plane) {
    json.Field("Zone", plane.zone).Field("Cell", plane.cell).Field("Steps", plane.steps).Field("Hp", plane.hp);
}

void Write(JsonWriter& json, const LudoMove& move) {
    json.Field("Plane", move.plane)
        .Field("Zone", move.zone)
        .Field("Cell", move.cell)
        .Field("Steps", move.steps)
        .Field("Jump", move.jump)
        .Field("Fly", move.fly)
        .Field("Dice", move.dice)
        .Field("Rebound", move.rebound)
        .Field("Land", move.land)
        .Field("Shot", move.shot);
}

void Write(JsonWriter& json, const SkillCard& card) {
    json.Field("id", card.id).Field("name", card.name).Field("plane", card.plane);
}

void Write(JsonWriter& json, const VoiceNote& note) {
    json.Field("seq", note.seq).Field("seat", note.seat).Field("player", note.player);
}

void WriteSnapshot(JsonWriter& json, const Room& room, const Account& viewer, Time now) {
    const Table* table = room.LastTable();
    WriteHeading(json, room);
    WriteSeats(json, room);
    // Without a table the match number is 0 and the pack is empty, so these keys are present in
    // every snapshot. The pack is looked up by the viewer's own seat, which is why a snapshot must
    // not be shared between viewers.
    json.Field("status", !table               ? Texts::Waiting
                         : table->IsRunning() ? Texts::Running
                                              : Texts::Ended)
        .Field("rules", KindName(room.Rules().kind))
        .Field("matchId", table ? table->Id() : 0)
        .Field("balance", viewer.balance)
        .Field("pack", table ? table->Game().Cards().CardsOf(table->SeatOf(viewer)) : std::vector<SkillCard>())
        .Field("voices", room.Voices())
        .Field("dropClock", Stamp(now));
    // A room that has never started ends here, and the keys for play, standings and results are
    // missing from its snapshot.
    if (!table) return;

    json.Field("matchStake", table->Stake());
    WritePlay(json, table->Game());
    WriteStandings(json, *table);
    // Seat 0 stands for the whole table: a place above 0 there is the sign that the match is over
    // and that all hands may be shown.
    if (table->PlaceOf(0) > 0) WriteResults(json, *table);
}

void WriteRoomList(JsonWriter& json, Rooms& rooms, GameKind kind, const Account& viewer) {
    std::vector<const Room*> listed;
    // League rooms are kept off the list. The pointers stay good because nothing adds or removes a
    // room before they are written.
    for (const auto& [id, room] : rooms.All()) {
        if (room.Rules().kind == kind && !room.Rules().IsLeague()) listed.push_back(&room);
    }
    // Asked without the kind, so `playing` can name a room that is not in this list; 0 means none.
    const Room* playing = rooms.Playing(viewer);
    json.Objects("rooms", listed, [&](const Room* room) { WriteRoomCard(json, *room); })
        .Field("playing", playing ? playing->Id() : 0);
}

GameKind ParseKind(std::string_view name) {
    // Takes the same texts that `KindName` writes, which are not the league's "ludo" and "india".
    // Anything else is refused, so the line below can treat whatever is not India as Classic.
    Require(name == Texts::Classic || name == Texts::India, Refusals::NoSuchGame);
    return name == Texts::India ? GameKind::India : GameKind::Classic;
}

std::string JoinNames(std::span<const SkillCard> cards) {
    std::string names;
    // The separator goes before each name but the first, so no cards give an empty text and one
    // card gives its bare name.
    for (const SkillCard& card : cards) names.append(names.empty() ? "" : Skill::Separator).append(card.name);
    return names;
}

}  // namespace ludo::server
