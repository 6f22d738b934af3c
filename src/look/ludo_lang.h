#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_style.h"
#include "look/languages.h"

namespace ludo {

class Label;

/// The language in use. Texts are written in Chinese and translated when they are shown, as a rule by a LudoText.
namespace LudoLang {

/// The setting that holds the player's choice.
inline constexpr std::string_view Pref = "morva.lang";

/// Settles the language for this run; later calls do nothing. Everything below boots by itself.
void Boot();
/// What a run starts in: the player's stored choice, else the device's language.
std::string_view StartingCode();
/// Switches the language, stores the choice and repaints every LudoText, hidden ones too.
void Choose(std::string_view code);

std::string_view Code();
/// Simplified or traditional.
bool Chinese();
bool RightToLeft();
/// Labels keep their size and run over their rectangles, which were laid out for these texts.
bool KeepOverflow();

/// A text that is ready for Label::Display.
struct Shown {
    std::string text;
    TextOrder order = TextOrder::Logical;
};

/// `source` in the current language; what has no translation stays as it is. The answer is remembered, and the
/// reference is good until the next call.
const Shown& Translate(std::string_view source);
/// Only the text of that.
std::string Show(std::string_view source);
/// `source` in the current language as it is written, in logical order and not joined, for text that another program
/// lays out, such as a message box of the system's.
std::string Written(std::string_view source);
/// The width of that on one line, in bold and in ems.
float ShownWidth(std::string_view source);
/// Words in the language `code`, whichever is in use: joined and in display order if it is written right to left.
Shown Present(std::string_view code, std::string_view words);

/// The font for the current language; none when it is not installed.
const Font* CurrentFont();
/// Picks CurrentFont anew, with `chinese` as the font for Chinese and as the stand-in for a missing one.
const Font* Use(const Font* chinese);
/// The font to show the name of the language `code` in.
const Font* Face(std::string_view code);

/// Lets Chinese overflow; in other languages the label wraps, and shrinks from its font size down to 12 to fit.
void Fit(Label& label);
/// Swaps left and right alignment in a right-to-left language. A plain label is swapped again by every call.
void Mirror(Label& label);
/// The text that a label was given, before any translation.
const std::string& Raw(const Label& label);

}  // namespace LudoLang
}  // namespace ludo
