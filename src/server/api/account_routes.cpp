/*
 * Answers the requests that create, sign in, change and delete accounts, and those for their
 * pictures. A handler that needs a password hashed or verified checks the form and the client's
 * limits first, hands the hashing over as SlowWork, and finishes in a function that is given the
 * world again. The world may have changed during that wait, so the finishing steps check again
 * what they rely on. What was counted against the client at the start is settled there, or by
 * `undo` where a handler sets one and the queue drops the work.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "server/api/call.h"
#include "server/names.h"
#include "server/store/secrets.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr int MinPasswordLength = 6;
constexpr int MaxPasswordLength = 128;
constexpr std::size_t MaxEmailLength = 254;
constexpr std::size_t PhoneLength = 11;
constexpr int GuestPasswordBytes = 16;
constexpr int GuestNumbers = 10'000'000;
constexpr std::size_t SmallestPicture = 32;

bool IsEmail(const std::string& text) {
    const std::size_t at = text.find('@');
    const std::size_t dot = text.rfind('.');
    return text.size() <= MaxEmailLength && !Contains(text, " ") && at != std::string::npos && at > 0 &&
           at == text.rfind('@') && dot != std::string::npos && dot > at + 1 && dot + 1 < text.size();
}

// The first rule that is broken picks the refusal: a short password is called short even when its
// repetition differs too.
const std::string& NewPassword(const Fields& fields) {
    const std::string& password = fields.Text("password");
    Require(Utf::Length(password) >= MinPasswordLength, Refusals::PasswordShort);
    Require(Utf::Length(password) <= MaxPasswordLength, Refusals::PasswordLong);
    Require(password == fields.Text("password2"), Refusals::PasswordsDiffer);
    return password;
}

/// Empty for anything but PNG and JPEG.
std::string_view PictureType(std::string_view bytes) {
    // Goes by the leading bytes alone, whatever type or name the upload claims.
    return bytes.starts_with("\x89PNG\r\n\x1a\n") ? "image/png" : bytes.starts_with("\xff\xd8\xff") ? "image/jpeg" : "";
}

/// Refuses, before anything is counted against the client, one whose share of the hashing queue is taken.
void RequireQueue(const Call& call) {
    Require(call.mayQueue, Refusals::Busy);
}

/// Hashes the password, then calls `next(world, hash)`.
SlowWork WithHash(const Call& call, std::string password, auto next) {
    // The setting is read from the world here, into `cheap`, because the inner function runs on
    // another thread and must not touch the world.
    return {SlowWork::Queue::Hashing, [=, cheap = call.world.cheapHashes]() -> Finish {
                return [=, hash = Secrets::HashPassword(password, cheap)](World& world) { return next(world, hash); };
            }};
}

/// Calls `next(world)` when that is the account's password, and still is by then.
SlowWork WithPassword(const Account& account, std::string password, Refusal otherwise, auto next) {
    // The worker verifies against a copy of the hash and leaves the account alone. The finishing
    // step compares that copy with the account's present hash, so a password that was right when
    // the request came is still refused if it was changed during the wait.
    return {SlowWork::Queue::Hashing, [=, &account, hash = account.passwordHash]() -> Finish {
                return [=, &account, right = Secrets::VerifyPassword(hash, password)](World& world) {
                    Require(right && account.passwordHash == hash, otherwise);
                    return next(world);
                };
            }};
}

/// A guest or a registration that the queue drops gives back the account that it did not make.
SlowWork Unmade(const Call& call, SlowWork work) {
    work.undo = [client = call.request.client](World& world) { world.limits.Unmake(client, world.clock.Now()); };
    return work;
}

/// A sign-in or a deletion that the queue drops gives back its try: a password that was never judged is no miss.
SlowWork Unjudged(const Call& call, const Account& account, SlowWork work) {
    work.undo = [client = call.request.client, &account](World& world) {
        world.limits.Forgive(client, account, world.clock.Now());
    };
    return work;
}

// Returns the writer still open, so that a caller can add to it: Guest adds a token and the
// password, Login a token, and Me nothing.
JsonWriter Profile(const Account& account) {
    JsonWriter json;
    json.Field("id", account.name).Field("balance", account.balance).Field("email", account.email);
    return json;
}

Answer Guest(const Call& call) {
    RequireQueue(call);
    call.world.limits.TryNewAccount(call.request.client, call.world.clock.Now());
    const std::string password = Secrets::RandomHex(GuestPasswordBytes);
    // The plain password is kept for the answer, since the account is given only its hash and the
    // guest has not seen the password yet.
    SlowWork work = WithHash(call, password, [=, client = call.request.client](World& world, const std::string& hash) {
        std::string name;
        // The name is drawn in the same step that creates the account, so it cannot be taken in
        // between. Numbers are padded to seven digits: 42 gives 0000042.
        do {
            name = fmt::format("{}{:07}", Texts::GuestName, Secrets::RandomBelow(GuestNumbers));
        } while (world.accounts.NameClash(name));
        Account& account = world.accounts.Create(name, "", hash);
        world.limits.SignedIn(client, account, world.clock.Now());
        return Json(Profile(account).Field("token", world.accounts.IssueToken(account)).Field("password", password));
    });
    return Unmade(call, std::move(work));
}

Answer Register(const Call& call) {
    const std::string name = NewName(call.fields.Text("username"));
    const std::string phone = call.fields.Text("phone");
    // Eleven ASCII digits and nothing else: a space, a dash or a leading "+" is refused.
    Require(phone.size() == PhoneLength && phone.find_first_not_of("0123456789") == std::string::npos,
            Refusals::BadPhone);
    const std::string& password = NewPassword(call.fields);
    // Comes before the limits and the hashing, so a name that is already taken costs the client no
    // try and the server no hash.
    if (const auto clash = call.world.accounts.NameClash(name)) throw *clash;
    RequireQueue(call);
    call.world.limits.TryNewAccount(call.request.client, call.world.clock.Now());
    SlowWork work = WithHash(call, password, [=, client = call.request.client](World& world, const std::string& hash) {
        // Someone may have taken the name, or one that draws like it, while the password was hashed.
        if (const auto clash = world.accounts.NameClash(name)) {
            // `undo` runs only for work that the queue drops, so a refusal at this point has to
            // give back the counted account itself.
            world.limits.Unmake(client, world.clock.Now());
            throw *clash;
        }
        // Its owner is at home here, as after a sign-in.
        world.limits.SignedIn(client, world.accounts.Create(name, phone, hash), world.clock.Now());
        // Unlike Guest, this answers without a token: the client gets one from Login.
        return Done();
    });
    return Unmade(call, std::move(work));
}

Answer Login(const Call& call) {
    RequireQueue(call);
    Account* account = call.world.accounts.Find(Utf::Trim(call.fields.Text("username")));
    // `account` may be null here: a try at an unknown name is counted too, and then gets the same
    // refusal as a wrong password.
    call.world.limits.TryPassword(call.request.client, account, call.world.clock.Now());
    Require(account, Refusals::WrongLogin);
    SlowWork work = WithPassword(*account, call.fields.Text("password"), Refusals::WrongLogin,
                                 [=, client = call.request.client](World& world) {
                                     // A right password gives its try back, so only misses stay
                                     // counted.
                                     world.limits.Forgive(client, *account, world.clock.Now());
                                     world.limits.SignedIn(client, *account, world.clock.Now());
                                     return Json(Profile(*account).Field("token", world.accounts.IssueToken(*account)));
                                 });
    return Unjudged(call, *account, std::move(work));
}

Answer Logout(const Call& call) {
    // The player is looked up while the token still stands for an account, so this comes before
    // the token is revoked.
    call.world.league.Cancel(call.Player());
    call.world.accounts.Revoke(call.request.token);
    call.world.Announce();
    return Done();
}

Answer Me(const Call& call) {
    // Json takes the writer by a non-const reference, which a temporary cannot bind to, hence the
    // variable.
    JsonWriter profile = Profile(call.Player());
    return Json(profile);
}

Answer Bind(const Call& call) {
    Account* account = &call.Player();
    // Lower case makes addresses that differ only in case count as one when the holder is looked
    // up.
    const std::string email = ToLowerAscii(Utf::Trim(call.fields.Text("email")));
    Require(IsEmail(email), Refusals::BadEmail);
    const std::string& password = NewPassword(call.fields);
    RequireQueue(call);
    call.world.limits.TryNewPassword(call.request.client, *account, call.world.clock.Now());
    return WithHash(call, password, [=, token = call.request.token](World& world, const std::string& hash) {
        // The token may have been revoked during the hashing, as Logout does, so it is checked
        // again before anything is changed.
        Require(world.accounts.Authenticate(token), Refusals::SignedOut);
        const Account* holder = world.accounts.Find(email);
        // Finding the account itself is no clash: a player may keep the email and change only the
        // password.
        Require(!holder || holder == account, Refusals::EmailTaken);
        world.accounts.SetLogin(*account, email, hash, token);
        world.Announce();
        return Done();
    });
}

Answer Delete(const Call& call) {
    Account* account = &call.Player();
    RequireQueue(call);
    call.world.limits.TryPassword(call.request.client, account, call.world.clock.Now());
    SlowWork work = WithPassword(*account, call.fields.Text("password"), Refusals::WrongPassword,
                                 [=, client = call.request.client](World& world) {
                                     world.limits.Forgive(client, *account, world.clock.Now());
                                     // The league and the rooms are handed the account to let go
                                     // of it, so both come before its deletion.
                                     world.league.Cancel(*account);
                                     world.rooms.Evict(*account);
                                     world.accounts.Delete(*account);
                                     world.Announce();
                                     return Done();
                                 });
    return Unjudged(call, *account, std::move(work));
}

Answer GetAvatar(const Call& call) {
    std::optional<std::string> picture = call.world.accounts.Avatar(call.Player());
    Require(picture.has_value(), Refusals::NotFound);
    // Members are initialized in order, so the type is read from the picture before its bytes are
    // moved into the body.
    return Response{.contentType = PictureType(*picture), .body = std::move(*picture)};
}

Answer SetAvatar(const Call& call) {
    const Account& account = call.Player();
    const auto picture = FindPart(call.request.contentType, call.request.body, "file");
    Require(picture && picture->size() >= SmallestPicture && !PictureType(*picture).empty(), Refusals::BadPicture);
    call.world.accounts.SetAvatar(account, std::string(*picture));
    return Done();
}

}  // namespace

std::span<const Route> AccountRoutes() {
    using enum Request::Method;
    // Static, because the returned span only points at the table and is used after this function
    // has ended.
    static constexpr Route Routes[] = {
        {Post, "/api/guest", Guest},
        {Post, "/api/register", Register},
        {Post, "/api/login", Login},
        {Post, "/api/logout", Logout},
        {Get, "/api/me", Me},
        {Post, "/api/me/bind", Bind},
        {Post, "/api/me/delete", Delete},
        {Get, AvatarPath, GetAvatar},
        {Post, AvatarPath, SetAvatar},
    };
    return Routes;
}

}  // namespace ludo::server
