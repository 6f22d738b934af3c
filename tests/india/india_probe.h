#pragma once

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "india/india_hotseat.h"
#include "india/india_table.h"

/// Looks at the India board that is open.
namespace ludo::IndiaProbe {

inline const IndiaTable& Table() {
    return IndiaHotseat::Current()->Table();
}

inline Object& Elephant(int piece) {
    return *IndiaHotseat::Current()->Owner().Find(fmt::format("印度棋子/印度棋子_{}", piece));
}

/// Where a player would tap it.
inline Vec2 OnScreen(int piece) {
    return Camera::Main()->WorldToScreen(Elephant(piece).PointToWorld({0, 0.45f, 0}));
}

inline bool MayThrow() {
    return Table().ViewerMayThrow();
}

inline bool MayPick() {
    return Table().seat == Table().mine && Table().Choices().any();
}

inline int Hp(int piece) {
    return Table().arms.Shown(Table().pieces, piece);
}

}  // namespace ludo::IndiaProbe
