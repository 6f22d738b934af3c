/*
 * Holds one language state (code, translation table, font and remembered translations), built on
 * first use from the stored choice or else the device's tag. A text passes through Translate: it
 * is sought among the remembered ones, then in the table, and a translation is shaped for a
 * right-to-left language before it is kept. Choose replaces the state as a whole, so that no
 * translation of the old language stays behind, and then has the labels repaint themselves from
 * the new one.
 */
#include "look/ludo_lang.h"

#include <limits>
#include <map>

#include "engine/platform/bridge.h"
#include "engine/platform/device.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "engine/text/text_layout.h"
#include "look/ludo_text.h"
#include "look/right_to_left.h"
#include "look/translation_table.h"

namespace ludo::LudoLang {
namespace {

constexpr int SmallestFittedSize = 12;
/// Texts with numbers in them never stop coming, so the memory of translations starts over at this size.
constexpr std::size_t MostRemembered = 4096;

// For Chinese the given font comes first; other languages load their own file and fall back to
// `chinese`. The result is null only when neither font is there.
const Font* PickFont(std::string_view code, const Font* chinese) {
    if (chinese && IsChinese(code)) return chinese;
    const Font* script = Font::Load(FontFile(code));
    return script ? script : chinese;
}

// The source language gets an empty table: its texts find no translation and are shown as written.
TranslationTable Load(std::string_view code) {
    if (code == SourceCode) return {};
    return TranslationTable{Resources::Text("DuviduZazud/lang/" + std::string{code}).value_or("")};
}

/// Everything that belongs to one language.
struct Current {
    explicit Current(std::string_view language)
        : code(language), table(Load(code)), font(PickFont(code, Font::Load(ChineseFontFile))) {}

    // Declared first, because the table and the font are initialised from it. It is a view, so
    // Canon and Map have to return text that outlives their argument: StartingCode hands them
    // strings that are gone once it returns.
    std::string_view code;
    TranslationTable table;
    const Font* font;
    std::map<std::string, Shown, std::less<>> remembered;
};

Current& State() {
    static Current current{StartingCode()};
    return current;
}

std::string ReadTag() {
    const std::string tag = Bridge::Current().LocaleTag();
    return tag.empty() ? Device::Locale() : tag;
}

/// A text that is still partly Chinese is only joined: the label finds the direction of each part.
Shown Finish(const std::string& text) {
    if (!RightToLeft()) return {text};
    return HasHan(text) ? Shown{ShapeArabic(text)} : Present(Code(), text);
}

}  // namespace

void Boot() {
    State();
}

// State calls this while its static is being built, so nothing here may call State or Code:
// entering that initialisation again is undefined behaviour.
std::string_view StartingCode() {
    const std::string stored = Settings::GetString(Pref);
    return stored.empty() ? Map(ReadTag()) : Canon(stored);
}

void Choose(std::string_view code) {
    const std::string_view chosen = Canon(code);
    if (chosen == Code()) return;
    Settings::SetString(Pref, chosen);
    // The swap comes before the repaint, since Repaint reads the text, font and direction from the
    // state. It also drops a font that was set through Use.
    State() = Current{chosen};
    for (LudoText* label : LudoText::All()) label->Repaint();
}

std::string_view Code() {
    return State().code;
}

bool Chinese() {
    return IsChinese(Code());
}

bool RightToLeft() {
    return IsRightToLeft(Code());
}

bool KeepOverflow() {
    return Chinese();
}

const Shown& Translate(std::string_view source) {
    auto& remembered = State().remembered;
    if (const auto known = remembered.find(source); known != remembered.end()) return known->second;

    // Copied before the clear below, which would destroy the characters of a `source` that points
    // into a remembered text.
    std::string key{source};
    const std::optional<std::string> translated = State().table.Translate(source);
    Shown shown = translated ? Finish(*translated) : Shown{key};
    // With 4096 texts kept, the next new one empties the map and becomes its only entry.
    // References returned earlier dangle from here on.
    if (remembered.size() >= MostRemembered) remembered.clear();
    return remembered.emplace(std::move(key), std::move(shown)).first->second;
}

std::string Show(std::string_view source) {
    return Translate(source).text;
}

std::string Written(std::string_view source) {
    return State().table.Translate(source).value_or(std::string{source});
}

// Measured at font size 100 and divided by it: a text 250 wide gives 2.5, so it needs 100 units at
// font size 40. The infinite width limit leaves no reason to wrap.
float ShownWidth(std::string_view source) {
    constexpr int Em = 100;
    const auto& [text, order] = Translate(source);
    const ShapedText shaped = Shape(text, {.font = CurrentFont(), .bold = true, .order = order});
    return MeasureText(shaped, {.fontSize = Em}, std::numeric_limits<float>::infinity()).x / Em;
}

Shown Present(std::string_view code, std::string_view words) {
    if (!IsRightToLeft(code)) return {std::string{words}};
    // Joining comes before reordering, because the form of an Arabic letter depends on its
    // neighbours in logical order.
    return {Visual(ShapeArabic(words)), TextOrder::DisplayRightToLeft};
}

const Font* CurrentFont() {
    return State().font;
}

// Changes the font in the state and repaints nothing; a LudoText takes it up when it next shows a
// translation.
const Font* Use(const Font* chinese) {
    return State().font = PickFont(Code(), chinese);
}

const Font* Face(std::string_view code) {
    const Font* font = PickFont(code, IsChinese(code) ? Font::Load(ChineseFontFile) : nullptr);
    return font ? font : CurrentFont();
}

void Fit(Label& label) {
    if (KeepOverflow()) {
        label.SetOverflow();
    } else {
        // Keeps the range from turning over: font size 30 gives 12 to 30, and font size 10 gives
        // 12 to 12.
        const int largest = std::max(label.FontSize(), SmallestFittedSize);
        label.SetWrap(true).SetTruncate(true).SetBestFit(SmallestFittedSize, largest).SetAlignByGlyphs();
    }
}

void Mirror(Label& label) {
    if (auto* translating = dynamic_cast<LudoText*>(&label)) {
        translating->Mirror();
    } else if (RightToLeft()) {
        label.SetAlignment(Mirrored(label.Alignment()));
    }
}

const std::string& Raw(const Label& label) {
    const auto* translating = dynamic_cast<const LudoText*>(&label);
    // A LudoText with an empty raw text answers with Text(), as a plain label does.
    return translating && !translating->RawText().empty() ? translating->RawText() : label.Text();
}

}  // namespace ludo::LudoLang
