/*
 * Fills the scene with its starting objects and opens the account last, handing it the functions
 * that open and close the lobby and take catalog pushes, so that it is given them from here.
 */
#include "app/first_scene.h"

#include "account/ludo_account_ui.h"
#include "board/bare_board.h"
#include "board/catalog_push.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "lobby/ludo_lobby.h"
#include "match/ludo_match.h"

namespace ludo {

void BuildFirstScene() {
    Object::Create("Main Camera").Add<Camera>().isMain = true;
    Object::Create("Directional Light").Add<Light>(LightSettings{.type = LightType::Directional});
    BuildBareBoard();
    Object::Create("对局").Add<LudoMatch>();
    LudoAccountUI::Open(
        {.openLobby = LudoLobby::Open, .closeLobby = LudoLobby::Close, .takeCatalogPush = TakeCatalogPush});
}

}  // namespace ludo
