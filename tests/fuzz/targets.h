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

}  // namespace ludo
