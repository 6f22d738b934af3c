/*
 * Offers the viewer a choice after a win and carries out the draw that is chosen. OfferFor selects
 * the offer, BeginOffer builds its card and starts the countdown, and Update closes the card when
 * time is up and no draw is waiting. A draw is a task that posts through Ask and hands a
 * successful answer to Accept. Another win can replace the card while an answer is on its way, so
 * a draw remembers `cardsMade` from its start and compares it before it touches the card.
 */
#include "guess/skill_offer.h"

#include "engine/core/scope_exit.h"
#include "look/glaze.h"
#include "look/ludo_lang.h"

namespace ludo {
namespace {

constexpr double OfferSeconds = 15;
constexpr int CornerRadius = 8;
constexpr int SmallestText = 12;
constexpr float CaptionMargin = 6;
constexpr Color GoldChoice{0.85f, 0.62f, 0.18f};
constexpr Color BlueChoice{0.18f, 0.42f, 0.78f};

SkillBody Drawn(const Reply& accepted) {
    // A body that cannot be parsed becomes an empty SkillBody, so an accepted draw still goes on,
    // with general wording in place of the card's name.
    return ParseData<SkillBody>(accepted.body).value_or(SkillBody{});
}

}  // namespace

void SkillOffer::OfferFor(std::string_view kind) {
    // A win on parity earns no offer and leaves no note.
    if (kind != GuessKind::Face && kind != GuessKind::Sum) return;
    if (table.roomStake < 1) return notice->Show("练习房不能换技能");
    kind == GuessKind::Face ? OfferSkills() : OfferSum();
}

void SkillOffer::Withdraw() {
    StopAllTasks();
    skillOffer.Reset();
}

void SkillOffer::OfferSkills() {
    // The points need no request: this choice only closes the card and leaves a note.
    const auto takePoints = [this] {
        skillOffer.Reset();
        notice->Show("拿了 1:4");
    };
    BeginOffer("猜中了。拿 1:4，或者摸一张技能。不点就是拿积分。", {"拿 1:4", takePoints},
               {"摸一张技能", [this] { Run(DrawSkill()); }});
}

void SkillOffer::OfferSum() {
    BeginOffer("猜中总和。拿积分再摸一张，或不拿积分摸 2～3 张。2 张或 3 张各一半，由服务器决定。不点就只留积分。",
               {"拿积分，再摸一张", [this] { Run(DrawSum(true)); }},
               {"不拿积分，摸 2～3 张", [this] { Run(DrawSum(false)); }});
}

void SkillOffer::BeginOffer(std::string_view lead, Choice gold, Choice blue) {
    // Counting up first makes draws from the previous card see a different number. They no longer
    // count as under way here, so `drawsUnderWay` can start from 0.
    ++cardsMade;
    // Only a view is kept, and Update reads it as long as the card stands, so the lead must
    // outlive the card. Both callers pass literals.
    offerLead = lead;
    offerError.clear();
    offerUntil = Clock::RealNow() + OfferSeconds;
    drawsUnderWay = 0;

    Image& card = Kit::Card(*panel, "换技能", {}, Skin::Rounded(CornerRadius, {0.07f, 0.09f, 0.14f, 0.96f}));
    Kit::Glaze(card, CornerRadius, Kit::NightGloss);
    skillOffer = card.Owner();
    offerTitle =
        Kit::Text(card, lead, {}, {.bold = true, .color = {1, 0.92f, 0.55f}, .shrinkTo = SmallestText, .name = "标题"});
    const auto key = [&](Choice choice, Color fill) {
        const KeyLook look{.skin = Skin::Rounded(CornerRadius, fill), .shrinkTo = SmallestText};
        KeyWidget made = Kit::Key(card, choice.caption, {}, look, std::move(choice.action));
        Kit::Glaze(made, CornerRadius);
        return made;
    };
    choices = {key(std::move(gold), GoldChoice), key(std::move(blue), BlueChoice)};
    FitOfferCard();
}

void SkillOffer::FitOfferCard() {
    fittedFor = panel->Size();
    // A panel of 80 or less in a direction counts as not laid out, and 420 x 700 stands in for it;
    // Update fits the card again once the size changes.
    const float width = fittedFor.x > 80 ? fittedFor.x : 420;
    const float height = Clamp(0.38f * (fittedFor.y > 80 ? fittedFor.y : 700), 220, 460);
    Put(*skillOffer, Place::Box(0, 0.5f, 1, 0.5f).Inset(10, -height / 2, 10, -height / 2));

    const float inner = std::max(width - 24, 240.f);
    const float gap = std::max(0.04f * inner, 12.f);
    // The gap stands before, between and after the keys. A panel of 600 x 1000 gives a height of
    // 380, inner 576 and gap 23.04, so each key is (576 - 3 * 23.04) / 2 = 253.44 wide and 96
    // high.
    const Vec2 key{(inner - gap * (choices.size() + 1)) / choices.size(), Clamp(0.28f * height, 64, 96)};
    // The sum's lead is long: the title gets all the room that the keys leave.
    const float keysTop = height - key.y - gap;
    Put(*offerTitle, Place::Row(12, keysTop - 20, 14));
    offerTitle->SetSize(Clamp(0.095f * height, 22, 32));

    // Chinese would wrap in the middle of a word, so it gets the height of one line.
    const float captionInset = LudoLang::Chinese() ? 0.2f * key.y : CaptionMargin;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        Put(choices[i], Place::At(gap + (gap + key.x) * i, keysTop, key.x, key.y));
        Put(*choices[i].caption, Place::Fill().Inset(CaptionMargin, captionInset, CaptionMargin, captionInset));
        choices[i].caption->SetSize(Clamp(0.36f * key.y, 32, 46));
    }
}

void SkillOffer::Update() {
    if (!skillOffer) return;
    if (panel->Size() != fittedFor) FitOfferCard();
    // A waiting draw keeps the card open, but the deadline itself does not move: if a refusal
    // arrives after it, the next pass closes the card.
    if (drawsUnderWay > 0) return;

    // Rounding up shows 1 during the last second, so the card never reads 0.
    const int secondsLeft = CeilToInt(offerUntil - Clock::RealNow());
    if (secondsLeft <= 0) {
        skillOffer.Reset();
        return notice->Show("留下积分");
    }
    offerTitle->SetText(offerError.empty() ? fmt::format("{}\n还剩 {} 秒", offerLead, secondsLeft) : offerError);
}

Task SkillOffer::DrawSkill() {
    const int askedOn = cardsMade;
    const Reply reply = co_await Ask({{"take", "skill"}});
    if (!reply.ok) {
        const std::string refusal = FriendlyErr(reply);
        // The refusal goes onto the card only if it is still the one asked on; the notice line
        // gets it either way. Update then shows it in place of the lead and the countdown.
        if (askedOn == cardsMade) offerError = refusal;
        co_return notice->Show(refusal);
    }
    const SkillBody drawn = Drawn(reply);
    Accept(drawn, drawn.skill.empty() ? "摸到一张技能" : "摸到了" + drawn.skill, askedOn);
}

Task SkillOffer::DrawSum(bool keep) {
    const int askedOn = cardsMade;
    const Reply reply = co_await Ask({{"take", "sum"}, {"keep", keep ? "1" : "0"}});
    if (!reply.ok) co_return notice->Show(FriendlyErr(reply));
    const SkillBody drawn = Drawn(reply);
    Accept(drawn, (keep ? "拿了积分，摸到了" : "不拿积分，摸到了") + (drawn.skill.empty() ? "技能" : drawn.skill),
           askedOn);
}

TaskOf<Reply> SkillOffer::Ask(Form form) {
    ++drawsUnderWay;
    // A card made meanwhile has started its own count.
    const ScopeExit answered{[this, askedOn = cardsMade] {
        if (askedOn == cardsMade) --drawsUnderWay;
    }};
    co_return co_await Api::Post(table.Path("/skill"), std::move(form));
}

// The pack is stored before the cards are compared, so a late answer loses nothing. If a draw from
// card 3 is answered while card 4 stands, the method stops there; if card 4 has already gone, the
// backpack opens as usual.
void SkillOffer::Accept(const SkillBody& drawn, std::string_view note, int askedOn) {
    notice->Show(note);
    backpack->KeepDrawnPack(drawn);
    SignIn::PullBalance();
    // The drawn cards are kept all the same, but the backpack would cover the newer card and let it lapse unseen.
    if (askedOn != cardsMade && skillOffer) return;
    skillOffer.Reset();
    backpack->OpenPack();
}

}  // namespace ludo
