/*
 * Receives the match channel's messages and sorts them by type. Begin puts the active board under
 * the server's authority and connects; Update then passes each waiting message to Apply. Throws
 * and moves are reshaped into acts and handed to the board, which still decides whether pushes
 * count. Other types go straight to the feed, the voice notes or the guess panel.
 */
#include "match/ludo_net_client.h"

#include "audio/ludo_voice.h"
#include "board/catalog_push.h"
#include "board/guess_panel.h"
#include "engine/core/utf.h"
#include "engine/net/url.h"
#include "match/ludo_match.h"
#include "match/steps/server_act.h"
#include "session/server_address.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

// One flat shape for several message types: `type` tells which of the fields mean anything.
struct NetMsg {
    std::string type;
    int seat = 0;
    int turn = 0;

    int dice = 0;
    int moveCount = 0;
    std::vector<LudoMove> moves;
    bool first = false;
    int seed = 0;

    LudoMove move;
    bool won = false;
    // Optional, so that a message without the list differs from one with an empty list.
    std::optional<std::vector<int>> captured;
    std::string used;
    std::vector<PlaneState> planes;

    int seq = 0;
    std::string player;

    void ReadJson(JsonReader& json) {
        JSON_FIELDS(json, type, seat, turn, dice, moveCount, moves, first, seed);
        JSON_FIELDS(json, move, won, captured, used, planes, seq, player);
    }
};

// A move count of 0 or less makes the throw a pass, whatever `moves` holds.
ThrowAct ThrowOf(const NetMsg& message) {
    return {.seat = message.seat,
            .face = message.dice,
            .nextTurn = message.turn,
            .passes = message.moveCount <= 0,
            .moves = message.moves,
            .first = message.first,
            .seed = message.seed};
}

// `planes` stays unset unless the message has exactly PieceCount of them, so a partial list never
// reaches the board as a full one.
MoveAct MoveOf(const NetMsg& message) {
    MoveAct act{.move = message.move,
                .nextTurn = message.turn,
                .won = message.won,
                .captured = message.captured,
                .used = message.used};
    // Not checked here: the board drops the whole act when one of them is malformed.
    if (message.planes.size() == PieceCount) std::ranges::copy(message.planes, act.planes.emplace(Planes{}).begin());
    return act;
}

void Apply(std::string_view text) {
    if (TakeCatalogPush(text)) return;
    const std::optional<NetMsg> message = ParseJson<NetMsg>(text);
    if (!message) return;
    // Handled before the board is looked up, so voice notes do not need one.
    if (message->type == "voice") return LudoVoice::Hear(message->seq, message->seat, message->player);

    LudoMatch* board = LudoMatch::FirstActive();
    if (!board) return;
    if (message->type == "rolled") {
        board->AcceptServerRoll(ThrowOf(*message));
    } else if (message->type == "moved") {
        board->AcceptServerMove(MoveOf(*message));
    } else if (message->type == "started") {
        LudoMatch::NoteFeed(LudoMatch::MySeat, "这一局开始了");
    } else if (message->type == "kicked" && IsSeat(message->seat)) {
        LudoMatch::NoteFeed(message->seat, message->seat == LudoMatch::MySeat ? "你被移出座位" : "有人被移出座位");
    } else if (message->type == "guess") {
        SignIn::PullBalance();
        if (GuessPanel* panel = GuessPanel::Live()) panel->Kick();
    }
}

}  // namespace

void LudoNetClient::Begin(int id) {
    matchId = id;
    // Set before connecting, because the board drops pushes while it lacks this authority.
    if (LudoMatch* board = LudoMatch::FirstActive()) board->NetAuthority = true;
    Connect();
}

void LudoNetClient::Connect() {
    Form query;
    if (matchId > 0) query.emplace_back("match", matchId);
    if (!SignIn::token.empty()) query.emplace_back("token", SignIn::token);
    // Keeps a stray "&" from the front when there is neither match nor token. Match 7 without a
    // token gives "match=7&" and then the device's part.
    const std::string_view separator = query.empty() ? "" : "&";
    channel.Open(
        ServerAddress::SocketUrl(fmt::format("/ws/match?{}{}{}", EncodeForm(query), separator, DeviceQuery())));
}

// Empties the queue each time, so a burst of messages does not lag behind by a frame apiece.
void LudoNetClient::Update() {
    while (const std::optional<SocketMessage> message = channel.Receive()) Apply(message->data);
}

void LudoNetClient::OnDestroy() {
    if (LudoMatch* board = LudoMatch::FirstActive()) board->NetAuthority = false;
    Disconnect();
}

}  // namespace ludo
