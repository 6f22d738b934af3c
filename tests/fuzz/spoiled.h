#pragma once

#include <string>

#include <fuzzer/FuzzedDataProvider.h>

namespace ludo {

/// Changes some of the values of a JSON text to numbers, words and values of other types that the server never sends.
/// Random bytes would seldom leave it JSON, and get no further than the parser.
std::string Spoiled(std::string json, FuzzedDataProvider& input);

}  // namespace ludo
