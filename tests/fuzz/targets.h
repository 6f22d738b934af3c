#pragma once

#include <fuzzer/FuzzedDataProvider.h>

/// What the network feeds us, fed by libFuzzer instead. Each target takes one input.
namespace ludo {

/// Replies and channel messages of recorded matches, out of order and spoiled, into the real game on either board.
void FuzzBoard(FuzzedDataProvider& input);
/// Requests, sockets and voice takes of four players, and the passing of time, into a new server.
void FuzzServer(FuzzedDataProvider& input);
/// A voice message or a catalog's file, as far as the mix.
void FuzzSound(FuzzedDataProvider& input);
/// The replies and channel pushes of the hall, the waiting room, the league, the account and the catalogs, spoiled,
/// into the real game while it is tapped about between those pages.
void FuzzLobby(FuzzedDataProvider& input);
/// A portrait or a board's background, as far as the texture.
void FuzzPicture(FuzzedDataProvider& input);

}  // namespace ludo
