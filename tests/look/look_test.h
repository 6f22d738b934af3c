#pragma once

#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "look/kit.h"
#include "look/ludo_lang.h"
#include "support/engine_test.h"

namespace ludo {

/// An empty screen in Chinese, over a dark backdrop.
class LookTest : public EngineTest {
protected:
    LookTest() {
        LudoLang::Choose(LudoLang::SourceCode);
        Kit::Plate(canvas, "底", Place::Fill(), Color{0.16f, 0.2f, 0.3f});
    }

    /// Stands in for the translations of `code` from the next time that it is chosen.
    void SetTable(const std::string& code, std::string_view lines) {
        WriteFile(resources.Path() / "DuviduZazud/lang" / (code + ".txt"), lines);
    }

    TemporaryFolder resources;
    ResourceOverlay overlay{resources.Path()};
    Canvas& canvas = Kit::Screen(nullptr, "画布", 0);
};

}  // namespace ludo
