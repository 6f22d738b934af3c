/*
 * Builds the side panel's tab and keeps it fitted to the canvas. Make gives it only a starting
 * label and its tap handler, so the tab needs a Fit before it has its size and place. Fit works
 * everything out anew from BoardView's fold state and width.
 */
#include "match/camera/side_tab.h"

#include "engine/core/screen.h"
#include "engine/core/utf.h"
#include "look/board_view.h"
#include "look/kit.h"

namespace ludo::SideTab {
namespace {

/// Of the canvas's height.
constexpr float HangsAt = 0.46f;
constexpr float OpenMargin = 6;
constexpr float FoldedMargin = 8;

/// How much of the canvas's right edge a notch hides.
float RightInset(float canvasWidth) {
    const float screenWidth = std::max(Screen::Size().x, 1.f);
    // Converts screen pixels to canvas units: with 100 pixels hidden on a screen 2000 wide, a
    // canvas 1000 wide gives 50.
    return std::max(screenWidth - Screen::SafeArea().Right(), 0.f) * canvasWidth / screenWidth;
}

}  // namespace

UiRect& Make(Object& parent, std::function<void()> toggle) {
    Image& plate = Kit::Card(parent, "收起侧栏", {}, LudoFinish::NightOff());
    Kit::OnTap(plate, std::move(toggle));
    Kit::Text(plate, "收", Place::Fill(), {.bold = true, .color = LudoFinish::InkWarm, .name = "字"});
    return UiRect::Of(plate);
}

void Fit(UiRect& tab) {
    const bool folded = BoardView::SideFolded();
    const Vec2 canvas = tab.Parent() ? tab.Parent()->Size() : Screen::Size();
    const float size = Clamp(canvas.y * 0.056f, 40, 58);
    const float margin = folded ? RightInset(canvas.x) + FoldedMargin : OpenMargin;
    Put(tab, Place::Pin({BoardView::Width(), HangsAt}, {-margin, 0}, Vec2{size}).Pivoted(Anchor::Right));

    LudoText* label = tab.Owner().GetInChildren<LudoText>();
    if (!label) return;
    label->SetText(folded ? "开" : "收");
    const TextSize fontSize = size * (Utf::Length(label->Text()) <= 1 ? 0.46f : 0.34f);
    // Fit may run every frame, so an unchanged size is not set again.
    if (fontSize != label->FontSize()) label->SetSize(fontSize);
}

}  // namespace ludo::SideTab
