#pragma once

#include <string_view>

namespace ludo {

/// Any channel may bring the server's choice of sounds, board music or board background. Hands such a message to
/// whoever plays or shows it; false for any other message.
bool TakeCatalogPush(std::string_view text);

}  // namespace ludo
