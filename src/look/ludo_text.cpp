/*
 * Keeps the source text, the authored alignment and the fit apart from what is shown, so that
 * Repaint can work all of them out again after a change of language. The fit is applied last,
 * since ShowTranslation may have switched wrapping on.
 */
#include "look/ludo_text.h"

#include "look/ludo_lang.h"

namespace ludo {

void TextFit::Apply(Label& label) const {
    if (overflow) {
        label.SetOverflow();
    } else if (flow) {
        label.SetOverflow().SetWrap(true);
    } else if (shrinkTo) {
        const int size = label.FontSize();
        // The lower bound may not pass the font size: shrinkTo 24 on a label of size 20 gives 20
        // to 20.
        label.SetWrap(true).SetTruncate(true).SetBestFit(std::min<int>(*shrinkTo, size), size).SetAlignByGlyphs();
    } else {
        LudoLang::Fit(label);
    }
}

LudoText& LudoText::SetText(std::string_view source) {
    if (source != raw) {
        raw = source;
        ShowTranslation();
    }
    return *this;
}

LudoText& LudoText::SetFit(TextFit value) {
    fit = value;
    fit.Apply(*this);
    return *this;
}

LudoText& LudoText::SetSize(TextSize size) {
    SetFontSize(size);
    return SetFit(fit);
}

void LudoText::Mirror() {
    // Kept from the first call on, since mirroring the present alignment again would swap it back.
    if (!authored) authored = Alignment();
    SetAlignment(LudoLang::RightToLeft() ? Mirrored(*authored) : *authored);
}

void LudoText::Repaint() {
    ShowTranslation();
    Mirror();
    fit.Apply(*this);
}

void LudoText::ShowTranslation() {
    const LudoLang::Shown& shown = LudoLang::Translate(raw);
    Display(shown.text, shown.order).SetLanguage(LudoLang::Code());
    if (const Font* font = LudoLang::CurrentFont()) SetFont(font);
    if (!LudoLang::KeepOverflow() && !fit.overflow) SetWrap(true);
}

}  // namespace ludo
