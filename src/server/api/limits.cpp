#include "server/api/limits.h"

#include "engine/core/log.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

using namespace std::chrono_literals;

// Every 4-digit code from one address takes (10,000 - 10) x 15 s, some 42 hours; from many, the room's pace still
// makes it 14 hours. One address alone cannot use up a room's allowance, so it cannot shut out the room's friends.
constexpr Rate CodeMissesOfClient{.burst = 10, .interval = 15s};
constexpr Rate CodeMissesOfPlayer{.burst = 5, .interval = 15s};
constexpr Rate CodeMissesOfRoom{.burst = 20, .interval = 5s};

// An account gets back a miss sooner than one address can spend it, so a flood from one address never shuts out the
// account's owner.
constexpr Rate PasswordMissesOfClient{.burst = 20, .interval = 30s};
constexpr Rate PasswordMissesOfAccount{.burst = 30, .interval = 20s};

// A table is eight at most, and each makes a guest at the first start.
constexpr Rate AccountsOfClient{.burst = 20, .interval = 10min};

// Every request that hashes a password, right or wrong. A table of eight that each start the game ten times in a row
// stays under the address's burst; after it, 150 addresses together ask for 25 hashes a second, about half of what
// the two hashing threads manage at some 40 ms a hash.
constexpr Rate HashingOfClient{.burst = 120, .interval = 6s};
constexpr Rate HashingOfAccount{.burst = 30, .interval = 20s};
// What a full hashing queue goes by to tell a flood from a newcomer. Each hash owes ten minutes, so an address that
// asks again within them, however it paces itself, owes more than one that asks for the first time: keeping the queue
// full with jobs that owe no more than a newcomer's takes some 40,000 addresses that each ask once in ten minutes.
constexpr Rate HashingOfLate{.burst = 1, .interval = 10min};

// Seconds of speech: one take of the longest (8 s, or 9 s of bytes) with room to spare, and at least a second for
// each take, since a person presses and lets go.
constexpr Rate SpeechOfMember{.burst = 12, .interval = 1s};
constexpr Millis ShortestTake = 1s;

}  // namespace

Limits::Limits()
    : codeMissesOfClient(CodeMissesOfClient),
      codeMissesOfPlayer(CodeMissesOfPlayer),
      codeMissesOfRoom(CodeMissesOfRoom),
      passwordMissesOfClient(PasswordMissesOfClient),
      passwordMissesOfAccount(PasswordMissesOfAccount),
      accountsOfClient(AccountsOfClient),
      hashingOfClient(HashingOfClient),
      hashingOfAccount(HashingOfAccount),
      hashingOfLate(HashingOfLate),
      known({.knownFor = KnownFor}),
      speechOfMember(SpeechOfMember) {}

void Limits::TryRoomCode(const Room& room, const Account& player, const std::string& client, const std::string& code,
                         Time now) {
    if (!room.IsLocked() || code.empty()) return;
    Require(codeMissesOfClient.Has(client, now) && codeMissesOfPlayer.Has(player.key, now) &&
                codeMissesOfRoom.Has(room.Id(), now),
            Refusals::TooManyTries);
    if (room.Opens(code)) return;
    codeMissesOfClient.Use(client, now);
    codeMissesOfPlayer.Use(player.key, now);
    codeMissesOfRoom.Use(room.Id(), now);
    throw Refusals::WrongRoomCode;
}

bool Limits::IsKnown(const std::string& client, const Account& account, Time now) const {
    return known.IsKnown(account.key, client, now);
}

void Limits::RequireHashing(const std::string& client, const Account* account, Time now) const {
    Require(hashingOfClient.Has(client, now) && (!account || hashingOfAccount.Has(account->key, now)),
            Refusals::HashingSpent);
}

void Limits::CountHashing(const std::string& client, const Account* account, Time now) {
    hashingOfClient.Use(client, now);
    hashingOfLate.Use(client, now);
    if (account) hashingOfAccount.Use(account->key, now);
}

void Limits::TryPassword(const std::string& client, const Account* account, Time now) {
    const Account* counted = account && !IsKnown(client, *account, now) ? account : nullptr;
    Require(passwordMissesOfClient.Has(client, now) && (!counted || passwordMissesOfAccount.Has(counted->key, now)),
            Refusals::TooManyTries);
    RequireHashing(client, counted, now);
    passwordMissesOfClient.Use(client, now);
    if (counted) passwordMissesOfAccount.Use(counted->key, now);
    CountHashing(client, counted, now);
}

void Limits::Forgive(const std::string& client, const Account& account, Time now) {
    passwordMissesOfClient.GiveBack(client, now);
    // A device that became known while its password was checked keeps that miss on the account until it comes back.
    if (!IsKnown(client, account, now)) passwordMissesOfAccount.GiveBack(account.key, now);
}

void Limits::SignedIn(const std::string& client, const Account& account, Time now) {
    known.Add(account.key, client, now);
}

void Limits::TryNewAccount(const std::string& client, Time now) {
    Require(accountsOfClient.Has(client, now), Refusals::TooManyAccounts);
    RequireHashing(client, nullptr, now);
    accountsOfClient.Use(client, now);
    CountHashing(client, nullptr, now);
}

void Limits::Unmake(const std::string& client, Time now) {
    accountsOfClient.GiveBack(client, now);
}

void Limits::TryNewPassword(const std::string& client, const Account& account, Time now) {
    // Others' guesses spend the account's hashing too, which must not keep its own devices from a new password.
    const Account* counted = IsKnown(client, account, now) ? nullptr : &account;
    RequireHashing(client, counted, now);
    CountHashing(client, counted, now);
}

bool Limits::PassVoice(const Account& speaker, Millis audio, Time now) {
    const Millis cost = std::max(audio, ShortestTake);
    if (!speechOfMember.Has(speaker.key, now, cost)) {
        if (hushed.insert(speaker.key).second)
            Log::Warn("[Server] {} sends voice faster than anyone can speak; takes are dropped", speaker.name);
        return false;
    }
    // A flood still passes a take each time a second comes back, so only a full allowance ends it (`Forget`).
    speechOfMember.Use(speaker.key, now, cost);
    return true;
}

void Limits::Forget(Time now) {
    codeMissesOfClient.Forget(now);
    codeMissesOfPlayer.Forget(now);
    codeMissesOfRoom.Forget(now);
    passwordMissesOfClient.Forget(now);
    passwordMissesOfAccount.Forget(now);
    accountsOfClient.Forget(now);
    hashingOfClient.Forget(now);
    hashingOfAccount.Forget(now);
    hashingOfLate.Forget(now);
    known.Forget(now);
    speechOfMember.Forget(now);
    std::erase_if(hushed, [&](int key) { return speechOfMember.Has(key, now, SpeechOfMember.Capacity()); });
}

}  // namespace ludo::server
