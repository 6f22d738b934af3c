/*
 * Builds one form for both logging in and registering, in either of two looks. SetMode swaps the
 * texts, shows or hides two of the four fields and has PlaceRows choose the table of row tops for
 * the look and mode. The owner of the form must call FitPlain or FitStage, whichever suits the
 * look, again after a change of size or mode. The form itself sends nothing: entries, mode changes
 * and the question about a guest go out through `actions`.
 */
#include "account/login/login_form.h"

#include "account/account_style.h"
#include "account/remembered_login.h"
#include "engine/core/utf.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

// BuildField gives the icon this name and ScaleField finds it by the same name.
constexpr std::string_view FieldIconName = "字段图标";

struct ModeTexts {
    std::string_view title, subtitle, submit, otherMode, user;
};

constexpr ModeTexts LoginTexts{"登录", "四家起飞，谁先全员到站", "进入大厅", "没有账号？注册", "邮箱或账号"};
constexpr ModeTexts RegisterTexts{"注册", "用户名、手机号、密码，开个账号", "注册并登录", "已有账号？登录", "用户名"};

/// From the top of the form's content, at scale 1.
struct RowTops {
    // Indexed by Input: user, phone, password, repeated password. A 0 stands for a field that is
    // hidden in login mode.
    std::array<float, 4> fields;
    float remember, submit, mode;
};

// Each top must clear the row above. Here the password field spans 278 to 342, the remember row
// 368 to 424, the submit key 444 to 528 and the mode key 540 to 604.
constexpr RowTops PlainLogin{{200, 0, 278, 0}, 368, 444, 540};
constexpr RowTops PlainRegister{{196, 274, 352, 430}, 508, 574, 670};
constexpr RowTops StageLogin{{118, 0, 202, 0}, 281, 350, 452};
constexpr RowTops StageRegister{{118, 202, 286, 370}, 449, 518, 620};

// For the stage look only, since the plain look creates no icon to find. At scale 0.8 the icon
// shrinks from 31 to 24.8 and the text starts at 49.6 instead of 62.
void ScaleField(TextField& field, float scale) {
    Put(*field.Owner().Find(FieldIconName), Place::Left(17 * scale, 31 * scale, 31 * scale));
    for (Label* label : {&field.TextLabel(), &field.Placeholder()}) {
        Put(*label, Place::Fill().Inset(62 * scale, 3 * scale, 16 * scale, 3 * scale));
        label->Owner().Get<LudoText>()->SetSize(25 * scale);
    }
}

}  // namespace

void LoginForm::Wake() {
    Widget::Wake();
    const RememberedLogin remembered = RememberedLogin::Load();
    // Read before BuildRemember, which paints the box from it.
    rememberOn = remembered.on;

    // The order matters: the panel creates `content`, which holds all the rows, and DressForStage
    // and SetMode work on labels and keys that must exist by then.
    BuildPanel();
    BuildField(User, LoginTexts.user, LoginMarks::User);
    BuildField(Phone, "手机号", LoginMarks::Phone);
    BuildField(Pass, "密码", LoginMarks::Lock);
    BuildField(Again, "再输入一次密码", LoginMarks::Lock);
    BuildRemember();
    BuildKeys();
    if (look == Look::Stage) DressForStage();

    fields[User]->SetText(remembered.user);
    fields[Pass]->SetText(remembered.pass);
    // The form is already in login mode, so this sets texts and places without reporting a mode
    // change.
    SetMode(false);
}

void LoginForm::BuildPanel() {
    if (look == Look::Stage) {
        content = Kit::Node(Kit::Plate(*this, "面板", Place::Fill(), Riziviraz::Panel()), "内容");
    } else {
        Image& panel = Kit::Plate(*this, "面板", Place::Box(0, 0.04f, 1, 0.96f).Inset(20, 0, 20, 0),
                                  AccountStyle::Rounded({0.06f, 0.09f, 0.13f, 0.92f}));
        Kit::Plate(panel, "色条", Place::Row(0, 8, 42), AccountStyle::Gold);
        content = Kit::Node(panel, "内容", Place::Fill(48));
        // Only the plain look has this line. `brand` stays empty in the stage look, and PlaceRows
        // checks for that.
        brand = Kit::Text(*content, "澜岛飞行棋", {}, {.size = 56, .bold = true, .color = AccountStyle::Gold});
    }
    title = Kit::Text(*content, LoginTexts.title, {}, {.size = 36, .bold = true});
    subtitle = Kit::Text(*content, LoginTexts.subtitle, {}, {.size = 22, .color = Color::White.WithAlpha(0.55f)});
}

void LoginForm::BuildField(Input input, std::string_view placeholder, LoginMarks::Mark mark) {
    TextField& field = AccountStyle::Field(*content, placeholder, {});
    fields[input] = field;
    field.onSubmit = [this] { Submit(); };
    if (input == Pass || input == Again) field.SetSecret(look == Look::Stage ? U'●' : U'*');
    if (look == Look::Plain) return;

    Kit::Dress(*field.Owner().Get<Image>(), Riziviraz::Strip());
    Kit::Icon(field, std::string{FieldIconName}, {}, LoginMarks::Get(mark), {1, 0.82f, 0.51f});
    field.SetCaretColor(LudoFinish::InkWarm).Placeholder().SetColor({0.71f, 0.78f, 0.92f});
}

void LoginForm::BuildRemember() {
    rememberRow = Kit::Card(*content, "记住", {}, Color::Clear);
    Kit::OnSilentTap(*rememberRow, [this] { ToggleRemember(); });
    rememberMark = Kit::Plate(*rememberRow, "勾", Place::Left(4, 28, 28), AccountStyle::Gold);
    rememberTick =
        Kit::Icon(*rememberMark, "选中", Place::Fill(2), LoginMarks::Get(LoginMarks::Tick), LudoFinish::InkBrown);
    rememberLabel = Kit::Text(*rememberRow, "记住账号和密码", Place::Fill().Inset(44, 0, 8, 0),
                              {.size = 22, .color = Color::White.WithAlpha(0.78f), .align = Align::MiddleLeft});
    PaintRemember();
}

void LoginForm::BuildKeys() {
    submitKey = Kit::Key(*content, LoginTexts.submit, {}, Kit::GoldKey(28), [this] { Submit(); });
    modeKey = Kit::Key(*content, LoginTexts.otherMode, {}, Kit::NavyKey(26), [this] { SetMode(!registerMode); });
}

void LoginForm::DressForStage() {
    submitKey.Paint(Skin::Confirm(), LudoFinish::InkBrown);
    modeKey.Paint(Riziviraz::Key(), LudoFinish::InkWarm);
    subtitle->SetColor({0.76f, 0.84f, 0.99f});
    for (const Ref<LudoText>& label : {subtitle, rememberLabel, submitKey.caption, modeKey.caption}) {
        label->SetFit({.shrinkTo = 12});
    }

    const Skin wing = Skin::Art(LoginMarks::Get(LoginMarks::Wing), {1, 0.8f, 0.42f});
    Kit::Plate(*title, "金翼", Place::Box(0.03f, 0.05f, 0.205f, 0.95f), wing);
    // The left wing mirrored: its box is the other one reflected, 1 - 0.205 = 0.795 to 1 - 0.03 =
    // 0.97, and the scale of -1 flips the picture.
    Kit::Plate(*title, "金翼", Place::Box(0.795f, 0.05f, 0.97f, 0.95f), wing).Owner().SetLocalScale({-1, 1, 1});
}

// Spaces around the user name and phone number are dropped, but passwords go out exactly as typed.
// The hidden fields are sent in login mode too, so the receiver has to go by `registering`.
void LoginForm::Submit() const {
    actions.submit({.registering = registerMode,
                    .user = Utf::Trim(fields[User]->Text()),
                    .phone = Utf::Trim(fields[Phone]->Text()),
                    .pass = fields[Pass]->Text(),
                    .again = fields[Again]->Text()});
}

// The user name stays, so after registering only the password has to be typed again.
void LoginForm::AskToLogIn() {
    fields[Pass]->SetText("");
    fields[Again]->SetText("");
    SetMode(false);
}

void LoginForm::SetMode(bool registering) {
    // std::exchange returns the former mode, so `changed` is true only for a real switch.
    const bool changed = std::exchange(registerMode, registering) != registering;
    const ModeTexts& texts = registerMode ? RegisterTexts : LoginTexts;
    title->SetText(texts.title);
    subtitle->SetText(texts.subtitle);
    submitKey.caption->SetText(texts.submit);
    modeKey.caption->SetText(texts.otherMode);
    fields[User]->Placeholder().SetText(texts.user);
    fields[Phone]->SetVisible(registerMode);
    fields[Again]->SetVisible(registerMode);
    PlaceRows();
    // Reported last, when the form already shows the new mode.
    if (changed) actions.modeChanged();
}

void LoginForm::ToggleRemember() {
    // Only unticking can lose a guest, so ticking never asks. The box stays ticked until the
    // answer comes, and the form may be gone by then, hence the checked Ref.
    if (rememberOn && RememberedLogin::Load().guest) {
        return actions.forgetGuest([form = Ref{*this}] {
            if (form) form->SetRemembers(false);
        });
    }
    SetRemembers(!rememberOn);
}

void LoginForm::SetRemembers(bool on) {
    rememberOn = on;
    PaintRemember();
    // Unticking erases the stored login at once. Ticking stores nothing here; it only changes what
    // Remembers reports.
    if (!rememberOn) RememberedLogin::Clear();
}

void LoginForm::PaintRemember() {
    Kit::Dress(*rememberMark, rememberOn ? Skin::Gold() : Skin::Key());
    rememberTick->SetVisible(rememberOn);
}

void LoginForm::PlaceRows() {
    const RowTops& tops =
        look == Look::Stage ? (registerMode ? StageRegister : StageLogin) : (registerMode ? PlainRegister : PlainLogin);
    // Scales a row's top and height alike, so the gaps shrink with the rows: at 0.75 the submit
    // key of the plain login goes from 444 and 84 to 333 and 63.
    const auto row = [&](float top, float height) { return Place::Row(top * formScale, height * formScale); };
    for (int input = 0; input < InputCount; ++input) Put(*fields[input], row(tops.fields[input], 64));
    Put(*rememberRow, row(tops.remember, 56));
    Put(submitKey, row(tops.submit, 84));
    Put(modeKey, row(tops.mode, 64));

    if (brand) Put(*brand, row(28, 64));
    Put(*title, look == Look::Stage ? row(0, 56) : row(96, 44));
    Put(*subtitle, look == Look::Stage ? row(60, 34) : row(142, 30));
}

void LoginForm::FitPlain() {
    // 620 and 760 are the design heights of the two modes, a little more than where their last
    // rows end, 604 and 734. A content height of 558 gives 0.9 for login, but 0.73 for
    // registering, which is raised to 0.75.
    formScale = Clamp(content->Height() / (registerMode ? 760 : 620), 0.75f, 1);
    PlaceRows();
}

void LoginForm::FitStage(float scale, Vec2 inset) {
    // Has to be set before PlaceRows, which reads it. Every size here is the design size times
    // `scale`, so repeated calls do not add up.
    formScale = scale;
    Put(*content, Place::Fill().Inset(inset.x, inset.y, inset.x, inset.y));
    PlaceRows();

    title->SetSize(42 * scale);
    subtitle->SetSize(22 * scale);
    submitKey.caption->SetSize(35 * scale);
    modeKey.caption->SetSize(24 * scale);
    Put(rememberLabel->SetSize(24 * scale), Place::Fill().Inset(42 * scale, 0, 12 * scale, 0));
    Put(*rememberMark, Place::Left(6 * scale, 28 * scale, 28 * scale));
    for (const Ref<TextField>& field : fields) ScaleField(*field, scale);
}

}  // namespace ludo
