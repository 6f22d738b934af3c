/*
 * Keeps unspent and used cards in two lists, beside the ids of those that were spent, ended or
 * lost. Spend and EndEscort move cards to the used list, while Strip only drops them. All three
 * record the ids in the same set, which Add consults, so a later Take whose list still names such
 * a card does not bring it back.
 */
#include "match/rules/skill_pack.h"

#include <algorithm>
#include <iterator>

#include "match/rules/seat.h"

namespace ludo {
namespace {

auto Held(int piece, std::string_view name) {
    // Without the piece check, a piece of -1 would match unbound cards.
    return [=](const SkillCard& card) { return IsPiece(piece) && card.plane == piece && card.name == name; };
}

}  // namespace

int SkillPack::DropIf(auto condition) {
    for (const Card& card : pack) {
        if (condition(card)) gone.insert(card.id);
    }
    return static_cast<int>(std::erase_if(pack, condition));
}

void SkillPack::Add(int seat, const SkillCard& card) {
    if (card.id > 0 && !gone.contains(card.id)) pack.push_back({card, seat});
}

void SkillPack::Take(std::span<const SkillCard> cards, int seat) {
    // The ids removed here are not marked as gone, so the same cards can return from the new list
    // with the bindings it gives them.
    std::erase_if(pack, [&](const Card& card) { return card.seat == seat; });
    for (const SkillCard& card : cards) Add(seat, card);
}

std::vector<SkillCard> SkillPack::OfSeat(const std::vector<Card>& cards, int seat) {
    std::vector<SkillCard> own;
    for (const Card& card : cards) {
        if (card.seat == seat) own.push_back(card);
    }
    return own;
}

std::vector<SkillCard> SkillPack::CardsOf(int seat) const {
    return OfSeat(pack, seat);
}

std::vector<SkillCard> SkillPack::UsedBy(int seat) const {
    return OfSeat(used, seat);
}

const SkillCard* SkillPack::Find(int id) const {
    const auto card = std::ranges::find(pack, id, &Card::id);
    // The pointer leads into the pack itself, so it holds only until the pack next changes.
    return card == pack.end() ? nullptr : &*card;
}

SkillPack::Binding SkillPack::Bind(int id, int piece) {
    if (!IsPiece(piece)) return Binding::NoSuchPiece;
    const auto card = std::ranges::find(pack, id, &Card::id);
    if (card == pack.end()) return Binding::NoSuchCard;
    if (card->plane >= 0) return Binding::AlreadyBound;
    if (card->seat != SeatOf(piece)) return Binding::NotOwnPiece;
    if (CountOn(piece) >= Skill::MaxPerPiece) return Binding::PieceFull;
    card->plane = piece;
    return Binding::Bound;
}

int SkillPack::CountOn(int piece) const {
    return static_cast<int>(std::ranges::count(pack, piece, &Card::plane));
}

bool SkillPack::Has(int piece, std::string_view name) const {
    return std::ranges::any_of(pack, Held(piece, name));
}

bool SkillPack::Spend(int piece, std::string_view name) {
    const auto card = std::ranges::find_if(pack, Held(piece, name));
    if (card == pack.end()) return false;
    gone.insert(card->id);
    // Copied before the erase, which invalidates the iterator.
    used.push_back(*card);
    pack.erase(card);
    return true;
}

int SkillPack::EndEscort(int seat) {
    const auto ends = [&](const Card& card) {
        // Without the sign check an unbound card would count for seat 0, because -1 / 4 is 0.
        return card.name == Skill::Escort && card.plane >= 0 && SeatOf(card.plane) == seat;
    };
    std::ranges::copy_if(pack, std::back_inserter(used), ends);
    return DropIf(ends);
}

void SkillPack::Strip(int piece) {
    // The check keeps a piece of -1 from dropping every unbound card.
    if (IsPiece(piece)) DropIf([&](const Card& card) { return card.plane == piece; });
}

}  // namespace ludo
