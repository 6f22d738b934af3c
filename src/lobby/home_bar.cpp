/*
 * Builds a plate across the page, with the account area at its left and four keys laid out from
 * the right edge inward. The widths of both sides are settled together first, so that on a narrow
 * frame the keys shrink to leave the account its share. Afterwards the account area compares the
 * signed-in balance with the one it drew, frame by frame, and builds the name and points again
 * when they differ.
 */
#include "lobby/home_bar.h"

#include "account/ludo_account_ui.h"
#include "engine/canvas/mask.h"
#include "engine/core/utf.h"
#include "lobby/ludo_lobby.h"
#include "look/lang_pick.h"
#include "look/login_marks.h"
#include "look/ludo_lang.h"
#include "look/pictures.h"
#include "look/riziviraz.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

/// The player's portrait, name and points, which follow the balance as it changes.
class AccountArea final : public Widget {
private:
    /// Keeps the portrait's white border inside the mask.
    static constexpr float RingRoom = 6;

    void Wake() override {
        Widget::Wake();
        Owner().Add<RectMask>();
        AddPortrait();
        FillAccount();
    }

    void Update() override {
        if (SignIn::balance != shownBalance) FillAccount();
    }

    float PortraitSize() const { return 0.64f * Area().Height(); }

    void AddPortrait() {
        const float size = PortraitSize();
        Image& mark = Kit::Card(*this, "头像", Place::Left(RingRoom, size, size), Skin::Art(LudoHomeArt::Coin()));
        Label& letter = Kit::PlainText(mark, SignIn::InitialOf(SignIn::userId), Place::Fill(),
                                       {.size = 0.46f * size, .bold = true, .color = {0.28f, 0.16f, 0.04f}});
        LudoAccountUI::WatchMark(mark, &letter);
    }

    void FillAccount() {
        // Recorded before anything is built, so that Update finds the two balances equal and does
        // not build the text again in the next frame.
        shownBalance = SignIn::balance;
        details = Kit::Node(*this, "名字和积分").Owner();

        const float bar = Area().Height(), limit = Area().Width() - 8, gap = 0.16f * bar;
        const float nameX = RingRoom + PortraitSize() + gap;
        const TextLook look{.size = 0.34f * bar,
                            .bold = true,
                            .align = Align::MiddleLeft,
                            .shrinkTo = 12,
                            .shadow = TextEffect{{0, 0, 0, 0.45f}, {1.5f, -1.5f}}};
        Label& name = SignIn::userId.empty() ? Kit::Text(*details, "玩家", Place::Fill(), look)
                                             : Kit::PlainText(*details, SignIn::userId, Place::Fill(), look);
        // Measured while the name still fills the node; Put gives it its real place at the end,
        // when the plate has been reckoned with.
        float nameWidth = std::ceil(name.PreferredWidth());

        // A negative balance gets no plate, and the name then keeps its measured width.
        if (shownBalance >= 0) {
            const Chip chip{0.52f * bar, std::to_string(shownBalance)};
            float chipWidth = chip.Width();
            // When both do not fit, the name gives way first, down to 1.1 bars, then the plate,
            // down to 0.9. With a bar of 100 and a limit of 500, nameX is 86 and the gap 16, so a
            // name of 300 and a plate of 200 would end at 602. The name is cut to 190, the plate
            // keeps 200, and they end at 492.
            if (nameX + nameWidth + gap + chipWidth > limit) {
                const float room = limit - nameX - gap - std::min(chipWidth, 2.4f * bar) - 8;
                if (nameWidth > room) nameWidth = std::max(room, 1.1f * bar);
                chipWidth = std::max(0.9f * bar, std::min(chipWidth, limit - (nameX + nameWidth + gap)));
            }
            chip.Build(*details, nameX + nameWidth + gap, chipWidth);
        }
        Put(name, Place::Left(nameX, nameWidth + 6, bar));
    }

    /// The gold plate with the points.
    struct Chip {
        float height;
        std::string amount;

        TextSize WordSize() const { return 0.42f * height; }
        TextSize AmountSize() const { return 0.58f * height; }
        float WordWidth() const { return LudoLang::ShownWidth("积分") * WordSize(); }
        float AmountWidth() const { return Kit::InkWidth(amount, AmountSize()); }
        float Pad() const { return 0.46f * height; }
        float Width() const { return 2 * Pad() + WordWidth() + 0.18f * height + AmountWidth(); }

        void Build(UiObject parent, float x, float width) const {
            const Skin skin = Skin::Art(Riziviraz::Confirm()).Or(Skin::Rounded(28, {0.97f, 0.78f, 0.32f}));
            Image& plate = Kit::Plate(parent, "金额", Place::Left(x, width, height), skin);

            const float inner = std::max(8.f, width - 2 * Pad());
            // The word's share follows the measured widths, but stays between 0.38 and 0.62 so
            // that neither part is starved. A word of 40 beside an amount of 160 asks for 0.2,
            // gets 0.38, and splits an inner width of 200 into 76 and 124.
            const float word = inner * std::clamp(WordWidth() / (WordWidth() + AmountWidth()), 0.38f, 0.62f);
            TextLook look{.size = WordSize(), .bold = true, .color = {0.28f, 0.15f, 0.04f}, .shrinkTo = 12};
            Kit::Text(plate, "积分", Place::Left(Pad(), word, height), look);
            look.size = AmountSize();
            Kit::Text(plate, amount, Place::Left(Pad() + word, inner - word, height), look);
        }
    };

    OwnedObject details;
    int shownBalance = SignIn::UnknownBalance;
};

/// Without a mark the key's own art must show what it is for.
void HomePill(UiObject bar, std::string_view caption, const Place& place, const Skin& skin,
              std::optional<LoginMarks::Mark> mark, Kit::Action action) {
    const KeyLook look{.skin = skin,
                       .size = 0.4f * place.size.y,
                       .ink = LudoFinish::InkWarm,
                       .captionPlace = Place::Box(0.38f, 0.08f, 0.9f, 0.92f)};
    const KeyWidget key = Kit::Key(bar, caption, place, look, std::move(action));
    if (!mark) return;
    Kit::Icon(key, "图标", Place::Box(0.12f, 0.25f, 0.34f, 0.75f), LoginMarks::Get(*mark), {1, 0.845f, 0.56f});
}

}  // namespace

void BuildHomeBar(UiObject page, const PageFrame& frame, LudoLobby& lobby) {
    const float height = frame.Bar();
    Image& bar = Kit::Plate(page, "云港顶栏", Place::Row(0, height), Color{0.065f, 0.1f, 0.215f, 0.95f});
    Kit::Plate(bar, "金边", Place::Box(0, 0, 1, 0.014f), Color{0.96f, 0.74f, 0.39f});

    // The keys are drawn for a bar of 108, and narrow together where they would crowd out the account.
    constexpr float Gap = 20, Margin = 28, KeyWidth = 160, LanguageWidth = 204;
    constexpr float RowWidth = Margin + 3 * (KeyWidth + Gap) + LanguageWidth;
    const float scale = height / 108, keyHeight = 64 * scale;
    const float left = frame.safeLeft + 36;
    const float room = std::max(frame.width - left - frame.safeRight, 4 * keyHeight);
    const float accountShare = std::min(std::max(0.48f * room, 3.1f * height), 0.62f * room);
    // The factor for the keys' widths and gaps; their height keeps to the bar's scale. With a bar
    // of 108 and a room of 1000 the account is due 480, which leaves 520 for a row drawn 772 wide,
    // so the factor is about 0.67.
    const float across = std::min(scale, std::max(2.4f * keyHeight, room - accountShare) / RowWidth);

    // The account gets what the keys really leave, which can exceed its share: a room of 1884 with
    // full-size keys gives 1884 - 772 - 12 = 1100.
    const float accountWidth = std::max(48.f, room - RowWidth * across - 12 * scale);
    Kit::Node(bar, "账号", Place::Left(left, accountWidth, height)).Owner().Add<AccountArea>();

    float right = frame.safeRight + Margin * across;
    // Gives the place of one key and moves the edge past it and a gap, so the calls below fill the
    // bar from right to left. At full size, without a safe margin, the keys start 28, 208, 388 and
    // 612 from the right.
    const auto next = [&](float width) {
        return Place::Right(std::exchange(right, right + (width + Gap) * across), width * across, keyHeight);
    };
    const Skin capsule = Riziviraz::Capsule();
    HomePill(bar, "我的", next(KeyWidth), capsule, LoginMarks::User, LudoAccountUI::OpenMineNow);
    HomePill(bar, "规则", next(KeyWidth), Skin::Art(Riziviraz::Book()).Or(capsule), {},
             [&lobby] { lobby.ShowRules(); });
    HomePill(bar, "语言", next(LanguageWidth), capsule, LoginMarks::Globe,
             [&lobby] { LudoLangPick::Open(lobby.Shell().Root()); });
    HomePill(bar, "邀请", next(KeyWidth), capsule, LoginMarks::Wing, [&lobby] { lobby.Entry().AskInvite(); });
}

}  // namespace ludo
