/*
 * Opens the login screen and keeps its form, language key and backdrop fitted to the canvas. If
 * the stage is available it forms the backdrop and may play an intro; otherwise a blurred capture
 * of the screen does, under two dark layers. That choice also sets the form's look and which way
 * Fit goes. During the intro a task writes `pose` once a frame, and Update passes it on to the
 * stage.
 */
#include "account/login/login_screen.h"

#include "account/account_style.h"
#include "audio/ludo_sfx.h"
#include "engine/canvas/group.h"
#include "engine/core/screen.h"
#include "engine/render/capture.h"
#include "look/lang_pick.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

constexpr float ScaleMatch = 0.65f;

TexturePtr CaptureBoard() {
    constexpr int Width = 480, LeastHeight = 16, BlurRounds = 4;
    const TexturePtr capture = CaptureScreen();
    // Keeps the screen's shape: an aspect of 16:9 gives 480 / 1.78 = 270 rows. Without a capture
    // the result is null.
    const int height = std::max(LeastHeight, RoundToInt(Width / Screen::Aspect()));
    return capture ? Blurred(capture, Width, height, BlurRounds) : nullptr;
}

}  // namespace

LoginScreen& LoginScreen::Open(Object& parent, LoginForm::Actions actions, bool withIntro) {
    auto& screen = Kit::Screen(&parent, "登录画布", AccountStyle::LoginOrder, ScaleMatch).Owner().Add<LoginScreen>();
    // It also keeps taps from the board behind.
    Kit::Card(screen, "挡板", Place::Fill(), Color::Clear);
    if (LoginStage::Available()) {
        screen.stage.emplace(screen);
    } else {
        screen.BuildFrost(CaptureBoard());
    }

    const Place column{Anchor::Bottom, Anchor::Top, Anchor::Center, {0, 0}, {720, 0}};
    const auto look = screen.stage ? LoginForm::Look::Stage : LoginForm::Look::Plain;
    screen.form = Kit::Node(screen, "航站", column).Owner().Add<LoginForm>(look, std::move(actions));
    screen.BuildLanguageKey();
    // The form must exist before the intro starts, since ShowPose fades it.
    if (screen.stage && withIntro) screen.intro = screen.Run(screen.PlayIntro());
    // Lays the screen out at once rather than at the next frame's update.
    screen.Update();
    return screen;
}

void LoginScreen::BuildFrost(TexturePtr blurred) {
    Kit::Picture(*this, "全屏模糊", Place::Fill(), std::move(blurred));
    Kit::Plate(*this, "顶雾", Place::Fill(), Color{0.02f, 0.05f, 0.09f, 0.55f});
    Kit::Plate(*this, "底雾", Place::Box(0, 0, 1, 0.62f), Color{0.01f, 0.02f, 0.04f, 0.82f});
}

void LoginScreen::BuildLanguageKey() {
    languageKey = LudoLangPick::Pin(*this, Place::Pin(Anchor::TopRight, {-28, -28}, {200, 56}));
    Kit::Dress(*languageKey.plate, Riziviraz::Capsule());
    Put(languageKey.caption->SetFit({.shrinkTo = 12}), Place::Box(0.35f, 0, 0.9f, 1));
    Kit::Icon(languageKey, "地球", Place::Box(0.09f, 0.19f, 0.38f, 0.81f), LoginMarks::Get(LoginMarks::Globe),
              LudoFinish::InkWarm);
}

void LoginScreen::Update() {
    const LudoSideFit canvas = LudoUiFit::Measure(Area());
    const bool newTitle = stage && stage->RefreshTitle();
    // The form's mode is compared here because registering has more rows and needs another fit.
    // This is how a tap on the mode key leads to a new layout.
    if (newTitle || canvas != laidFor || form->Registering() != laidRegistering) {
        laidFor = canvas;
        laidRegistering = form->Registering();
        Fit();
    }
    if (!stage) return;
    // The idle movement is held at 0 during the intro and then eases in over one second of real
    // time, so the stage does not jump when the intro ends.
    sway = intro.Running() ? 0 : MoveTowards(sway, 1, Clock::RealDelta());
    stage->Animate(pose, SmoothStep(sway));
}

void LoginScreen::Fit() {
    if (!stage) return form->FitPlain();
    const StageLayout& layout = stage->Fit(laidFor, laidRegistering);
    Put(*form, layout.sheet);
    form->FitStage(layout.formScale, layout.formInset);
    Put(languageKey, layout.language);
    languageKey.caption->SetSize(0.031f * layout.usableHeight);
}

Task LoginScreen::PlayIntro() {
    constexpr float PopsAt = 0.2f, SkippableUntil = 0.72f;
    LudoSfx::Splash();
    const auto skip = [this] {
        LudoSfx::StopBoardMusic();
        // The task is stopped before the final pose is shown; otherwise its next step would put an
        // intro pose back.
        intro.Stop();
        FinishIntro();
    };
    introSkip = Kit::Shade(*this, "跳过开场", Color::Clear, skip).Owner();

    const double start = Clock::RealNow();
    while (Clock::RealNow() - start < IntroPose::Duration) {
        const IntroPose next = IntroPose::At(static_cast<float>(Clock::RealNow() - start));
        // Compares the new pose with the one still stored, so it has to come before ShowPose. A
        // step of `title` from 0.15 to 0.25 plays the sound, the next from 0.25 to 0.4 does not.
        if (next.title > PopsAt && pose.title <= PopsAt) LudoSfx::TitlePop();
        // From here on the intro runs to its end, as the layer that catches the skipping tap is
        // gone.
        if (next.settle > SkippableUntil) introSkip.Reset();
        ShowPose(next);
        co_await NextFrame();
    }
    FinishIntro();
}

void LoginScreen::ShowPose(const IntroPose& shown) {
    constexpr float FormAppears = 0.02f, FormTakesTaps = 0.85f;
    pose = shown;
    form->SetVisible(pose.settle > FormAppears);
    // The form can be seen well before it can be used: at a `settle` of 0.5 it is half opaque and
    // still ignores taps.
    form->Owner().GetOrAdd<Group>().SetOpacity(pose.settle).SetTakesTaps(pose.settle > FormTakesTaps);
}

// Both the skip and the natural end come through here. The default pose is the resting one, so its
// `settle` must lie above both limits in ShowPose, or the form would stay hidden or ignore taps.
void LoginScreen::FinishIntro() {
    introSkip.Reset();
    ShowPose({});
}

}  // namespace ludo
