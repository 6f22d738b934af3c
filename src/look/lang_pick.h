#pragma once

#include "look/kit.h"

/// The language key, and the sheet that lists every language in its own script. There is at most one sheet.
namespace ludo::LudoLangPick {

/// The key "语言", which opens the sheet.
KeyWidget Pin(UiObject parent, const Place& place);
/// Opens the sheet over the canvas that `host` is on, or closes it when it is open.
void Open(UiObject host);
void Close();

}  // namespace ludo::LudoLangPick
