/*
 * Has the local server offer a background picture and checks that it covers the view while the
 * side folds and a close-up opens and closes.
 */
#include "board/board_parts.h"
#include "board/effects/ludo_close_up.h"
#include "engine/platform/image_codec.h"
#include "engine/render/renderer.h"
#include "match/ludo_match.h"
#include "play/play_test.h"

namespace ludo {
namespace {

using BoardScene = PlayTest;

// Compares two opposite corners of a unit quad with the view's range of 0 to 1, which is enough
// only while the quad's edges run parallel to the view's.
bool FillsTheView(const Object& quad) {
    const Vec3 low = Camera::Main()->WorldToViewport(quad.PointToWorld({-0.5f, -0.5f, 0}));
    const Vec3 high = Camera::Main()->WorldToViewport(quad.PointToWorld({0.5f, 0.5f, 0}));
    return low.x <= 0 && low.y <= 0 && high.x >= 1 && high.y >= 1;
}

TEST_F(BoardScene, TheServersPictureFillsTheViewInEveryFrameOfAFoldAndACloseUp) {
    const auto dusk = [](int x, int y) { return Color{x / 48.f, 0.3f, y / 27.f}; };
    options.localServer.dataFolder = profile.Path() / "server";
    const auto shelf = options.localServer.dataFolder / "background";
    std::filesystem::create_directories(shelf);
    ASSERT_TRUE(WriteFile(shelf / "dusk.png", EncodePng(Bitmap::Paint(48, 27, dusk))));
    Launch();

    const Ref<Object> backdrop = Scene::Find("登录夜空");
    ASSERT_TRUE(
        game->WaitUntil(5, [&] { return backdrop->Get<Renderer>()->SharedMaterial()->texture->Width() == 48; }));
    // Looks for a frame with a gap, so false is the wanted result: 0.8 seconds passed and the
    // picture covered the view at each check.
    const auto opensAGap = [&] { return game->WaitUntil(0.8, [&] { return !FillsTheView(*backdrop); }); };

    LudoMatch::SetSideFolded(true);
    game->Frames();
    EXPECT_FALSE(opensAGap());
    LudoCloseUp::FirstActive()->Show(*Scene::Find(BoardParts::Piece(8)));
    game->Frames();
    EXPECT_FALSE(opensAGap());
    Snap("board-close-up");
    LudoCloseUp::FirstActive()->Hide();
    EXPECT_FALSE(opensAGap());
}

}  // namespace
}  // namespace ludo
