/*
 * Picks the handler by searching the message's raw text for a marker, testing them in turn, so a
 * text holding two goes to the earlier.
 */
#include "board/catalog_push.h"

#include "audio/ludo_sfx.h"
#include "board/ludo_scenery.h"
#include "engine/core/utf.h"

namespace ludo {

bool TakeCatalogPush(std::string_view text) {
    if (Contains(text, R"("type":"sfx")")) {
        LudoSfx::PushSfxJson(text);
    } else if (Contains(text, R"("board-music")")) {
        LudoSfx::PushMusicJson(text);
    } else if (Contains(text, R"("board-bg")")) {
        LudoScenery::PushJson(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace ludo
