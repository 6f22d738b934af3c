/*
 * Shapes, lays out and paints text, keeping the result of each stage until something it depends on
 * changes. A change of text or style discards both shaping and layout, a change of format only the
 * layout; Shaped and Layout rebuild them when a measurement, a query or Paint asks. Once ShowTyped
 * has set fieldShift, the label works for a text field: it holds a single line, shows colour tags
 * literally and ignores Display.
 */
#include "engine/canvas/label.h"

#include <limits>

#include <glm/ext/matrix_transform.hpp>

#include "engine/canvas/layouts.h"
#include "engine/core/utf.h"
#include "engine/text/color_tags.h"
#include "engine/text/text_mesh.h"

namespace ludo {

// Being held by pointer, it can be filled from const methods. The layout is valid only for the
// size in layoutBox, and the mesh only for that layout.
struct Label::Cache {
    std::optional<ShapedText> shaped;
    std::optional<TextLayout> layout;
    Vec2 layoutBox;
    TextMesh mesh;
};

Label& Label::Create(UiObject parent, std::string name, std::string_view text, int fontSize, Align align) {
    auto& label = UiRect::Create(parent, std::move(name)).Owner().Add<Label>();
    return label.SetText(text).SetFontSize(fontSize).SetAlignment(align);
}

Label::Label() : DrawableOf(false), cache(std::make_unique<Cache>()) {}

// Defined here because the unique_ptr needs the complete Cache to delete it.
Label::~Label() = default;

std::string Label::PlainText() const {
    return style.colorTags && !fieldShift ? Utf::Encode(ParseColorTags(text).characters) : text;
}

Label& Label::SetText(std::string_view value) {
    return Display(value);
}

Label& Label::Display(std::string_view value, TextOrder order) {
    if (fieldShift || (text == value && style.order == order)) return *this;
    text = value;
    style.order = order;
    Reshape();
    return *this;
}

void Label::ShowTyped(std::string_view typed) {
    // The first call must go on even when the text is equal, since becoming a field's label
    // changes how tags and wrapping are treated.
    if (fieldShift && text == typed) return;
    // A shift that is already set survives further typing.
    fieldShift = fieldShift.value_or(0);
    text = typed;
    style.order = TextOrder::Logical;
    Reshape();
}

void Label::Reshape() {
    cache->shaped.reset();
    cache->layout.reset();
    Layouts::Queue(Area());
}

// Takes the member to change as a pointer, so the style setters share one comparison, and an equal
// value keeps the cache.
template <class T>
Label& Label::Restyle(T TextStyle::* field, T value) {
    if (std::exchange(style.*field, value) != value) Reshape();
    return *this;
}

// Like Restyle, but the shaped text survives, because Shape is not given the format.
template <class T>
Label& Label::Reformat(T TextFormat::* field, T value) {
    if (std::exchange(format.*field, value) == value) return *this;
    cache->layout.reset();
    Layouts::Queue(Area());
    return *this;
}

Label& Label::SetFont(const Font* font) {
    return Restyle(&TextStyle::font, font);
}

Label& Label::SetBold(bool bold) {
    return Restyle(&TextStyle::bold, bold);
}

Label& Label::SetColorTags(bool colorTags) {
    return Restyle(&TextStyle::colorTags, colorTags);
}

Label& Label::SetLanguage(std::string_view language) {
    return Restyle(&TextStyle::language, std::string{language});
}

Label& Label::SetFontSize(int size) {
    return Reformat(&TextFormat::fontSize, size);
}

Label& Label::SetAlignment(Align align) {
    return Reformat(&TextFormat::align, align);
}

Label& Label::SetWrap(bool wrap) {
    return Reformat(&TextFormat::wrap, wrap);
}

Label& Label::SetTruncate(bool truncate) {
    return Reformat(&TextFormat::truncate, truncate);
}

Label& Label::SetBestFit(int minSize, int maxSize) {
    return Reformat(&TextFormat::bestFit, true)
        .Reformat(&TextFormat::minSize, minSize)
        .Reformat(&TextFormat::maxSize, maxSize);
}

Label& Label::ClearBestFit() {
    return Reformat(&TextFormat::bestFit, false);
}

Label& Label::SetLineSpacing(float factor) {
    return Reformat(&TextFormat::lineSpacing, factor);
}

Label& Label::SetAlignByGlyphs(bool byGlyphs) {
    return Reformat(&TextFormat::alignByGlyphs, byGlyphs);
}

Label& Label::SetShadow(Color shadowColor, Vec2 offset) {
    // Nothing needs discarding: Paint hands the effects over afresh each time.
    shadow = {shadowColor, offset};
    return *this;
}

Label& Label::SetOutline(Color outlineColor, Vec2 offset) {
    outline = {outlineColor, offset};
    return *this;
}

Label& Label::ClearOutline() {
    outline.reset();
    return *this;
}

const ShapedText& Label::Shaped() const {
    if (!cache->shaped) {
        TextStyle used = style;
        used.colorTags &= !fieldShift;
        cache->shaped = Shape(text, used);
    }
    return *cache->shaped;
}

const TextLayout& Label::Layout() const {
    // The size is compared too, because resizing the rectangle does not pass through Reformat.
    if (!cache->layout || cache->layoutBox != Area().Size()) {
        // A field takes only font size and alignment from the format; the other settings stay at
        // their defaults.
        const TextFormat oneLine{.fontSize = format.fontSize, .align = format.align, .wrap = false};
        cache->layoutBox = Area().Size();
        cache->layout = LayOutText(Shaped(), fieldShift ? oneLine : format, cache->layoutBox);
        cache->mesh.Invalidate();
    }
    return *cache->layout;
}

float Label::PreferredWidth() const {
    // An infinite width leaves no line a reason to wrap.
    return MeasureText(Shaped(), format, std::numeric_limits<float>::infinity()).x;
}

float Label::PreferredHeight() const {
    return MeasureText(Shaped(), format, Area().Width()).y;
}

int Label::FittedSize() const {
    return Layout().fontSize;
}

int Label::LineCount() const {
    return static_cast<int>(Layout().lines.size());
}

bool Label::Truncated() const {
    return Layout().truncated;
}

Rect Label::TextBounds() const {
    const Rect box = Area().Local();
    Rect bounds = Layout().bounds;
    bounds.x += box.x + fieldShift.value_or(0);
    bounds.y += box.y;
    // In a field 100 wide, a line of 120 shifted by -30 spans -30 to 90, and is cut to 0 to 90.
    return fieldShift ? bounds.Intersection({box.x, bounds.y, fieldEnd.value_or(box.width), bounds.height}) : bounds;
}

bool Label::HasMissingGlyph() const {
    return Shaped().missingGlyph;
}

Rect Label::Extent() const {
    if (text.empty()) return {};
    // Marks, swashes and effects reach beyond the lines.
    const auto reach = static_cast<float>(FittedSize());
    const Rect bounds = TextBounds();
    return Rect::FromCorners(bounds.Min() - reach, bounds.Max() + reach);
}

void Label::Paint(const PaintContext& context) const {
    const Vec2 corner = Area().Local().Min() + Vec2{fieldShift.value_or(0), 0};
    TextPaint look{glm::translate(context.toList, Vec3{corner, 0}), context.color, shadow, outline,
                   context.worldDensity};
    if (fieldShift) {
        // The matrix already contains the shift, so the cutting edges move the opposite way: with
        // a shift of -30 and a width of 100 they lie at 30 and 130 in the text's own space.
        look.left = -*fieldShift;
        look.right = fieldEnd.value_or(Area().Width()) - *fieldShift;
    }
    // Arguments are evaluated before the call, so a layout that is redone here has invalidated the
    // mesh by the time it paints.
    cache->mesh.Paint(context.list, Shaped(), Layout(), look);
}

}  // namespace ludo
