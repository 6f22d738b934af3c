#pragma once

#include <vector>

#include "guess/backpack.h"
#include "guess/guess_table.h"
#include "guess/notice_line.h"
#include "guess/records.h"
#include "look/kit.h"

namespace ludo {

/// The card that offers skills for a win. It stands for 15 s, also while its panel is folded away; doing nothing keeps
/// the points. A draw that is answered after a newer win's card took its card's place only keeps the cards it brought.
class SkillOffer final : public Component {
public:
    /// `match` must outlive it. The card covers the middle of `host`.
    SkillOffer(const GuessTable& match, UiRect& host, NoticeLine& noticeLine, Backpack& pack)
        : table(match), panel(host), notice(noticeLine), backpack(pack) {}

    /// Makes the offer that a win of that kind earns, if any, in place of one that stands.
    void OfferFor(std::string_view kind);
    /// Takes the card away, and forgets the draws that are on their way.
    void Withdraw();

private:
    struct Choice {
        std::string_view caption;
        Kit::Action action;
    };

    void Update() override;

    void OfferSkills();
    void OfferSum();
    void BeginOffer(std::string_view lead, Choice gold, Choice blue);
    void FitOfferCard();
    Task DrawSkill();
    Task DrawSum(bool keep);
    TaskOf<Reply> Ask(Form form);
    /// `askedOn` numbers the card that the draw was asked on: a newer card keeps its place and its countdown.
    void Accept(const SkillBody& drawn, std::string_view note, int askedOn);

    const GuessTable& table;
    Ref<UiRect> panel;
    Ref<NoticeLine> notice;
    Ref<Backpack> backpack;

    OwnedObject skillOffer;
    Ref<LudoText> offerTitle;
    std::array<KeyWidget, 2> choices;
    Vec2 fittedFor{0};
    std::string_view offerLead;
    std::string offerError;
    double offerUntil = 0;
    /// Counts the cards made, so that a draw's reply knows whether the card it was asked on still stands.
    int cardsMade = 0;
    /// Draws asked on the standing card that have no reply yet; they hold its countdown.
    int drawsUnderWay = 0;
};

}  // namespace ludo
