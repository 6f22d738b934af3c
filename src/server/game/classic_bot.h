#pragma once

#include <span>

#include "match/rules/plane_state.h"

namespace ludo::server {

/// The move of the offer, with a shot, that leaves its seat best off. It knows nothing of the others' cards.
LudoMove ChooseClassicMove(const Planes& planes, std::span<const LudoMove> offer);

}  // namespace ludo::server
