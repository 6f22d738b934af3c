/*
 * Gives board tests a camera, a bare board dressed by ClassicBoard and a lookup of renderers by
 * part name.
 */
#pragma once

#include "board/bare_board.h"
#include "board/board_geometry.h"
#include "board/board_parts.h"
#include "board/classic_board.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ludo {

/// A dressed board in front of the main camera.
class BoardTest : public EngineTest {
protected:
    // The height at which the tests put planes and pads.
    static constexpr float Deck = 0.155f;

    BoardTest() {
        camera.isMain = true;
        camera.fieldOfView = 32;
        camera.Owner().SetPosition({6.2f, 11, -10.2f}).LookAt({0, 0.22f, 0});
        ClassicBoard::Apply(board);
    }

    static Renderer& Shown(const Object& under, std::string_view name) {
        return *Ref<Object> {
            under.FindDeep(name)
        } -> Get<Renderer>();
    }

    // Although declared below the constructor, both members are initialised before its body uses
    // them.
    Camera& camera = Object::Create("camera").Add<Camera>();
    Object& board = BuildBareBoard();
};

}  // namespace ludo
