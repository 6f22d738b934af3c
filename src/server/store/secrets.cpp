/*
 * Wraps libsodium for random values, digests and password hashes. Random bytes and digests go
 * through one hexadecimal helper, while a password hash is libsodium's own string, which
 * verification reads back.
 */
#include "server/store/secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/ranges.h>
#include <sodium.h>

namespace ludo::server::Secrets {
namespace {

constexpr int HashPasses = 2;
constexpr std::size_t HashMemory = 19 << 20;

std::string Hex(std::span<const unsigned char> bytes) {
    // Zero-padding gives each byte two digits, so 0x0a and 0xff become "0aff", and the text is
    // twice the input's length.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

void Initialise() {
    // A second call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("The system has no secure random generator");
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

int RandomBelow(int bound) {
    return static_cast<int>(randombytes_uniform(bound));
}

std::string Digest(std::string_view text) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return Hex(digest);
}

std::string HashPassword(const std::string& password, bool cheap) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The string it writes holds the salt and both cost limits. Verification therefore needs no
    // `cheap` flag, and hashes made at another cost still verify.
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              cheap ? crypto_pwhash_OPSLIMIT_MIN : HashPasses,
                              cheap ? crypto_pwhash_MEMLIMIT_MIN : HashMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Out of memory for a password hash");
    }
    return hash.data();
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace ludo::server::Secrets
