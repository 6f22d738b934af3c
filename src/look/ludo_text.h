#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/canvas/label.h"

namespace ludo {

/// A font size. One that is worked out from a dimension rounds to the nearest whole size, halves to even.
struct TextSize {
    template <class Number>
        requires std::is_arithmetic_v<Number>
    TextSize(Number size) : whole(RoundToInt(size)) {}

    operator int() const { return whole; }

    int whole;
};

/// What a label does with a text that is too long. With no field set the language decides: see LudoLang::Fit.
struct TextFit {
    /// It wraps, and shrinks down to this size.
    std::optional<TextSize> shrinkTo;
    /// It runs over its rectangle.
    bool overflow = false;
    /// It keeps its size, wraps, and runs on below its rectangle: a paragraph in a column.
    bool flow = false;

    void Apply(Label& label) const;
};

/// A label that is given Chinese and shows it in the current language, also after that has changed.
class LudoText final : public Label, public Instances<LudoText> {
public:
    /// Text() is then the translation. Setting the same text again costs nothing.
    LudoText& SetText(std::string_view source) override;
    /// The text as it was set.
    const std::string& RawText() const { return raw; }

    /// These two hold across changes of language, unlike the plain setters of a Label.
    LudoText& SetFit(TextFit value);
    /// Sets the font size, and fits again.
    LudoText& SetSize(TextSize size);

    /// Takes the authored alignment, mirrored if the language asks for it. The first call takes the present alignment
    /// as the authored one.
    void Mirror();
    /// Translates, mirrors and fits anew.
    void Repaint();

private:
    void ShowTranslation();

    std::string raw;
    std::optional<Align> authored;
    TextFit fit;
};

}  // namespace ludo
