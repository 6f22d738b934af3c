#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "india/india_probe.h"
#include "look/ludo_lang.h"
#include "match/roll_button.h"
#include "match/stage/stage_lights.h"
#include "support/engine_test.h"

namespace ludo {

/// A lit stage with a camera and a roll button, on which the India board opens with the viewer as red.
class IndiaTest : public EngineTest {
protected:
    IndiaTest() {
        LudoLang::Choose(LudoLang::SourceCode);
        Object::Create("Main Camera").Add<Camera>().isMain = true;
        LightStage();
        setup.seat = Seat::Red;
        setup.onExit = IndiaHotseat::Close;
        robot.frameSeconds = 1.0 / 30;
    }
    ~IndiaTest() override { IndiaHotseat::Close(); }

    void Open() {
        IndiaHotseat::Open(setup);
        robot.Frames();
    }

    RollButton rollButton;
    IndiaSetup setup;
};

}  // namespace ludo
