#pragma once

#include "translations/string_literals.h"

/// The Chinese in the sources that needs no entry in the language files. Any other Chinese does.
namespace ludo::Untranslated {

/// `path` is relative to src/.
bool File(std::string_view path);
bool Literal(const StringLiteral& literal);

}  // namespace ludo::Untranslated
