#pragma once

#include <functional>

#include "engine/core/object.h"

namespace ludo {

/// Builds the rules of one board on `rulesSheet`, which becomes a canvas of its own: chapter tabs beside a scrolling
/// page. The shade and the close key run `closeRules`, in which the caller destroys the object.
void BuildRulesSheet(Object& rulesSheet, bool india, std::function<void()> closeRules);

}  // namespace ludo
