/*
 * Keeps accounts and sign-in tokens in the database and a copy of the used ones in memory. The
 * account pointers handed out all come from Load and point into `loaded`, which nothing is erased
 * from. `byDigest` and `digestsOf` hold the same cached tokens from two sides and change together:
 * FindByDigest fills both, Revoke and ForgetTokens empty both. Changes are committed before memory
 * is touched, so a statement that throws leaves the copy as it was.
 */
#include "server/store/accounts.h"

#include "server/names.h"
#include "server/store/database.h"
#include "server/store/secrets.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr int TokenBytes = 32;
constexpr int TokensKept = 8;

}  // namespace

Account* Accounts::Load(std::optional<int> key) {
    if (!key) return nullptr;
    if (const auto known = loaded.find(*key); known != loaded.end()) return &known->second;

    Database::Row row = database.Prepare("SELECT name, email, password_hash, balance FROM accounts WHERE id = ?", *key);
    if (!row.executeStep()) return nullptr;
    // Elements of an unordered_map keep their address when it grows, so the pointers held in the
    // token maps and by callers stay good.
    return &(loaded[*key] = {*key, row.getColumn(0).getString(), row.getColumn(1).getString(),
                             row.getColumn(2).getString(), row.getColumn(3).getInt()});
}

std::optional<Refusal> Accounts::NameClash(const std::string& name) {
    if (database.Value<int>("SELECT id FROM accounts WHERE name = ? OR name_key = ?", name, NameKey(name)))
        return Refusals::NameTaken;
    if (database.Value<int>("SELECT id FROM accounts WHERE name_skeleton = ?", NameSkeleton(name)))
        return Refusals::NameLookAlike;
    return std::nullopt;
}

// Ask NameClash first: the table itself refuses only a name that is equal but for ASCII case, by
// throwing, and lets a shared key or skeleton through.
Account& Accounts::Create(const std::string& name, const std::string& phone, const std::string& passwordHash) {
    return *Load(database.Insert(
        "INSERT INTO accounts (name, name_key, name_skeleton, phone, password_hash, balance) VALUES (?, ?, ?, ?, ?, ?)",
        name, NameKey(name), NameSkeleton(name), phone, passwordHash, int{StartingBalance}));
}

Account* Accounts::Find(const std::string& login) {
    if (Account* exact = Load(database.Value<int>(
            "SELECT id FROM accounts WHERE (name = ?1 OR email = lower(?1)) AND password_hash IS NOT NULL", login))) {
        return exact;
    }
    // Names made before keys were kept may share one; then only the name as it was given signs in.
    const auto keyed = database.Rows([](Database::Row& row) { return row.getColumn(0).getInt(); },
                                     "SELECT id FROM accounts WHERE name_key = ? AND password_hash IS NOT NULL LIMIT 2",
                                     NameKey(login));
    // The LIMIT of 2 is enough to tell a key of one account from a shared one.
    return keyed.size() == 1 ? Load(keyed.front()) : nullptr;
}

// The address has to come in lower case, since Find lowers what was typed and compares it exactly
// with the stored one.
void Accounts::SetLogin(Account& account, const std::string& email, const std::string& passwordHash,
                        const std::string& keptToken) {
    SQLite::Transaction transaction = database.Begin();
    database.Run("UPDATE accounts SET email = ?, password_hash = ? WHERE id = ?", email, passwordHash, account.key);
    database.Run("DELETE FROM tokens WHERE account = ? AND hash != ?", account.key, Secrets::Digest(keptToken));
    transaction.commit();
    account.email = email;
    account.passwordHash = passwordHash;
    // This drops the kept token from memory too; its next use reads it back from the table.
    ForgetTokens(account);
}

void Accounts::Delete(Account& account) {
    SQLite::Transaction transaction = database.Begin();
    for (const char* sql : {"UPDATE accounts SET email = NULL, phone = NULL, password_hash = NULL WHERE id = ?",
                            "DELETE FROM tokens WHERE account = ?", "DELETE FROM avatars WHERE account = ?",
                            "DELETE FROM feedback WHERE account = ?"}) {
        database.Run(sql, account.key);
    }
    transaction.commit();
    account.email.clear();
    account.passwordHash.clear();
    ForgetTokens(account);
}

std::string Accounts::IssueToken(Account& account) {
    std::string token = Secrets::RandomHex(TokenBytes);
    SQLite::Transaction transaction = database.Begin();
    database.Run("INSERT INTO tokens (hash, account) VALUES (?, ?)", Secrets::Digest(token), account.key);
    // Newest ids come first and OFFSET skips the eight to keep, so with tokens 1 to 9 only 1 goes.
    // LIMIT -1 means no limit; SQLite takes an OFFSET only after a LIMIT.
    database.Run(
        "DELETE FROM tokens WHERE id IN (SELECT id FROM tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        account.key, TokensKept);
    transaction.commit();
    // A token trimmed just now may still be cached and would go on signing in.
    ForgetTokens(account);
    return token;
}

void Accounts::Revoke(const std::string& token) {
    const std::string digest = Secrets::Digest(token);
    database.Run("DELETE FROM tokens WHERE hash = ?", digest);
    const auto known = byDigest.find(digest);
    if (known == byDigest.end()) return;
    // Needs no check for the end, as a digest in `byDigest` is always listed under its account
    // here.
    const auto digests = digestsOf.find(known->second);
    std::erase(digests->second, digest);
    if (digests->second.empty()) digestsOf.erase(digests);
    byDigest.erase(known);
}

Account* Accounts::Authenticate(const std::string& token) {
    return token.empty() ? nullptr : FindByDigest(Secrets::Digest(token));
}

Account* Accounts::FindByDigest(const std::string& digest) {
    if (const auto known = byDigest.find(digest); known != byDigest.end()) return known->second;
    Account* account = Load(database.Value<int>("SELECT account FROM tokens WHERE hash = ?", digest));
    if (account) {
        byDigest.emplace(digest, account);
        digestsOf[account].push_back(digest);
    }
    return account;
}

void Accounts::ForgetTokens(const Account& account) {
    const auto digests = digestsOf.find(&account);
    if (digests == digestsOf.end()) return;
    for (const std::string& digest : digests->second) byDigest.erase(digest);
    digestsOf.erase(digests);
}

std::optional<std::string> Accounts::Avatar(const Account& account) {
    return database.Value<std::string>("SELECT picture FROM avatars WHERE account = ?", account.key);
}

void Accounts::SetAvatar(const Account& account, const std::string& picture) {
    Database::Row statement = database.Prepare("REPLACE INTO avatars (account, picture) VALUES (?, ?)", account.key);
    // Bound as a blob without a copy: `picture` has to live until exec has run.
    statement.bindNoCopy(2, picture.data(), static_cast<int>(picture.size()));
    statement.exec();
}

bool HasAccount(const std::filesystem::path& dataFolder, const std::string& login) {
    // Has to come first, because opening a Database makes the file.
    if (!std::filesystem::exists(Database::FileIn(dataFolder))) return false;
    Database database(dataFolder);
    return Accounts(database).Find(login) != nullptr;
}

}  // namespace ludo::server
