/*
 * Builds a dimmed overlay with one card and runs it in two modes. While a take is held, each frame
 * eases the bars towards the meter's bands; after a result, a deadline on the real clock closes
 * the sheet. Both modes go through Show, which sets the words, the mode flag and the visibility.
 */
#include "guess/voice/talk_sheet.h"

#include "guess/voice/voice_art.h"

namespace ludo {
namespace {

constexpr TalkResult Speaking{"正在讲话", "松开手指，就发给同房的人", "靠近话筒说，下面的格子会跟着跳"};
constexpr std::string_view HeardFoot = "格子在跳，话筒已经听到了";
constexpr float HeardLevel = 0.02f;
constexpr double ResultSeconds = 1.35;

constexpr float LineWidth = 440;
constexpr float BarWidth = 14;
constexpr float RestingBar = 0.08f;
constexpr Color QuietBar{0.55f, 0.62f, 0.72f, 0.85f};
constexpr Color LoudBar{1, 0.78f, 0.28f, 1};

Place Line(float top, float height) {
    return Place::Pin(Anchor::Top, {0, -top}, {LineWidth, height});
}

}  // namespace

TalkSheet& TalkSheet::Build(UiObject parent, LudoVoice& voice) {
    Image& dim = Kit::Plate(parent, "讲话提示", Place::Fill(), Color{0.02f, 0.03f, 0.06f, 0.5f});
    dim.SetVisible(false);
    return dim.Owner().Add<TalkSheet>(voice);
}

void TalkSheet::Wake() {
    talkCard = Kit::Plate(*this, "卡片", {}, VoiceArt::Panel());
    talkTitle = Kit::Text(*talkCard, "", Line(36, 64), {.size = 40, .color = {1, 0.93f, 0.62f}});
    talkBody = Kit::Text(*talkCard, "", Line(108, 72), {.size = 26});
    talkFoot = Kit::Text(*talkCard, "", Place::Pin(Anchor::Bottom, {0, 22}, {LineWidth, 44}),
                         {.size = 20, .color = {0.78f, 0.84f, 0.92f}});
    meter = Kit::Node(*talkCard, "频谱", Place::Pin(Anchor::Top, {0, -188}, {480, 92}));
    for (std::size_t i = 0; i < talkBars.size(); ++i) {
        // The bars stand 24 apart and are 14 wide, which leaves gaps of 10. The bottom pivot makes
        // them grow upwards only.
        const Place place = Place::Pin(Anchor::BottomLeft, {18 + 24 * i, 0}, {BarWidth, 12}).Pivoted(Anchor::Bottom);
        talkBars[i] = Kit::Plate(*meter, "条", place, Skin::Art(VoiceArt::Circle(), QuietBar));
    }
}

void TalkSheet::ShowTalkHold() {
    // Starts from rest, so a new take does not open with the levels of the last one.
    talkMag.fill(RestingBar);
    Show(Speaking, true);
}

void TalkSheet::ShowTalkResult(const TalkResult& result) {
    talkHideAt = Clock::RealNow() + ResultSeconds;
    Show(result, false);
}

void TalkSheet::Show(const TalkResult& words, bool withMeter) {
    // Measured anew at each showing. An area of 1000 by 900 gives a card of 460 by 414; one of
    // 1920 by 1080 hits both upper limits, 720 by 460.
    const Vec2 size = glm::clamp(0.46f * UiRect::Of(*this).Size(), Vec2{460, 380}, Vec2{720, 460});
    Put(*talkCard, Place::Centered(size.x, size.y));
    talkTitle->SetText(words.title);
    talkBody->SetText(words.body);
    talkFoot->SetText(words.foot);
    talkHolding = withMeter;
    meter->Owner().SetActive(withMeter);
    Owner().SetActive(true);
    // The backpack or the settings sheet may have come to the front since the dock was opened.
    Owner().Parent()->SetAsLastSibling();
}

// A result stays up past its deadline for as long as the voice reports HeldInVain.
void TalkSheet::Update() {
    if (talkHolding) {
        PaintTalk();
    } else if (Clock::RealNow() >= talkHideAt && !voice->HeldInVain()) {
        HideTalk();
    }
}

void TalkSheet::PaintTalk() {
    const VoiceMeter heard = voice->Meter();
    talkFoot->SetText(heard.level < HeardLevel ? Speaking.foot : HeardFoot);
    for (std::size_t i = 0; i < talkBars.size(); ++i) {
        // Covers half of the remaining distance each frame: from 0.08 towards 1 it goes 0.54,
        // 0.77, 0.885.
        talkMag[i] = Lerp(talkMag[i], heard.bands[i], 0.5f);
        talkBars[i]->SetColor(Lerp(QuietBar, LoudBar, talkMag[i])).Area().SetHeight(Lerp(10.f, 86, talkMag[i]));
    }
}

}  // namespace ludo
