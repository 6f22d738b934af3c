/*
 * Sends the wager that the form holds and polls the match's guess state, passing each fresh reply
 * on to the form, the balance, the target seat and the ledger, whose new wins go to the callback.
 * A bet that was taken asks for one more refresh at once, so requests can overlap, and a counter
 * decides which reply counts.
 */
#include "guess/bet_desk.h"

namespace ludo {
namespace {

constexpr double PollPause = 0.45;
/// A near server answers between the two halves of a double tap, which must still stake only once.
constexpr double DoubleTapSeconds = 0.35;

void NoteBalance(int balance) {
    if (balance >= 0) SignIn::SetBalance(balance);
}

}  // namespace

void BetDesk::Submit() {
    if (submitting.Running() || !table.Online() || table.mySeat < 0) return;
    const std::optional<Wager> wager = form->Read();
    // The time runs from the sending, not from the reply: if the answer comes after 0.1 s, an
    // equal bet at 0.3 s is dropped and one at 0.4 s goes out. A refused bet does not block its
    // repeat.
    if (!wager || (wager == lastTaken && Clock::RealNow() < lastSentAt + DoubleTapSeconds)) return;
    if (wager->kind != GuessKind::Sum && !IsSeat(targetSeat)) return notice->Show("等开局再报");
    lastTaken.reset();
    lastSentAt = Clock::RealNow();
    submitting = Run(Send(*wager, targetSeat));
}

void BetDesk::Kick() {
    if (table.Online()) Run(RefreshOnce());
}

void BetDesk::Aim(int seat) {
    if (IsSeat(seat)) targetSeat = seat;
}

void BetDesk::OnEnable() {
    if (table.Online()) Run(WatchTarget());
}

Task BetDesk::WatchTarget() {
    while (true) {
        co_await RefreshOnce();
        co_await Seconds(PollPause);
    }
}

Task BetDesk::RefreshOnce() {
    const int generation = ++refreshGen;
    const Reply reply = co_await Api::Get(table.Path("/guess"));
    // If request 4 answers after request 5 went out, its reply is dropped whole, so an old balance
    // cannot replace a newer one.
    if (!reply.ok || generation != refreshGen) co_return;
    const std::optional<GuessData> data = ParseData<GuessData>(reply.body);
    if (!data) co_return;

    form->TakeTerms(*data);
    NoteBalance(data->balance);
    Aim(data->lastRollSeat);
    for (const GuessBet& bet : ledger.Take(data->recent)) onWon(bet);
}

Task BetDesk::Send(Wager wager, int seat) {
    const Reply reply =
        co_await Api::Post(table.Path("/guess"), {{"kind", wager.kind}, {"pick", wager.pick}, {"stake", wager.stake}});
    if (!reply.ok) co_return notice->Show(FriendlyErr(reply));
    if (reply.body.empty()) co_return notice->Show("没报上");

    lastTaken = wager;
    if (const auto data = ParseData<GuessData>(reply.body)) NoteBalance(data->balance);
    SignIn::PullBalance();
    // Uses the seat handed over at the tap, as a poll may have moved targetSeat while the post was
    // on its way.
    if (wager.kind == GuessKind::Face) ledger.RememberFace(seat, wager.pick);
    notice->Show(fmt::format("已记下 {}", wager.stake));
    Kick();
}

}  // namespace ludo
