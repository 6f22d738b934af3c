/*
 * Encrypts short secrets with a key file in the profile's data folder and writes them as prefixed
 * text. `Seal` makes a key when no usable one exists, while `Unseal` only reads it, since a new
 * key could not open an old text. Both start libsodium before using its cryptography.
 */
#include "engine/platform/key_store.h"

#include <sodium.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/user_profile.h"

namespace ludo::KeyStore {
namespace {

/// A sealed text is this, then in Base64 the nonce and the box.
constexpr std::string_view Prefix = "sealed:1:";
constexpr int Base64 = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
// The box holds the nonce, then the authentication tag and the encrypted bytes: with 24 + 16 bytes
// of overhead, a secret of 5 bytes gives 45.
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::filesystem::path KeyFile() {
    return UserProfile::DataFolder() / "secret.key";
}

// A missing key and one of the wrong length both give none, but only the latter is reported here.
std::optional<std::string> StoredKey() {
    std::optional<std::string> key = ReadFile(KeyFile());
    if (!key || key->size() == crypto_secretbox_KEYBYTES) return key;
    Log::Warn("The profile's key is damaged");
    return std::nullopt;
}

std::optional<std::string> NewKey() {
    // A key that cannot be read just now may be the only way to a guest's password, so it is kept for repair.
    std::error_code absent;
    // When there is no old key the rename fails, which is expected and ignored.
    std::filesystem::rename(KeyFile(), KeyFile().concat(".broken"), absent);

    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Raw(key));
    // The key has to be stored before anything is sealed with it, or the text could not be opened
    // later.
    if (!WriteFile(KeyFile(), key)) return std::nullopt;
    return key;
}

}  // namespace

std::optional<std::string> Seal(std::string_view secret) {
    if (sodium_init() < 0) return std::nullopt;
    std::optional<std::string> key = StoredKey();
    if (!key) key = NewKey();
    if (!key) return std::nullopt;

    std::string box(Overhead + secret.size(), '\0');
    // A fresh nonce for every call makes the same secret seal to a different text each time. It is
    // stored in front because opening needs it.
    randombytes_buf(Raw(box), NonceSize);
    crypto_secretbox_easy(Raw(box) + NonceSize, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          Raw(box), Raw(*key));
    // The length includes a closing zero, at which the append to the prefix stops.
    std::string text(sodium_base64_encoded_len(box.size(), Base64), '\0');
    return std::string(Prefix) + sodium_bin2base64(text.data(), text.size(), Raw(box), box.size(), Base64);
}

std::optional<std::string> Unseal(std::string_view sealed) {
    if (!IsSealed(sealed) || sodium_init() < 0) return std::nullopt;
    sealed.remove_prefix(Prefix.size());
    std::optional<std::string> key = StoredKey();

    // Base64 decodes to fewer bytes than it has characters, so this is large enough.
    std::string box(sealed.size(), '\0');
    std::size_t size = 0;
    const bool decoded =
        sodium_base642bin(Raw(box), box.size(), sealed.data(), sealed.size(), nullptr, &size, nullptr, Base64) == 0;
    // The length check keeps the subtraction below from wrapping around. A size of exactly
    // `Overhead` is an empty secret.
    if (!key || !decoded || size < Overhead) return std::nullopt;

    std::string secret(size - Overhead, '\0');
    // This fails when the key is another one or when the nonce, tag or contents were changed.
    if (crypto_secretbox_open_easy(Raw(secret), Raw(box) + NonceSize, size - NonceSize, Raw(box), Raw(*key)) != 0) {
        return std::nullopt;
    }
    return secret;
}

bool IsSealed(std::string_view text) {
    return text.starts_with(Prefix);
}

}  // namespace ludo::KeyStore
