/*
 * Holds the one shared Environment, created with its defaults on first use.
 */
#include "engine/render/environment.h"

namespace ludo {

Environment& Environment::Current() {
    static Environment current;
    return current;
}

}  // namespace ludo
