#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ludo::server::Secrets {

/// Once, before anything else here. Throws `std::runtime_error`.
void Initialise();

/// So many bytes of the system's secure generator, in hexadecimal.
std::string RandomHex(std::size_t bytes);
int RandomBelow(int bound);
/// A quick hash, for what is random already. In hexadecimal.
std::string Digest(std::string_view text);

/// Argon2id. Both take tens of milliseconds, unless the hash is `cheap`: keep them off the network thread.
std::string HashPassword(const std::string& password, bool cheap);
bool VerifyPassword(const std::string& hash, const std::string& password);

}  // namespace ludo::server::Secrets
