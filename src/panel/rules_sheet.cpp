/*
 * Builds the rules of either board: a shade, a card with a heading, a column of chapter tabs and a
 * scrolling page. BuildRulesSheet gives the object its canvas and adds the component, whose Wake
 * makes the fixed parts once and then selects the first chapter. A tap on a tab runs Select, which
 * empties the page and fills it with rows from that chapter. Closing is left to the caller's
 * action, which the shade and the close key share.
 */
#include "panel/rules_sheet.h"

#include "look/kit.h"
#include "look/login_marks.h"
#include "look/ludo_press.h"
#include "look/painting.h"
#include "look/pictures.h"
#include "look/riziviraz.h"
#include "panel/rule_chapters.h"

namespace ludo {
namespace {

constexpr int ClassicOrder = 120;
constexpr int IndiaOrder = 160;
// Index of the last of the five chapters, whose title gets the coin instead of the die.
constexpr int PointsChapter = 4;
constexpr Color BodyInk{0.91f, 0.94f, 1};

// Paragraph i of the skill chapter takes colour i - 1, so the eight colours serve an opening
// paragraph and eight cards. A further card needs a further colour, as Select does not check the
// index.
constexpr Color32 SkillDots[] = {{0x66, 0xAC, 0xFF, 0xFF}, {0xFF, 0xDA, 0x64, 0xFF}, {0xFF, 0x78, 0x6D, 0xFF},
                                 {0x48, 0xE2, 0x9A, 0xFF}, {0x58, 0xE6, 0xEE, 0xFF}, {0xFF, 0xA1, 0x54, 0xFF},
                                 {0xBC, 0x92, 0xFF, 0xFF}, {0xFF, 0x91, 0xCC, 0xFF}};

class RulesSheet final : public Component {
public:
    // The chapters are picked by the member india, not by the parameter, so india has to stay
    // declared before them.
    RulesSheet(bool indiaBoard, Kit::Action close)
        : india(indiaBoard), chapters(india ? IndiaChapters() : ClassicChapters()), closeRules(std::move(close)) {}

private:
    void Wake() override {
        // The card lies beside the shade, not in it, so that a tap on the card does not close the sheet.
        Kit::Shade(*this, "遮罩", {0.02f, 0.03f, 0.05f, 0.72f}, closeRules);
        Image& card = Kit::Card(*this, "规则卡", Place::Box(0.055f, 0.059f, 0.945f, 0.941f), Riziviraz::Panel());
        BuildHeading(card);

        Kit::Plate(card, "阅读区", Place::Box(0.223f, 0.042f, 0.974f, 0.807f), Riziviraz::Strip());
        page = Kit::List(card, "规则窗", "规则正文", Place::Box(0.246f, 0.069f, 0.952f, 0.78f),
                         {.spacing = 12, .padding = {.top = 4, .bottom = 16}}, {.sensitivity = 48});

        const KeyLook tabLook =
            Kit::Shrinking(KeyLook{.size = 33, .captionPlace = Place::Box(0.09f, 0.07f, 0.91f, 0.95f), .silent = true});
        for (int i = 0; i < std::ssize(tabs); ++i) {
            // Tabs run downwards in steps of 0.153 with a height of 0.112: the first spans 0.688
            // to 0.8, the fifth 0.076 to 0.188.
            const Place place = Place::Box(0.027f, 0.688f - 0.153f * i, 0.2f, 0.8f - 0.153f * i);
            tabs[i] = Kit::Key(card, chapters[i].title, place, tabLook, [this, i] { Select(i); });
        }
        // Select needs the page and all the tabs, so it comes last.
        Select(0);
    }

    void BuildHeading(Image& card) const {
        Kit::Icon(card, "机翼", Place::Box(0.03f, 0.87f, 0.084f, 0.973f), LoginMarks::Get(LoginMarks::Wing),
                  {1, 0.82f, 0.47f});
        Kit::Text(card, india ? "印度棋规则" : "澜岛飞行棋规则", Place::Box(0.099f, 0.85f, 0.79f, 0.988f),
                  Kit::Shrinking(
                      TextLook{.size = 45, .bold = true, .color = LudoFinish::InkWarm, .align = Align::MiddleLeft}));
        Kit::Key(card, "关闭", Place::Box(0.838f, 0.879f, 0.97f, 0.959f),
                 Kit::Shrinking(KeyLook{.skin = Riziviraz::Capsule(),
                                        .size = 29,
                                        .ink = LudoFinish::InkWarm,
                                        .captionPlace = Place::Box(0.08f, 0.06f, 0.92f, 0.94f),
                                        .silent = true}),
                 closeRules);
        Kit::Plate(card, "分隔线", Place::Box(0.03f, 0.847f, 0.97f, 0.849f), Color{1, 0.78f, 0.42f, 0.48f});
    }

    void Select(int chosen) {
        // Painting every tab plain first means that the sheet need not remember which one was
        // chosen before.
        for (const KeyWidget& tab : tabs) tab.Paint(Riziviraz::Capsule(), LudoFinish::InkWarm);
        tabs[chosen].Paint(Skin::Art(Riziviraz::Confirm()), LudoFinish::InkBrown);

        const RuleChapter& chapter = chapters[chosen];
        const bool skills = chapter.title == SkillChapter;
        page->Content().Owner().DestroyChildren();
        // The skill chapter has no title row; its opening paragraph, in warm ink, stands there
        // instead.
        if (!skills)
            AddTitle(chapter.title,
                     chosen == PointsChapter ? LudoHomeArt::Coin() : Riziviraz::Icon(Riziviraz::DieIcon));
        for (std::size_t i = 0; i < chapter.paragraphs.size(); ++i) {
            UiRect& row = AddRow("条目", {.spacing = 16, .padding = {.top = 5, .bottom = 7}});
            if (skills && i > 0) {
                Image& dot =
                    Kit::Icon(row, "技能色", Place::Centered(21, 44), Shapes::LampCore(), SkillDots[i - 1].ToColor());
                // A minimum equal to the width keeps the dot at 21 when a long paragraph fills the
                // rest of the row.
                SizeHint::Set(dot, {.minWidth = 21, .width = 21, .height = 44});
            }
            AddParagraph(row, chapter.paragraphs[i],
                         skills  ? 30
                         : india ? 32
                                 : 36,
                         skills && i == 0 ? LudoFinish::InkWarm : BodyInk);
        }
        // The scroll view outlives the chapter, so without this the next one could open partway
        // down.
        page->ScrollToTop();
    }

    UiRect& AddRow(std::string name, StackOptions options) const {
        UiRect& row = Kit::Node(page->Content(), std::move(name));
        row.Owner().Add<RowLayout>(options);
        return row;
    }

    void AddTitle(std::string_view title, SpritePtr badge) const {
        UiRect& row = AddRow("章节", {.spacing = 24, .padding = {.top = 18, .bottom = 24}, .align = Align::MiddleLeft});
        SizeHint::Set(Kit::Icon(row, "徽章", {}, std::move(badge)), {.minWidth = 95, .width = 95, .height = 95});
        Kit::Text(
            row, title, {},
            {.size = 46, .bold = true, .color = LudoFinish::InkWarm, .align = Align::MiddleLeft, .overflow = true});
    }

    static void AddParagraph(UiRect& row, std::string_view text, int size, Color ink) {
        LudoText& label =
            Kit::Text(row, text, {}, {.size = size, .color = ink, .align = Align::UpperLeft, .name = "字"});
        label.SetFit({.flow = true}).SetLineSpacing(1.18f);
        // The text asks for no width of its own and takes what the row has left, so it wraps there
        // instead of pushing the row wider.
        SizeHint::Set(label, {.minWidth = 0, .width = 0, .flexibleWidth = 1});
    }

    bool india;
    const RuleChapters& chapters;
    Kit::Action closeRules;
    std::array<KeyWidget, std::tuple_size_v<RuleChapters>> tabs;
    Ref<ScrollView> page;
};

}  // namespace

void BuildRulesSheet(Object& rulesSheet, bool india, std::function<void()> closeRules) {
    rulesSheet.Add<Canvas>(CanvasOptions{.order = india ? IndiaOrder : ClassicOrder});
    LudoPress::Arm(rulesSheet);
    rulesSheet.Add<RulesSheet>(india, std::move(closeRules));
}

}  // namespace ludo
