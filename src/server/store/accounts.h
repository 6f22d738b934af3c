#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/refusal.h"

namespace ludo::server {

class Database;

struct Account {
    int key = 0;
    /// What the client calls its id.
    std::string name;
    /// Empty until one is bound.
    std::string email;
    /// Empty once the account is deleted.
    std::string passwordHash;
    /// Only the `Ledger` changes it.
    int balance = 0;
};

/// The accounts and their tokens. An account that has been used stays in memory, at one address, and so does its
/// token: a poll reads nothing from the database.
class Accounts {
public:
    static constexpr int StartingBalance = 1000;

    explicit Accounts(Database& db) : database(db) {}

    /// Why no new account may have this name: `NameTaken` when an account has that very name or one with the same
    /// `NameKey`, `NameLookAlike` when one has the same `NameSkeleton`. Those of deleted accounts stay in use.
    std::optional<Refusal> NameClash(const std::string& name);
    Account& Create(const std::string& name, const std::string& phone, const std::string& passwordHash);
    /// The live account of that name (ASCII letters in any case) or e-mail address; else the one live account whose
    /// name has the same `NameKey`, so that "ÉLODIE" signs in as "élodie". Null when there is none, or more than one.
    Account* Find(const std::string& login);
    /// Gives the account a new login, and revokes all its tokens but one.
    void SetLogin(Account& account, const std::string& email, const std::string& passwordHash,
                  const std::string& keptToken);
    /// Erases everything personal. The name stays on past matches.
    void Delete(Account& account);

    /// Only the hash of a token is kept. An account keeps its latest few.
    std::string IssueToken(Account& account);
    void Revoke(const std::string& token);
    /// Null for a token that is not, or no longer, valid.
    Account* Authenticate(const std::string& token);
    /// The same for a token's `Secrets::Digest`.
    Account* FindByDigest(const std::string& digest);

    std::optional<std::string> Avatar(const Account& account);
    void SetAvatar(const Account& account, const std::string& picture);

private:
    Account* Load(std::optional<int> key);
    void ForgetTokens(const Account& account);

    Database& database;
    std::unordered_map<int, Account> loaded;
    std::unordered_map<std::string, Account*> byDigest;
    /// Each account's digests in `byDigest`, so that forgetting them looks at no other account's: those of every
    /// account used since the start stay there.
    std::unordered_map<const Account*, std::vector<std::string>> digestsOf;
};

/// Whether the database of `dataFolder` has a live account that `login` signs in to; false where there is no database
/// yet, which this does not make. Only for a folder that no server has open. Throws as `Database` does.
bool HasAccount(const std::filesystem::path& dataFolder, const std::string& login);

}  // namespace ludo::server
