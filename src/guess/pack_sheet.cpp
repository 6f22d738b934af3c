/*
 * Builds the open backpack from a PackView in one pass: shade, scaled panel, header, and then the
 * piece picker, the empty notice or the list of cards. No state is kept here and the view is never
 * changed; taps only call PackActions, so a change shows when the sheet is built again. Positions
 * are written in the panel's own units, and BuildPanel scales the whole to the screen. SheetSize
 * has to stay in step with the positions used by the three bodies.
 */
#include "guess/pack_sheet.h"

#include <fmt/format.h>

#include "guess/skill_effects.h"
#include "look/kit.h"
#include "look/riziviraz.h"
#include "look/skill_icon.h"

namespace ludo {
namespace {

constexpr Color PackGold = Color32{255, 218, 137, 255}.ToColor();
constexpr Color PackSoft = Color32{198, 218, 246, 255}.ToColor();
constexpr Color PackInk = Color32{63, 32, 6, 255}.ToColor();
constexpr Color EquippedInk{0.47f, 1, 0.8f};

constexpr float RowPitch = 158;
constexpr int SmallestText = 12;

LudoText& PackText(UiObject parent, std::string_view text, const Place& place, TextLook look) {
    // The look is taken by value, so this limit replaces whatever the caller set.
    look.shrinkTo = SmallestText;
    return Kit::Text(parent, text, place, look);
}

void PackKey(UiObject parent, std::string_view caption, const Place& place, int size, Kit::Action action) {
    Kit::Key(parent, caption, place, {.skin = Riziviraz::Key(), .size = size, .shrinkTo = SmallestText},
             std::move(action));
}

void PackIcon(UiObject parent, const SkillCard& card, float x, float y, float size) {
    // With a picture the icon fills its square. Otherwise a tinted disc of 0.7 times the size
    // stands centred in it: for size 144, 100.8 wide with 21.6 free on each side.
    if (TexturePtr picture = LudoSkillIcon::Picture(card.name)) {
        Kit::Picture(parent, "技能图标", Place::At(x, y, size, size), std::move(picture));
    } else {
        const Place disc = Place::At(x + 0.15f * size, y + 0.15f * size, 0.7f * size, 0.7f * size);
        Kit::Icon(parent, "技能色", disc, LudoSkillIcon::Disc(), LudoSkillIcon::Tint(card.name));
    }
}

int RowCount(const PackView& view) {
    // Nine cards give 4, 4 and 1 rows on pages 0, 1 and 2. The page must lie in 0..LastPage(),
    // since BuildList indexes the cards with it.
    return std::min(PackView::CardsPerPage, view.Count() - PackView::CardsPerPage * view.page);
}

Vec2 SheetSize(const PackView& view) {
    if (view.picked) return {610, 588};
    if (view.cards.empty()) return {900, 390};
    // Three cards on a single page need 3 * 158 + 146 = 620. A full page among several needs 4 *
    // 158 + 230 = 862, where the extra 84 holds the page keys.
    return {900, RowCount(view) * RowPitch + (view.LastPage() > 0 ? 230 : 146)};
}

/// The list stands in the middle; the pieces are chosen at the right edge, where the board stays in sight.
Image& BuildPanel(Image& mask, const PackView& view) {
    const Vec2 size = SheetSize(view);
    // The scale at which the sheet would fill 94% of the screen's width or 87% of its height; the
    // smaller one limits it. For a sheet of 900 x 862 on a screen of 1280 x 720 these are about
    // 1.34 and 0.73.
    const Vec2 room = Vec2{0.94f, 0.87f} * view.screen / size;
    const float scale = std::min({view.screen.y / Canvas::ReferenceSize.y * 1.09f, room.x, room.y});
    // Moves the picker right until 40 scaled units remain beside it: at scale 1 on a screen 1280
    // wide, (1280 - 610) / 2 - 40 = 295. On a narrow screen the maximum with 0 keeps it centred.
    const float shift = view.picked ? std::max(0.f, (view.screen.x - size.x * scale) / 2 - 40 * scale) : 0;
    Image& panel = Kit::Sheet(mask, "背包面板", Place::Centered(size.x, size.y).Moved(shift, 0), Riziviraz::Panel());
    panel.Owner().SetLocalScale(scale);
    return panel;
}

void BuildHeader(Image& panel, const PackView& view, const PackActions& actions) {
    const float width = panel.Area().Width();
    const std::string_view title = !view.picked ? "技能背包" : view.india ? "选择小象" : "选择飞机";
    Kit::Icon(panel, "背包图标", Place::At(24, 13, 96, 96), Riziviraz::Icon(Riziviraz::BackpackIcon));
    PackText(panel, title, Place::At(126, 20, 258, 80),
             {.size = 44, .bold = true, .color = PackGold, .align = Align::MiddleLeft});
    if (!view.picked) {
        PackText(panel, fmt::format("共 {} 张", view.Count()), Place::At(406, 23, 350, 76),
                 {.size = 29, .color = PackSoft, .align = Align::MiddleRight});
    }
    Kit::Key(panel, "×", Place::At(width - 100, 27, 66, 66),
             {.skin = Riziviraz::Capsule(), .size = 42, .captionPlace = Place::Fill().Moved(0, 2), .name = "关闭"},
             actions.close);
    Kit::Plate(panel, "分隔线", Place::At(38, 112, width - 76, 2), Color{1, 0.79f, 0.44f, 0.4f});
}

void BuildPieceKey(Image& panel, int local, const PackView& view, const PackActions& actions) {
    const auto [finished, cards] = view.pieces[local];
    const bool full = cards >= Skill::MaxPerPiece;
    // A piece that has arrived or already holds Skill::MaxPerPiece cards is still drawn, but gets
    // the plain strip and no tap handler, so `bind` is never called for it from here.
    const bool takes = !finished && !full;
    const std::string name = PieceName(local, view.india);
    const std::string state = finished ? "已到达" : full ? "已满" : fmt::format("{} / {}", cards, Skill::MaxPerPiece);

    // Two columns and two rows: piece 3 lands at x = 32 + 280 = 312 and y = 277 + 107 = 384.
    const Place place = Place::At(32 + 280 * (local % 2), 277 + 107 * (local / 2), 266, 93);
    Image& key = Kit::Plate(panel, name, place, takes ? Skin::Gold() : Riziviraz::Strip());
    if (takes) Kit::OnTap(key, std::bind_front(actions.bind, local));
    const Color ink = takes ? PackInk : PackSoft;
    PackText(key, name, Place::At(14, 18, 125, 57), {.size = 34, .bold = true, .color = ink});
    PackText(key, state, Place::At(143, 14, 109, 65), {.size = 26, .bold = true, .color = ink});
}

void BuildPicker(Image& panel, const PackView& view, const PackActions& actions) {
    const SkillCard& card = *view.picked;
    PackIcon(panel, card, 20, 127, 134);
    PackText(panel, card.name, Place::At(164, 124, 420, 58),
             {.size = 39, .bold = true, .color = PackGold, .align = Align::MiddleLeft});
    PackText(panel, SkillEffect(card.name, view.india), Place::At(164, 180, 411, 78),
             {.size = 28, .color = PackSoft, .align = Align::MiddleLeft});
    for (int local = 0; local < PiecesPerSeat; ++local) BuildPieceKey(panel, local, view, actions);
    PackKey(panel, "返回背包", Place::At(32, 500, 546, 63), 29, std::bind_front(actions.pick, 0));
}

void BuildRow(Image& panel, int index, const SkillCard& card, const PackView& view, const PackActions& actions) {
    // Rows are 144 high at a pitch of 158, which leaves a gap of 14 between them.
    Image& row = Kit::Plate(panel, fmt::format("技能{}", card.id), Place::At(30, 132 + RowPitch * index, 840, 144),
                            Riziviraz::Strip());
    PackIcon(row, card, 8, 0, 144);
    PackText(row, card.name, Place::At(163, 12, 448, 57), {.size = 40, .bold = true, .align = Align::MiddleLeft});
    PackText(row, SkillEffect(card.name, view.india), Place::At(163, 68, 451, 68),
             {.size = 28, .color = PackSoft, .align = Align::MiddleLeft});

    // A bound card shows its piece and returns before any tap handler is set, so it cannot be
    // picked from the list. LocalIndex gives the index that `pieces` and PieceName expect.
    if (card.plane >= 0) {
        const int local = LocalIndex(card.plane);
        PackText(row, PieceName(local, view.india), Place::At(622, 20, 196, 55),
                 {.size = 33, .bold = true, .color = PackGold});
        PackText(row, view.pieces[local].finished ? "已到达" : "已装备", Place::At(622, 75, 196, 43),
                 {.size = 25, .bold = true, .color = EquippedInk});
        return;
    }
    // Without a positive id the row only says that it is syncing. A tap must not pass such an id
    // on, because `pick` reads 0 as going back to the list.
    const bool known = card.id > 0;
    Image& plate = Kit::Plate(row, "指定", Place::At(627, 31, 188, 82), Skin::Gold());
    PackText(plate, known ? "指定" : "同步中", Place::Fill(14), {.size = 34, .bold = true, .color = PackInk});
    if (known) Kit::OnTap(row, std::bind_front(actions.pick, card.id));
}

void BuildPageRow(Image& panel, const PackView& view, const PackActions& actions) {
    // Measured from the bottom, so the keys follow the number of rows. With four rows the panel is
    // 862 high and the keys start at 765, 15 below the last row's end at 750; with one row they
    // start at 291, again 15 below it.
    const float top = panel.Area().Height() - 97;
    PackText(panel, fmt::format("{} / {}", view.page + 1, view.LastPage() + 1), Place::At(340, top, 220, 68),
             {.size = 30, .bold = true, .color = PackGold});
    if (view.page > 0)
        PackKey(panel, "上一页", Place::At(34, top, 208, 68), 28, std::bind_front(actions.turnTo, view.page - 1));
    if (view.page < view.LastPage()) {
        PackKey(panel, "下一页", Place::At(658, top, 208, 68), 28, std::bind_front(actions.turnTo, view.page + 1));
    }
}

void BuildList(Image& panel, const PackView& view, const PackActions& actions) {
    for (int row = 0; row < RowCount(view); ++row) {
        BuildRow(panel, row, view.cards[view.page * PackView::CardsPerPage + row], view, actions);
    }
    if (view.LastPage() > 0) BuildPageRow(panel, view, actions);
}

void BuildEmpty(Image& panel) {
    PackText(panel, "还没有技能卡", Place::At(30, 140, 840, 72), {.size = 39, .bold = true});
    PackText(panel, "猜中点数可摸 1 张，猜中总和可摸 1 至 3 张。\n猜中单双只获得积分。", Place::At(40, 219, 820, 111),
             {.size = 30, .color = PackSoft});
}

}  // namespace

std::string PieceName(int local, bool india) {
    // Pieces count from 0 in code and from 1 for the player, so piece 0 reads as "第1架", or "第1枚"
    // with `india`.
    return fmt::format("第{}{}", local + 1, india ? "枚" : "架");
}

Object& BuildPackSheet(UiObject parent, const PackView& view, const PackActions& actions) {
    // The shade is lighter while a piece is chosen, which keeps the board readable behind it. The
    // panel hangs below the shade, so the returned object is the root of the whole sheet.
    Image& mask = Kit::Shade(parent, "背包遮罩", {0.008f, 0.02f, 0.09f, view.picked ? 0.22f : 0.56f}, actions.close);
    Image& panel = BuildPanel(mask, view);
    BuildHeader(panel, view, actions);
    if (view.picked) {
        BuildPicker(panel, view, actions);
    } else if (view.cards.empty()) {
        BuildEmpty(panel);
    } else {
        BuildList(panel, view, actions);
    }
    return mask.Owner();
}

}  // namespace ludo
