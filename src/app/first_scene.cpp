#include "app/first_scene.h"

#include "board/bare_board.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "match/ludo_match.h"

namespace ludo {

void BuildFirstScene() {
    Object::Create("Main Camera").Add<Camera>().isMain = true;
    Object::Create("Directional Light").Add<Light>(LightSettings{.type = LightType::Directional});
    BuildBareBoard();
    Object::Create("对局").Add<LudoMatch>();
}

}  // namespace ludo
