#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ludo {

struct StringLiteral {
    /// With \n as a line break.
    std::string text;
    /// The field that it initialises (".name"), or else the function that it is passed to, without its namespace or
    /// object ("Card"). Formatting does not count as a function.
    std::string receiver;
};

/// The string literals of a C++ source file, comments aside.
std::vector<StringLiteral> StringLiterals(std::string_view source);

}  // namespace ludo
