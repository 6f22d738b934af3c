/*
 * Chooses the `Bridge` that callers get: the built-in `DesktopBridge` or the latest override.
 * Nested overrides must end in reverse order, as each restores its predecessor.
 */
#include "engine/platform/bridge.h"

#include <utility>

#include "engine/platform/desktop_bridge.h"

namespace ludo {
namespace {

Bridge* overriding = nullptr;

}  // namespace

Bridge& Bridge::Current() {
    static DesktopBridge desktop;
    return overriding ? *overriding : desktop;
}

BridgeOverride::BridgeOverride(Bridge& bridge) : previous(std::exchange(overriding, &bridge)) {}

BridgeOverride::~BridgeOverride() {
    overriding = previous;
}

}  // namespace ludo
