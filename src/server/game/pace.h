#pragma once

#include "server/clock.h"

/// How long things take on the players' screens, rounded up. A client shows one step at a time and jumps over those
/// it has missed, so the server's own players wait for it.
namespace ludo::server::Pace {

constexpr Millis Opening{2000};
constexpr Millis Throw{1500};
constexpr Millis Pass{500};
constexpr Millis Cell{420};
/// A colour jump or a sea crossing, with the close-up that follows it.
constexpr Millis Leap{700};
constexpr Millis Ascent{1400};
/// A missile, and its victim's hop home.
constexpr Millis Strike{1500};
/// Aiming or healing, before the bullets.
constexpr Millis Shot{700};
constexpr Millis Pellet{180};
constexpr Millis Fireball{360};
/// The match runs on for this long after the winning move.
constexpr Millis Finale{5000};
/// Clients that are further behind than this skip ahead.
constexpr Millis MaxBacklog{4000};

}  // namespace ludo::server::Pace
