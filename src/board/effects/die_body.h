#pragma once

#include "engine/core/object.h"

/// The solid parts of a die.
namespace ludo::DieBody {

/// Gives `die` a body of edge 1: the golden model, or without it an ivory cube with pips.
void Build(Object& die, bool useGold);
/// Makes the unseen tray round the landing area, which all dice share, unless the scene has a whole one.
void EnsureTray(float deckHeight, float dieSize);

}  // namespace ludo::DieBody
