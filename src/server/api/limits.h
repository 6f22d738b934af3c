#pragma once

#include <string>
#include <unordered_set>

#include "server/allowance.h"
#include "server/api/known_addresses.h"
#include "server/lobby/room.h"

namespace ludo::server {

/// How often a client may try what can be guessed or flooded: trying every room code or many passwords from one
/// address takes days, a flood from one address costs everyone else nothing, and a table of friends behind one router
/// never meets a limit. A client is `Request::client`. The figures are in README.md.
///
/// Each `Try` refuses with `Refusals::TooManyTries`, `Refusals::TooManyAccounts` or `Refusals::HashingSpent` before
/// anything has changed.
class Limits {
public:
    /// How long an address where an account signed in stays one of its devices.
    static constexpr Millis KnownFor = std::chrono::days(30);

    Limits();

    /// For one who is not a member of the room: refuses a code while the player, their address or the room has missed
    /// too often of late, and refuses a wrong one, which counts as a miss for all three. A room without a code, and an
    /// empty try (the client's first knock from an invite link), cost nothing.
    void TryRoomCode(const Room& room, const Account& player, const std::string& client, const std::string& code,
                     Time now);

    /// Before a password is checked: refuses while the address, or the account when there is one, has missed too
    /// often or had too many passwords hashed of late. The try counts as a miss for both until `Forgive`, and as a
    /// hash for both whatever comes of it. At an address where the account signed in within `KnownFor`, only the
    /// address is counted, so that others' misses elsewhere never shut out the account's own devices.
    void TryPassword(const std::string& client, const Account* account, Time now);
    /// The password was right.
    void Forgive(const std::string& client, const Account& account, Time now);
    /// The account signed in from this address, or was made there.
    void SignedIn(const std::string& client, const Account& account, Time now);

    /// Before a guest or a registration: refuses while the address has made too many accounts, or had too many
    /// passwords hashed, of late. Counts one of each; the account until `Unmake`.
    void TryNewAccount(const std::string& client, Time now);
    /// The account was not made after all.
    void Unmake(const std::string& client, Time now);

    /// Before an account that is signed in gets a new password: refuses while the address or the account has had
    /// too many passwords hashed of late, and counts one for both; at one of the account's known addresses, for the
    /// address only.
    void TryNewPassword(const std::string& client, const Account& account, Time now);

    /// How much hashing the address has had of late, for choosing whose work waits: counted as if each hash took 10
    /// minutes to come back, so that an address that keeps asking, even no faster than its allowance allows, owes
    /// more than one that asks for the first time in a while.
    Millis HashingOwed(const std::string& client, Time now) const { return hashingOfLate.WholeAt(client, now) - now; }

    /// Whether a member's voice take, of `audio` length, may go out to the room; counts it when it may. One who holds
    /// the talk key can only speak as fast as time passes.
    bool PassVoice(const Account& speaker, Millis audio, Time now);

    /// Forgets whoever has their whole allowance back.
    void Forget(Time now);

private:
    bool IsKnown(const std::string& client, const Account& account, Time now) const;
    /// Refuses while the address, or the account when there is one, has had too many passwords hashed of late.
    void RequireHashing(const std::string& client, const Account* account, Time now) const;
    void CountHashing(const std::string& client, const Account* account, Time now);

    Allowance<std::string> codeMissesOfClient;
    Allowance<int> codeMissesOfPlayer;
    Allowance<int> codeMissesOfRoom;
    Allowance<std::string> passwordMissesOfClient;
    Allowance<int> passwordMissesOfAccount;
    Allowance<std::string> accountsOfClient;
    Allowance<std::string> hashingOfClient;
    Allowance<int> hashingOfAccount;
    /// Refuses nothing: it only measures.
    Allowance<std::string> hashingOfLate;
    KnownAddresses known;
    Allowance<int> speechOfMember;
    /// Members who flooded since they last had their whole allowance, so that a flood is logged once.
    std::unordered_set<int> hushed;
};

}  // namespace ludo::server
