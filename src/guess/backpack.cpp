/*
 * Keeps the player's skill cards and shows them through a key with a count badge and a sheet that
 * opens from it. New cards come in through SetPack, which also tells the skill board in play, or
 * through ShowPack, which does not. While the sheet is open, Update compares a fresh PackView with
 * the one shown and rebuilds the sheet when they differ. The sheet's page and pick callbacks
 * therefore only set a field. Wake has to run first, since the other methods use the widgets it
 * makes.
 */
#include "guess/backpack.h"

#include "look/riziviraz.h"
#include "look/skill_icon.h"
#include "match/skill_board.h"

namespace ludo {
namespace {

/// What a null in a received list reads as.
bool Missing(const SkillCard& card) {
    // Both must be lacking: a card from NamedCards may have a name but id 0, and it has to stay in
    // the pack.
    return card.id <= 0 && card.name.empty();
}

/// The cards of a draw whose reply holds no pack. Only the first one's id is known.
std::vector<SkillCard> NamedCards(const SkillBody& drawn) {
    std::vector<SkillCard> cards;
    for (const auto name : std::views::split(std::string_view{drawn.skill}, Skill::Separator)) {
        // A draw with id 7 and two names gives cards with ids 7 and 0.
        cards.push_back({.id = cards.empty() ? drawn.id : 0, .name = {name.begin(), name.end()}});
    }
    return cards;
}

}  // namespace

void Backpack::Wake() {
    packKey = Kit::Card(*this, "背包", Place::At(22, 22, 64, 64), Skin::Rounded(8, {0.07f, 0.09f, 0.14f, 0.9f}));
    packIcon = Kit::Icon(*packKey, "包", Place::Centered(36, 36), LudoSkillIcon::Backpack());
    packBadge = Kit::Icon(*packKey, "数", Place::Pin(Anchor::BottomRight, {6, -6}, Vec2{22}), LudoSkillIcon::Disc(),
                          {0.92f, 0.24f, 0.28f});
    packLabel = Kit::Text(*packBadge, "", Place::Fill(), {.size = 13, .bold = true, .overflow = true});
    packBadge->SetVisible(false);
    Kit::OnTap(*packKey, [this] {
        packPanel ? ClosePack() : OpenPack();
        if (extrasShade) extrasShade->SetActive(false);
    });
}

void Backpack::JoinSheet(Object& shade) {
    extrasShade = shade;
    Put(*packIcon, Place::Fill());
    Kit::Dress(*packIcon,
               Skin::Icon(Riziviraz::Icon(Riziviraz::BackpackIcon)).Or(Skin::Icon(LudoSkillIcon::Backpack())));
    Put(*packBadge, Place::Pin(Anchor::TopRight, {0, 0}, Vec2{32}));
    packLabel->SetSize(20);
}

// Filters a copy, so `cards` may even be a view of `pack` itself.
void Backpack::ShowPack(std::span<const SkillCard> cards) {
    std::vector<SkillCard> present{cards.begin(), cards.end()};
    std::erase_if(present, Missing);
    pack = std::move(present);
    packLabel->SetText(std::to_string(pack.size()));
    packBadge->SetVisible(!pack.empty());
}

// A pack in the reply replaces the old one. Without one, the named cards are added to those held:
// ids 3 and 5 with a draw of 7 and a second name become 3, 5, 7 and 0.
void Backpack::KeepDrawnPack(const SkillBody& drawn) {
    if (drawn.pack && !drawn.pack->empty()) return SetPack(*drawn.pack);
    // A poll may have brought the drawn cards before the draw's own reply.
    const bool held = drawn.id > 0 && std::ranges::count(pack, drawn.id, &SkillCard::id) > 0;
    if (drawn.skill.empty() || held) return;

    std::vector<SkillCard> cards = pack;
    std::ranges::move(NamedCards(drawn), std::back_inserter(cards));
    SetPack(cards);
    // The board keeps no card without an id.
    ShowPack(cards);
}

void Backpack::SetPack(const std::vector<SkillCard>& cards) {
    ShowPack(cards);
    if (SkillBoard* board = SkillBoard::InPlay()) board->SetPack(cards);
}

void Backpack::OpenPack() {
    // Without a panel, Refresh builds one even if the view equals the last one shown.
    packPanel.Reset();
    // Over the keys that the board's display has put beside the panel.
    Owner().SetAsLastSibling();
    Refresh();
}

// Forgets the page and the pick as well, so the sheet opens next time on its first page with
// nothing chosen.
void Backpack::ClosePack() {
    packPage = 0;
    pickingId = 0;
    packPanel.Reset();
    if (SkillBoard* board = SkillBoard::InPlay()) board->ShowPlaneNumbers(false);
}

void Backpack::Update() {
    if (packPanel) Refresh();
}

void Backpack::Refresh() {
    PackView view = Look();
    if (packPanel && view == shown) return;
    shown = std::move(view);
    // Look has clamped the page to the pack, so a shrunken pack does not leave packPage past the
    // end. A pick whose card is gone or already on a piece is dropped likewise.
    packPage = shown.page;
    if (!shown.picked) pickingId = 0;
    if (SkillBoard* board = SkillBoard::InPlay()) board->ShowPlaneNumbers(shown.picked.has_value());
    packPanel = BuildPackSheet(*this, shown,
                               {.close = [this] { ClosePack(); },
                                .turnTo = [this](int page) { packPage = page; },
                                .pick = [this](int cardId) { pickingId = cardId; },
                                .bind = [this](int local) { Bind(local); }});
}

// Whatever the sheet shows has to go into the view, because Refresh rebuilds only on a difference
// between views.
PackView Backpack::Look() const {
    PackView view{.cards = pack, .screen = UiRect::Of(*this).Size()};
    view.page = Clamp(packPage, 0, view.LastPage());
    const auto picked = std::ranges::find(pack, pickingId, &SkillCard::id);
    // Only a card with a negative plane, one not yet on a piece, can be picked. The id test keeps
    // cards with id 0 from matching when nothing is picked.
    if (pickingId > 0 && picked != pack.end() && picked->plane < 0) view.picked = *picked;

    if (const SkillBoard* board = SkillBoard::InPlay()) {
        view.india = board->IsIndia();
        for (int local = 0; local < PiecesPerSeat; ++local) {
            view.pieces[local] = {board->PlaneFinished(local), board->SkillsOn(local, pickingId)};
        }
    }
    return view;
}

void Backpack::Bind(int local) {
    // A further tap while a request is under way is ignored, so one pick is not sent twice.
    if (assigning.Running()) return;
    SkillBoard* board = SkillBoard::InPlay();
    if (board && board->IsIndia() && !table.Online()) {
        // Practice needs no request, so the pick is cleared at once while its old value goes to
        // the board. Online it is cleared only after a good reply, which leaves it in place for
        // another try if the request fails.
        notice->Show(board->GivePracticeSkill(std::exchange(pickingId, 0), local));
    } else {
        assigning = Run(Assign(pickingId, local));
    }
}

Task Backpack::Assign(int cardId, int local) {
    // Named before the wait, since `shown` may be replaced by the time the reply arrives.
    const std::string piece = PieceName(local, shown.india);
    const Reply reply = co_await Api::Post(table.Path("/pack"), {{"id", cardId}, {"plane", local}});
    if (!reply.ok) co_return notice->Show(FriendlyErr(reply));

    pickingId = 0;
    // A reply without a pack leaves the cards as they were; the notice is shown either way.
    if (const auto bound = ParseData<SkillBody>(reply.body); bound && bound->pack) SetPack(*bound->pack);
    notice->Show("给了" + piece);
}

}  // namespace ludo
