#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludo {

/// Encrypts small secrets with a random key that the profile keeps in a private file of its own.
namespace KeyStore {

/// The secret as printable text that is safe to store. None when no key can be kept.
std::optional<std::string> Seal(std::string_view secret);
/// None when the text was altered or sealed with another key.
std::optional<std::string> Unseal(std::string_view sealed);
/// Tells the result of `Seal` from plain text, whether or not it can be unsealed.
bool IsSealed(std::string_view text);

}  // namespace KeyStore

}  // namespace ludo
