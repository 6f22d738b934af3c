#pragma once

#include <array>
#include <optional>
#include <string>

#include "look/kit.h"

namespace ludo {

/// What one seat's chip in the top bar says.
struct ChipContent {
    /// "猜" with an open guess, "我" for the viewer, else the seat's word.
    std::string_view word;
    std::string number;
    /// The face of the viewer's open guess on this seat.
    std::optional<int> guessedFace;
    /// The seat that can be guessed on now.
    bool focus = false;

    friend bool operator==(const ChipContent&, const ChipContent&) = default;
};

/// Where a chip's parts lie, in canvas units from its left edge.
struct ChipLayout {
    struct Span {
        float x = 0, width = 0;
    };

    float fontSize = 0;
    Span badge, word, die, number;
    /// The mark "待开", when there is an open guess and room for it.
    std::optional<Span> waiting;
    float waitingFontSize = 0;
    /// Of the plate behind that mark; 0 for none.
    float waitingPlateHeight = 0;
    /// Texts shrink to fit their spans rather than running over them.
    bool shrinks = false;
};

/// A guess at the width of `text` in the current language, at font size `em`.
float ChipAdvance(std::string_view text, float em);

/// The two boards' ways of laying out a chip `width` wide in a top bar `barHeight` high.
ChipLayout ClassicChipLayout(const ChipContent& content, float width, float barHeight);
ChipLayout IndiaChipLayout(const ChipContent& content, float width, float barHeight);

/// A seat's badge, word and number, and a small die for the viewer's open guess on it.
class SeatChip {
public:
    using Layouter = ChipLayout (*)(const ChipContent&, float width, float barHeight);

    SeatChip() = default;
    SeatChip(UiObject parent, std::string name, SpritePtr badgePicture, Layouter layOut);

    Image& Plate() const { return *plate; }

    /// For every frame: it lays out again only when something has changed. A `winning` chip pulses.
    void Show(const ChipContent& content, const Place& place, float barHeight, bool winning);

private:
    struct Shown {
        ChipContent content;
        Vec2 size;
        std::string_view language;

        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void Paint(const ChipContent& content, const ChipLayout& layout, float barHeight);
    void PaintDie(int face, ChipLayout::Span span);

    Layouter layouter = nullptr;
    Shown shown;
    Ref<Image> plate, badge, dieRim, die, waitingPlate;
    Ref<LudoText> word, number, waiting;
    std::array<Ref<Image>, 9> pips;
};

}  // namespace ludo
