/*
 * Runs the demo's hand from taps to close-up to turning cards. Update passes a press to the first
 * card it hits; LateUpdate zooms in once the first card has been tapped, then advances each card.
 * OnEnable accepts the whole set of cards or none, and an empty hands list keeps the other
 * callbacks idle.
 */
#include "demo/poker_hand_demo.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/input.h"

namespace Morva::Poker {
namespace {

constexpr float CloseUpSeconds = 0.4f;
constexpr Vec3 CloseUpEye{0, 0.095f, 0.105f};
/// Half the width and height that must be in view, in metres.
constexpr float TableHalfWidth = 0.187f;
constexpr Vec2 CloseUpHalfSize{0.054f, 0.032f};
/// The share of a lap by which each card's pulse leads the one before.
constexpr float LapStagger = 0.37f;

}  // namespace

void PokerHandDemo::OnEnable() {
    for (const Ref<SkinnedMeshRenderer>& card : cards) {
        if (auto hand = card ? Hand::Of(*card) : std::nullopt) hands.push_back(std::move(*hand));
    }
    // Hand::Of leaves cards untouched, so nothing has to be undone here; binding waits until all
    // cards have passed.
    if (!view || cards.empty() || hands.size() != cards.size()) {
        Log::Warn("[CardPeek] The scene needs a camera, and cards with one bone of each name from Root to Tip");
        hands.clear();
        return;
    }

    focus = 0;
    startPosition = view->Owner().Position();
    startRotation = view->Owner().Rotation();
    startSize = view->orthographicSize;
    for (Hand& hand : hands) hand.BindAcross();
}

void PokerHandDemo::OnDisable() {
    if (hands.empty()) return;
    // Needs the hands, so it comes before they are cleared.
    if (active) SwitchRim(false);
    if (view) {
        view->Owner().SetPosition(startPosition).SetRotation(startRotation);
        view->orthographicSize = startSize;
    }
    ShowOpenCards(true);
    for (Hand& hand : hands) hand.Restore();
    hands.clear();
}

void PokerHandDemo::Update() {
    const Pointer& pointer = Input::CurrentPointer();
    if (pointer.pressed && view) Press(pointer.pressPosition);
}

void PokerHandDemo::Press(Vec2 position) {
    if (!view->PixelRect().Contains(position)) return;
    const Ray ray = view->ScreenRay(position);
    for (Hand& hand : hands) {
        if (hand.TakeTap(ray)) return;
    }
}

void PokerHandDemo::LateUpdate() {
    if (hands.empty() || !view) return;
    if (hands.front().Tapped()) focus = MoveTowards(focus, 1, Clock::Delta() / CloseUpSeconds);
    // Comes before Advance, which poses the cards by the camera's up.
    MoveCamera();
    ShowOpenCards(focus < 1);
    if (active != movingHighlight) SwitchRim(movingHighlight);

    for (std::size_t i = 0; i < hands.size(); ++i) {
        // Taps made during the zoom are counted and play out once it is complete.
        if (focus == 1) hands[i].Advance(Clock::Delta(), view->Owner().Up());
        // With a lap of 2 seconds, at time 1 three cards stand at 0.5, 0.87 and 0.24.
        if (active) hands[i].SetLap(Repeat(LapStagger * i + Clock::Now() / lapSeconds, 1));
    }
}

void PokerHandDemo::MoveCamera() {
    const float eased = SmoothStep(focus);
    const float aspect = view->Aspect();
    view->Owner().SetPosition(Lerp(startPosition, CloseUpEye, eased));
    view->Owner().SetRotation(Slerp(startRotation, LookRotation(-CloseUpEye, Axis::Back), eased));
    // Half the width divided by the aspect is the half height that shows it. The close-up takes
    // 0.032 at 1280 by 600, where the width asks for about 0.025, and 0.054 in a square window.
    view->orthographicSize = Lerp(std::max(startSize, TableHalfWidth / aspect),
                                  std::max(CloseUpHalfSize.y, CloseUpHalfSize.x / aspect), eased);
}

void PokerHandDemo::ShowOpenCards(bool shown) {
    for (const Ref<Renderer>& card : openCards) {
        if (card) card->SetEnabled(shown);
    }
}

void PokerHandDemo::SwitchRim(bool on) {
    for (Hand& hand : hands) hand.SwitchRim(on ? movingRim : nullptr);
    active = on;
}

}  // namespace Morva::Poker
