/*
 * Shows a key that toggles a sheet of language rows, and switches to the language whose row is
 * tapped. The one open sheet is held in a shared Ref: Open fills it, Close empties it, and a
 * second Open closes instead of building another.
 */
#include "look/lang_pick.h"

#include "look/ludo_lang.h"
#include "look/riziviraz.h"

namespace ludo::LudoLangPick {
namespace {

constexpr float RowHeight = 60;
constexpr float RowGap = 12;
constexpr float CardHeight = 680;
constexpr float ListTop = 86, ListBottom = 26;

Ref<Object> sheet;

void AddRow(UiObject column, const LudoLang::Language& language) {
    const bool current = language.code == LudoLang::Code();
    const Skin skin = current ? Skin::Gold() : Skin::Key();
    Image& row = Kit::Card(column, std::string{language.code}, {}, skin);
    SizeHint::Set(row, {.minHeight = RowHeight, .height = RowHeight});
    Kit::OnTap(row, [code = language.code] {
        Close();
        LudoLang::Choose(code);
    });

    const Color ink = current ? LudoFinish::InkBrown : Color::White;
    // The endonym is drawn with the face of its own language, not the current one, and goes in
    // through Display as Present prepared it; the label therefore starts with no text.
    const LudoLang::Shown name = LudoLang::Present(language.code, LudoLang::Endonym(language.code));
    Kit::PlainText(row, "", Place::Fill(), {.size = 28, .color = ink, .overflow = true, .name = "名"})
        .SetFont(LudoLang::Face(language.code))
        .SetLanguage(language.code)
        .Display(name.text, name.order);
}

}  // namespace

KeyWidget Pin(UiObject parent, const Place& place) {
    // A key 60 high gets size 24; below 45 the size stays at 18, and above 70 at 28.
    const KeyLook look{.skin = LudoFinish::Glass(), .size = Clamp(place.size.y * 0.4f, 18, 28)};
    return Kit::Key(parent, "语言", place, look, [host = Ref{*parent}] {
        if (host) Open(*host);
    });
}

void Open(UiObject host) {
    if (sheet) return Close();
    const Canvas* canvas = host->GetInParents<Canvas>();
    if (!canvas) return;

    sheet = Kit::Node(*canvas, "语言单").Owner();
    Kit::Shade(*sheet, "遮罩", Color::Black.WithAlpha(0.45f), Close);
    Image& card = Kit::Card(*sheet, "单", Place::Centered(520, CardHeight), Riziviraz::Panel());
    Kit::Text(card, "语言", Place::Row(13, 56, 12),
              {.size = 32, .bold = true, .color = LudoFinish::InkWarm, .name = "字"});
    ScrollView& list =
        Kit::List(card, "名单", "列", Place::Fill().Inset(26, ListBottom, 26, ListTop), {.spacing = RowGap});
    for (const LudoLang::Language& language : LudoLang::Languages) AddRow(list.Content(), language);

    // The list opens on the language in use, which may be far down it.
    const auto current = std::ranges::find(LudoLang::Languages, LudoLang::Code(), &LudoLang::Language::code);
    const float top = static_cast<float>(current - LudoLang::Languages.begin()) * (RowHeight + RowGap);
    // Centres the row in the 680 - 86 - 26 = 568 units that the list shows: index 10 starts at 10
    // * 72 = 720 and scrolls to 720 + (60 - 568) / 2 = 466. Early rows give a negative offset.
    list.ScrollTo(top + (RowHeight - (CardHeight - ListTop - ListBottom)) / 2);
}

void Close() {
    // Empties the Ref before destroying, so the sheet counts as closed at once; with nothing open
    // this does nothing.
    if (Object* open = std::exchange(sheet, nullptr).Get()) open->Destroy();
}

}  // namespace ludo::LudoLangPick
