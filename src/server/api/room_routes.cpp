/*
 * Answers the requests under /api/rooms. Apart from listing and creating, the handlers find the
 * room by the call's id, let it carry out the action for the calling player, and reply. Actions
 * that may start a match or alter the halls' lists end in `Changed`; polling and resuming reply
 * with a snapshot alone, while dismissing and leaving announce the change and send no snapshot.
 */
#include "server/api/call.h"
#include "server/api/records.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

// Asks for the player before it looks for the room, so a refusal from `Player` comes ahead of the
// one for an unknown room.
Room& RoomOf(const Call& call) {
    call.Player();
    Room* room = call.world.rooms.Find(call.id);
    Require(room, Refusals::NoSuchRoom);
    return *room;
}

Response Snapshot(const Call& call, const Room& room) {
    JsonWriter json;
    WriteSnapshot(json, room, call.Player(), call.world.clock.Now());
    return Json(json);
}

/// The refusal that takes a player back to the match they may not leave.
Response Pull(const Call& call, const Room& holding) {
    JsonWriter json;
    WriteSnapshot(json.Field("pull", true), holding, call.Player(), call.world.clock.Now());
    return Json(json, Refusals::StillPlaying.status);
}

/// The snapshot after an action that may have started the match or changed the hall's list.
Response Changed(const Call& call, Room& room) {
    // Whoever is busy in a room cannot be called to a league table.
    call.world.league.Cancel(call.Player());
    // Comes before the snapshot, so that the reply already shows a match that starts here.
    // `Announce` comes last because it sweeps the rooms, and `room` is not touched after that.
    call.world.rooms.StartIfReady(room);
    Response snapshot = Snapshot(call, room);
    call.world.Announce();
    return snapshot;
}

Answer List(const Call& call) {
    const Account& player = call.Player();
    JsonWriter json;
    WriteRoomList(json, call.world.rooms, ParseKind(call.fields.Text("kind")), player);
    return Json(json);
}

Answer Create(const Call& call) {
    // A player whom a room still holds gets that room back instead of a second one, whatever kind
    // they asked for.
    if (const Room* holding = call.world.rooms.Holding(call.Player())) return Pull(call, *holding);
    const GameKind kind = ParseKind(call.fields.Text("kind"));
    return Changed(call, call.world.rooms.Create(call.Player(), kind, call.fields.Text("password")));
}

Answer Enter(const Call& call) {
    const Room* holding = call.world.rooms.Holding(call.Player());
    // Being held by the very room that is asked for is no obstacle: that is a return.
    if (holding && holding->Id() != call.id) return Pull(call, *holding);
    Room& room = RoomOf(call);
    const std::string& code = call.fields.Text("password");
    // A member comes back without a code, and is never slowed.
    if (!room.Find(call.Player())) {
        // Stands before `Enter`, so an attempt that the limits refuse does not get as far as
        // entering.
        call.world.limits.TryRoomCode(room, call.Player(), call.request.client, code, call.world.clock.Now());
    }
    call.world.rooms.Enter(room, call.Player(), code);
    return Changed(call, room);
}

Answer Poll(const Call& call) {
    Room& room = RoomOf(call);
    room.Visit(call.Player());
    return Snapshot(call, room);
}

Answer Resume(const Call& call) {
    Room& room = RoomOf(call);
    room.Resume(call.Player());
    return Snapshot(call, room);
}

Answer Sit(const Call& call) {
    Room& room = RoomOf(call);
    room.Sit(call.Player(), call.fields.Number("seat", 0, SeatCount - 1));
    return Changed(call, room);
}

Answer Ready(const Call& call) {
    Room& room = RoomOf(call);
    room.Ready(call.Player());
    return Changed(call, room);
}

Answer Stake(const Call& call) {
    Room& room = RoomOf(call);
    // Text that is no number becomes -1, which is left to `SetStake` to judge like any other
    // stake.
    room.SetStake(call.Player(), ParseInt(call.fields.Text("stake")).value_or(-1));
    return Changed(call, room);
}

Answer Kick(const Call& call) {
    Room& room = RoomOf(call);
    room.Kick(call.Player(), call.fields.Number("seat", 0, SeatCount - 1));
    return Changed(call, room);
}

Answer Dismiss(const Call& call) {
    // The reply carries no snapshot, and `room` is not needed again once `Announce` has swept.
    RoomOf(call).Dismiss(call.Player());
    call.world.Announce();
    return Done();
}

Answer Leave(const Call& call) {
    RoomOf(call).Leave(call.Player());
    call.world.Announce();
    return Done();
}

}  // namespace

std::span<const Route> RoomRoutes() {
    using enum Request::Method;
    // Static, because the returned span only points at the table.
    static constexpr Route Routes[] = {
        {Get, "/api/rooms", List},
        {Post, "/api/rooms", Create},
        {Get, "/api/rooms/#", Poll},
        {Post, "/api/rooms/#/enter", Enter},
        {Post, "/api/rooms/#/sit", Sit},
        {Post, "/api/rooms/#/ready", Ready},
        {Post, "/api/rooms/#/stake", Stake},
        {Post, "/api/rooms/#/kick", Kick},
        {Post, "/api/rooms/#/dismiss", Dismiss},
        {Post, "/api/rooms/#/leave", Leave},
        {Post, "/api/rooms/#/resume", Resume},
    };
    return Routes;
}

}  // namespace ludo::server
