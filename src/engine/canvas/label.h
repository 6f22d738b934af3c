#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/drawable.h"
#include "engine/text/text_style.h"

namespace ludo {

struct ShapedText;
struct TextLayout;

/// Text in a rectangle: at first white, upper left, wrapping and truncated. A setter that changes nothing costs
/// nothing, and the text is shaped and laid out only when somebody needs the result.
class Label : public DrawableOf<Label> {
public:
    /// On a new child object.
    static Label& Create(UiObject parent, std::string name, std::string_view text = {}, int fontSize = 14,
                         Align align = Align::UpperLeft);

    Label();
    ~Label() override;

    /// As it is displayed, with its tags.
    const std::string& Text() const { return text; }
    /// As it is displayed, without colour tags.
    std::string PlainText() const;
    /// Shows `value` in logical order. A subclass may show something else for it, through Display.
    virtual Label& SetText(std::string_view value);
    /// Shows exactly `value`. The label of a TextField shows only what is typed, and ignores this.
    Label& Display(std::string_view value, TextOrder order = TextOrder::Logical);

    /// Its fields are explained in text_style.h.
    const TextFormat& Format() const { return format; }
    int FontSize() const { return format.fontSize; }
    Align Alignment() const { return format.align; }

    Label& SetFont(const Font* font);
    Label& SetBold(bool bold = true);
    Label& SetColorTags(bool colorTags = true);
    Label& SetLanguage(std::string_view language);

    Label& SetFontSize(int size);
    Label& SetAlignment(Align align);
    Label& SetWrap(bool wrap);
    Label& SetTruncate(bool truncate);
    /// No wrapping, no truncating and no best fit: the text runs over the rectangle.
    Label& SetOverflow() { return SetWrap(false).SetTruncate(false).ClearBestFit(); }
    Label& SetBestFit(int minSize, int maxSize);
    Label& ClearBestFit();
    Label& SetLineSpacing(float factor);
    Label& SetAlignByGlyphs(bool byGlyphs = true);

    /// One copy at the offset.
    Label& SetShadow(Color shadowColor, Vec2 offset);
    /// Copies at the offset and its mirror images.
    Label& SetOutline(Color outlineColor, Vec2 offset);
    Label& ClearOutline();

    /// At the font size: the width without wrapping, and the height at the rectangle's width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    /// The size that the text is drawn at, which best fit may have chosen.
    int FittedSize() const;
    int LineCount() const;
    /// Lines are left out because they do not fit.
    bool Truncated() const;
    /// The box round the lines, in the rectangle's own space.
    Rect TextBounds() const;
    /// No installed font has one of its characters.
    bool HasMissingGlyph() const;

    Rect Extent() const override;
    void Paint(const PaintContext& context) const override;

private:
    friend class TextField;
    struct Cache;

    template <class T>
    Label& Restyle(T TextStyle::* field, T value);
    template <class T>
    Label& Reformat(T TextFormat::* field, T value);
    void Reshape();

    /// Makes this the one line of a field, moved sideways by `fieldShift` and cut at the rectangle's sides, or on the
    /// right already at `fieldEnd`.
    void ShowTyped(std::string_view typed);
    const ShapedText& Shaped() const;
    const TextLayout& Layout() const;

    std::string text;
    TextStyle style;
    TextFormat format;
    std::optional<TextEffect> shadow;
    std::optional<TextEffect> outline;
    std::optional<float> fieldShift;
    std::optional<float> fieldEnd;
    std::unique_ptr<Cache> cache;
};

}  // namespace ludo
