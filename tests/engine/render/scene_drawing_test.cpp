/*
 * Draws whole scenes and compares chosen points of the picture with expected colours, covering
 * culling, light, shadows, transparency, materials, cameras, sky, reflections, shaders and the
 * life of GPU resources. The usual course is to place objects, call Draw, and read the frame at a
 * world position through At. Many tests then change one thing and draw again, so later checks
 * build on the state left by earlier ones. The camera looks along +z, so a smaller z is nearer,
 * and some tests also count draw calls.
 */
#include <gtest/gtest-spi.h>

#include "engine/core/collider.h"
#include "engine/core/screen.h"
#include "engine/render/draw_list_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"

namespace ludo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Half of full light, in sRGB.
constexpr float Half = 0.735f;

TEST_F(Stage, OnlyTheFrontOfATriangleShowsAlsoThroughAMirroringScale) {
    const std::vector<Vec3> corners{{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    const MeshPtr facing = Mesh::Create("facing", {corners, {0, 1, 2}});
    const MeshPtr away = Mesh::Create("away", {corners, {0, 2, 1}});
    const MaterialPtr bothSides = Material::Unlit(Green);
    bothSides->doubleSided = true;
    AddMesh("", nullptr, facing, Material::Unlit(Red)).Owner().SetPosition({-3, 0, 0});
    AddMesh("", nullptr, away, Material::Unlit(Red)).Owner().SetPosition({-1, 0, 0});
    // A negative scale on one axis reverses the winding on screen, so the choice of front has to
    // be reversed with it or this triangle would vanish.
    AddMesh("", nullptr, facing, Material::Unlit(Red)).Owner().SetPosition({1, 0, 0}).SetLocalScale({-1, 1, 1});
    AddMesh("", nullptr, away, bothSides).Owner().SetPosition({3, 0, 0});
    Draw();
    EXPECT_THAT((std::array{At(-3, 0), At(-1, 0), At(1, 0), At(3, 0)}),
                ElementsAre(Shows(Red), Shows(Color::Black), Shows(Red), Shows(Green)));
}

TEST_F(Stage, LightFallsOnTheSideThatIsSeenHoweverASurfaceIsFlipped) {
    // The light travels straight away from the camera onto the squares. The first shows its front,
    // the second is mirrored and unevenly scaled, and the third shows its back; the seen side must
    // be equally bright on all of them.
    Sun(Axis::Forward).shadows = false;
    const MaterialPtr matte = Material::Lit(Color::White, 0);
    matte->doubleSided = true;
    Square({-2, 0, 0}, matte);
    Square({0, 0, 0}, matte).Owner().SetLocalScale({-1, 3, 1});
    Square({2, 0, 0}, matte).Owner().SetRotation(Euler(0, 180, 0));
    Draw();
    EXPECT_GT(At(-2, 0).r, 0.85f);
    EXPECT_THAT(At(0, 0), Shows(At(-2, 0)));
    EXPECT_THAT(At(2, 0), Shows(At(-2, 0)));
}

TEST_F(Stage, AShadowFollowsItsCasterAndHasASoftEdge) {
    Screen::SetSize(960, 720);
    Sun({1, 0, 1});
    MeshRenderer& wall = Square({}, Material::Lit(Color::White, 0), 10);
    // The light moves equally along x and z, so the cube's shadow crosses 2 units in depth and
    // lands on the wall at x 0 and at the cube's own height.
    Object& caster = AddMesh("", nullptr, Primitives::Cube(), Material::Lit()).Owner().SetPosition({-2, 1, -2});
    Draw();
    const float lit = At(3, -2).r, dark = At(0, 1).r;
    EXPECT_LT(dark, lit / 2);
    bool soft = false;
    // The shadow's upper edge lies near y 1.5. Walking across it in small steps must meet a value
    // clearly between dark and lit, which a hard edge would not have.
    for (float y = 1.3f; y < 1.7f; y += 0.005f) soft |= At(0, y).r > dark + 0.05f && At(0, y).r < lit - 0.02f;
    EXPECT_TRUE(soft);

    // At rest, then on the move, then at rest again: each is drawn from a different map.
    for (const float y : {1.f, 1.f, -1.f, -1.f, -1.f}) {
        caster.SetPosition({-2, y, -2});
        Draw();
        EXPECT_NEAR(At(0, y).r, dark, 0.02f);
        // The mirrored height is where the caster stood before or will stand next, so a shadow
        // left behind at the old place would show here.
        EXPECT_NEAR(At(0, -y).r, lit, 0.02f);
    }
    wall.receiveShadows = false;
    Draw();
    EXPECT_NEAR(At(0, -1).r, lit, 0.02f);

    // Receiving is switched on again first, so that the missing shadow can be due only to the
    // caster's own switch.
    wall.receiveShadows = true;
    caster.Get<MeshRenderer>()->castShadows = false;
    Draw();
    EXPECT_NEAR(At(0, -1).r, lit, 0.02f);
}

TEST_F(Stage, ShadowsAtRestStayWhileAnotherCasterLeavesComesToRestAndGoes) {
    Screen::SetSize(960, 720);
    Sun({1, 0, 1});
    Square({}, Material::Lit(Color::White, 0), 10);
    const auto cube = [](Vec3 at) -> Object& {
        return AddMesh("", nullptr, Primitives::Cube(), Material::Lit()).Owner().SetPosition(at);
    };
    // The neighbour's box overlaps the leaver's in the sun's view, so it is drawn again where the leaver was.
    Object& leaver = cube({-2, 1, -2});
    cube({-1.3f, 1, -2.7f});
    cube({-2, -2, -2});
    Draw();
    // Nothing moves between these two frames, so the casters are at rest before the leaver sets
    // off.
    Draw();
    const float lit = At(3, -1).r, dark = At(-0.5f, 1).r;
    ASSERT_LT(dark, lit / 2);

    const auto expect = [&](std::initializer_list<Vec2> shaded, std::initializer_list<Vec2> bright) {
        for (const Vec2& point : shaded) EXPECT_NEAR(At(point.x, point.y).r, dark, 0.02f) << point.x << " " << point.y;
        for (const Vec2& point : bright) EXPECT_NEAR(At(point.x, point.y).r, lit, 0.02f) << point.x << " " << point.y;
    };
    // Leaving, at rest in its new place, and gone: the others' shadows are whole each time.
    leaver.SetPosition({-2, -0.5f, -2});
    Draw();
    // The neighbour must still shade x 0.7 although the leaver's shadow there is gone, and the
    // leaver now shades y -0.5. The same points are checked again after the next frame, when the
    // leaver has come to rest.
    expect({{0.7f, 1}, {-0.5f, -2}, {-0.5f, -0.5f}}, {{-0.5f, 1}, {3, -1}});
    Draw();
    expect({{0.7f, 1}, {-0.5f, -2}, {-0.5f, -0.5f}}, {{-0.5f, 1}, {3, -1}});
    leaver.Get<MeshRenderer>()->castShadows = false;
    Draw();
    expect({{0.7f, 1}, {-0.5f, -2}}, {{-0.5f, 1}, {-0.5f, -0.5f}, {3, -1}});
}

TEST_F(Stage, EachOfEightyLampsLightsItsOwnSurfaceInOneCall) {
    // Without ambient light, what shows on a square comes from lamps alone.
    Environment::Current().ambient = {Color::Black, Color::Black, Color::Black};
    const auto place = [](int i) { return Vec3{i % 10 * 0.7f - 3.125f, i / 10 * 0.7f - 2.425f, 0}; };
    for (int i = 0; i < 80; ++i) {
        Square(place(i), Material::Lit(), 0.5f);
        // Squares are 0.7 apart and 0.5 wide, so the nearest edge of a neighbour is 0.45 away
        // sideways, beyond the lamp's range of 0.3. A wrong lamp assigned to a square would
        // therefore show.
        Object::Create("lamp")
            .SetPosition(place(i) + Axis::Back * 0.1f)
            .Add<Light>(LightSettings{.color = i % 3 ? Red : Green, .range = 0.3f});
    }
    Draw();
    for (int i = 0; i < 80; ++i) EXPECT_THAT(At(place(i)), Shows(i % 3 ? Red : Green)) << i;
    // This counts the calls of the whole frame, so the eighty squares must have been joined
    // although they have separate materials.
    EXPECT_EQ(graphics->Stats().drawCalls, 2);
}

TEST_F(Stage, OnlyWhatExceedsTheThresholdBloomsAndBrightColoursKeepTheirHue) {
    camera.postProcessing = true;
    Object::Create("glow").Add<Bloom>().threshold = 1.3f;
    const MaterialPtr lamp = Material::Unlit(Color::Black);
    lamp->emission = Red * 3;
    Square({-2, 0, 0}, lamp);
    Square({3, 0, 0}, Material::Unlit(Green));
    Draw();
    // This point lies 0.2 outside the lamp, so its red can only be glow. The point 0.2 outside the
    // green square must stay dark, because green at 1 is below the threshold of 1.3.
    EXPECT_GT(At(-1.3f, 0).r, 0.2f);
    EXPECT_LT(At(2.3f, 0).g, 0.01f);
    EXPECT_GT(At(-2, 0).r, 0.95f);
    // Red at three times full strength may turn paler when it is brought into range, but it must
    // not wash out to white.
    EXPECT_LT(At(-2, 0).g, 0.6f);
}

TEST_F(Stage, APictureComesThroughTheWholePipelineUnchanged) {
    camera.postProcessing = camera.antialiasing = true;
    // A dark and a bright tone are used together, so a change at either end of the range would be
    // noticed.
    const auto paint = [](int, int y) { return y < 4 ? Color{0.04f, 0.1f, 0.2f} : Color{0.85f, 0.5f, 0.3f}; };
    Square({}, Material::Unlit(Color::White, Texture::Paint(8, 8, paint)), 4);
    Draw();
    EXPECT_THAT(At(0, -1), Shows(paint(0, 0)));
    EXPECT_THAT(At(0, 1), Shows(paint(0, 7)));
}

TEST_F(Stage, AntialiasingSmoothsASlantedEdge) {
    // The white square's upper edge crosses the picture near the middle, rising about one pixel in
    // seven. White on black leaves grey pixels only where the edge has been smoothed.
    Square({0, -5, 0}, Material::Unlit(), 10).Owner().SetRotation(Euler(0, 0, 8));
    const auto greys = [&] {
        Draw();
        return std::ranges::count_if(frame.pixels, [](Color32 pixel) { return pixel.r > 20 && pixel.r < 245; });
    };
    EXPECT_EQ(greys(), 0);
    camera.antialiasing = true;
    EXPECT_GT(greys(), 90);
}

TEST_F(Stage, TransparentThingsSortByOrderThenQueueThenDepthAndHideBehindSolids) {
    MeshRenderer& near = Square({0, 0, -1}, Material::Transparent(nullptr, Red.WithAlpha(0.5f)));
    MeshRenderer& far = Square({0, 0, 1}, Material::Transparent(nullptr, Blue));
    Draw();
    // The far blue is drawn first and half of the near red is laid over it in linear light, hence
    // Half in both channels.
    EXPECT_THAT(At(0, 0), Shows(Color{Half, 0, Half}));

    // A later queue outranks depth, so the far square is now drawn last and its opaque blue covers
    // the red.
    far.OwnMaterial().queue = RenderQueue::Transparent + 1;
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Blue));

    // The sorting order outranks the queue, which puts the near square last again. Additive
    // blending weighs its red by the alpha of 0.5 and leaves the blue whole.
    near.sortingOrder = 1;
    near.OwnMaterial().blend = Blend::Additive;
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Color{Half, 0, 1}));

    // Sum adds the red in full and ignores alpha. The solid green square at z 0 hides the blue one
    // behind it, so no blue is left in the result.
    near.OwnMaterial().blend = Blend::Sum;
    Square({}, Material::Unlit(Green));
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Color{1, 1, 0}));
}

TEST_F(Stage, SharedMaterialOwnMaterialAndOverridesAreThreeThings) {
    const MaterialPtr shared = Material::Unlit(Color::White);
    Square({-3, 0, 0}, shared);
    // OwnMaterial gives this renderer a copy, so the later change of the shared material to red
    // does not reach it. The override on the next square leaves the material shared but covers its
    // colour.
    Square({-1, 0, 0}, shared).OwnMaterial().color = Green;
    Square({1, 0, 0}, shared).overrides.color = Blue;

    MeshData halves = Primitives::Quad()->Data();
    // Lists where the slots after the first begin. Index 3 starts the quad's second triangle, so
    // each triangle becomes a slot, and the two sample points at x 2.7 and 3.3 lie in different
    // ones.
    halves.slotStarts = {3};
    MeshRenderer& slotted = Square({3, 0, 0}, shared);
    slotted.mesh = Mesh::Create("halves", halves);
    slotted.overrides.color = Blue;
    // The slot's own override wins over the one for the whole renderer, which still colours the
    // other slot.
    slotted.SlotOverrides(1).color = Green;

    shared->color = Red;
    Draw();
    EXPECT_THAT((std::array{At(-3, 0), At(-1, 0), At(1, 0), At(2.7f, 0.3f), At(3.3f, -0.3f)}),
                ElementsAre(Shows(Red), Shows(Green), Shows(Blue), Shows(Blue), Shows(Green)));
}

TEST_F(Stage, FourHundredRenderersWithTheirOwnMeshesAndMaterialsTakeAFewCalls) {
    Sun({1, 0, 0.1f});
    const auto place = [](int i) { return Vec3{i % 25 * 0.3f - 3.575f, i / 25 * 0.3f - 2.375f, 0}; };
    const auto color = [](int i) { return Color{i % 7 / 7.f, i % 11 / 11.f, i % 13 / 13.f}; };
    for (int i = 0; i < 400; ++i) {
        // The sphere and the cube are shared, but the third entry is a new mesh in each round, so
        // every third renderer has geometry of its own. The few calls allowed below mean that
        // different meshes must be joined too.
        const std::array meshes{Primitives::Sphere(), Primitives::Cube(), Mesh::Create("", Primitives::Cube()->Data())};
        MeshRenderer& each = Square(place(i), Material::Unlit(color(i)), 0.25f);
        each.mesh = meshes[i % 3];
    }
    Draw();
    for (int i = 0; i < 400; ++i) ASSERT_THAT(At(place(i)), Shows(color(i))) << i;
    EXPECT_LE(graphics->Stats().drawCalls, 7);
}

TEST_F(Stage, ARayThroughAnOffCentreProjectionHitsWhatIsDrawnThere) {
    camera.orthographic = false;
    camera.fieldOfView = 30;
    camera.Owner().SetPosition({6, 11, -10}).LookAt({});
    // A shift moves the picture by half its amount the other way: the origin goes from the centre
    // to 0.5 - 0.3 = 0.2 across and 0.5 + 0.05 = 0.55 up. Undone, a point at 0.9 across would lie
    // at 1.2, off the screen.
    camera.ShiftProjection({0.6f, -0.1f});
    EXPECT_THAT(camera.WorldToViewport({}), IsAt(Vec3{0.2f, 0.55f, Length(camera.Owner().Position())}));

    // Here the plain projection would have culled it.
    const Vec3 point = camera.ViewportToWorld({0.9f, 0.3f, 12});
    Object& ball = AddMesh("ball", nullptr, Primitives::Sphere(), Material::Unlit(Red)).Owner().SetPosition(point);
    ball.Add<SphereCollider>();
    Draw();
    // 0.9 of 160 and 0.3 of 120 give pixel (144, 36). Projection, unprojection and the ray must
    // agree on it, since a shift missing from one of them would miss the ball.
    EXPECT_THAT(frame.Get(144, 36), Shows(Red));
    EXPECT_THAT(camera.ScreenToWorld({144, 36, 12}), IsAt(point));
    const auto hit = Raycast(camera.ScreenRay({144, 36}));
    EXPECT_TRUE(hit && hit->object == &ball);
    EXPECT_FALSE(Raycast(camera.ScreenRay({100, 36})));
}

TEST_F(Stage, TheSkyFillsWhatNothingCovers) {
    // Parallel rays would look at the sky in one direction across the whole picture. In
    // perspective the upper half looks above the horizon and the lower half below it.
    camera.orthographic = false;
    Environment::Current().sky = Sky{.tint = Blue, .ground = Green, .atmosphereThickness = 0};
    Square({0, 4, 0}, Material::Unlit(Red), 2);
    Draw();
    EXPECT_THAT((std::array{At(0, 4), At(4, 4), At(4, -4)}), ElementsAre(Shows(Red), Shows(Blue), Shows(Green)));

    // The sky stays set in the environment; the camera's own choice of background takes its place.
    camera.background = Background::Color;
    camera.backgroundColor = {0.2f, 0.4f, 0.6f};
    Draw();
    EXPECT_THAT(At(4, 4), Shows(camera.backgroundColor));
}

TEST_F(Stage, AProbeMirrorsEachWallOnItsOwnSideUntilItIsRefreshed) {
    Environment::Current().ambient = {Color::Black, Color::Black, Color::Black};
    ReflectionProbe& probe = Object::Create("probe").Add<ReflectionProbe>();
    const MaterialPtr chrome = Material::Lit(Color::White, 1, 1);
    chrome->reflections = 1;
    AddMesh("", nullptr, Primitives::Sphere(), chrome).Owner().SetLocalScale(4);
    // A quad is seen from its back direction, so turning its forward axis to the right makes it
    // face the sphere in the middle. The other wall is turned the same way, away from the centre.
    Square({20, 0, 0}, Material::Unlit(Red), 20).Owner().SetRotation(LookRotation(Axis::Right));
    MeshRenderer& behind = Square({0, 10, -20}, Material::Unlit(Green), 16);
    behind.Owner().SetRotation(LookRotation(Axis::Back));
    Draw();
    // The sphere has radius 2. At x 1.4 its surface is tilted about 45 degrees and reflects the
    // view to the right, into the red wall. At y 0.45 the reflection goes back past the camera and
    // rises to about y 10 at z -20, the middle of the green wall.
    EXPECT_THAT((std::array{At(1.4f, 0), At(-1.4f, 0), At(0, 0.45f), At(0, -0.45f)}),
                ElementsAre(Shows(Red), Shows(Color::Black), Shows(Green), Shows(Color::Black)));

    behind.overrides.color = Blue;
    Draw();
    // The probe keeps the surroundings it captured, so the new colour is not reflected before
    // Refresh.
    EXPECT_THAT(At(0, 0.45f), Shows(Green));
    probe.Refresh();
    Draw();
    EXPECT_THAT(At(0, 0.45f), Shows(Blue));
}

TEST_F(Stage, ANamedShaderTakesItsDefaultsThenTheMaterialsValuesThenTheOverrides) {
    const ShaderPtr shader = Shader::Parse("Stripe", R"(
        #pragma blend additive
        uniform vec3 _Tint = vec3(1.0, 0.0, 0.0);  // Of the right half.
        uniform sampler2D _Over;
        void Paint(inout Surface s) { s.color = _Tint * Picture(_Over, s.uv).rgb * step(0.0, s.localPosition.x); }
    )");
    const MaterialPtr tinted = Material::FromShader(shader);
    tinted->values.Set("_Tint", Color::White);
    tinted->values.Set("_Over", Texture::Paint(1, 1, [](int, int) { return Color{0, 1, 1}; }));
    Square({-2, 0, 0}, Material::FromShader(shader));
    Square({0, 0, 0}, tinted);
    // Just the tint is overridden, so the picture still comes from the material: blue times cyan
    // leaves blue. Without an override the white tint lets the cyan through unchanged.
    Square({2, 0, 0}, tinted).SlotOverrides(0).values.Set("_Tint", Blue);
    Draw();
    EXPECT_EQ(tinted->blend, Blend::Additive);
    EXPECT_THAT((std::array{At(-2.2f, 0), At(-1.8f, 0), At(0.2f, 0), At(2.2f, 0)}),
                ElementsAre(Shows(Color::Black), Shows(Red), Shows(Color{0, 1, 1}), Shows(Blue)));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(Stage, ABrokenShaderComplainsOnceAndDrawsPlain) {
    const MaterialPtr broken = Material::FromShader(Shader::Parse("Broken", "void Paint(inout Surface s) { oops }"));
    broken->color = Green;
    Square({}, broken);
    // The complaint is itself a test failure, so it has to be caught here by its text. The second
    // Draw is not wrapped, and a repeated complaint there would fail the test.
    EXPECT_NONFATAL_FAILURE(Draw(), "Broken");
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Green));
    EXPECT_EQ(Material::FromShader("No/Such"), nullptr);
}

TEST_F(Stage, LinesAndParticlesFaceTheCameraWithTheirRealWidth) {
    // Seen from +x, the picture runs along z and y, so lines and particles that did not turn to
    // the camera would be seen edge on.
    camera.Owner().SetPosition({10, 0, 0}).LookAt({});
    // The object's position must have no effect, since the line's points are given in world space.
    auto& line = Object::Create("line").SetPosition({5, 5, 5}).Add<LineRenderer>();
    line.points = {{0, 2, -3}, {0, 2, 3}};
    line.endWidth = 0;
    line.SetColor(Red);
    Object::Create("sparks").SetLocalScale(9).Add<ParticleSystem>().Emit({.position = {0, -1, 0}, .color = Green});
    Draw();
    // The line narrows to nothing over 6 units. At z 1, two thirds of the way along, a third of
    // the width is left, so the height of 0.3 that is covered near the start is empty there.
    EXPECT_THAT((std::array{At({0, 2.3f, -2.5f}), At({0, 2.6f, -2.5f}), At({0, 2.3f, 1})}),
                ElementsAre(Shows(Red), Shows(Color::Black), Shows(Color::Black)));
    // Checks near the corner and just past the side bound the particle's half width between 0.4
    // and 0.6, so the owner's scale of 9 has not enlarged it.
    EXPECT_THAT(At({0, -1.4f, 0.4f}), Shows(Green));
    EXPECT_THAT(At({0, -1, 0.6f}), Shows(Color::Black));
}

TEST_F(Stage, SpritesAndDrawListsStandInTheWorldSortedWithEachOther) {
    const TexturePtr atlas = Texture::Paint(400, 100, [](int x, int) { return x < 200 ? Red : Green; });
    // The sprite takes the green right half of the atlas. Its 200 by 100 pixels become 2 by 1
    // units, spanning x -1 to 1.
    Object::Create("sprite").Add<SpriteRenderer>(Sprite::Create(atlas, Rect{200, 0, 200, 100}));
    Object& canvas = Object::Create("canvas").SetPosition({0.5f, 0, 1}).SetLocalScale(0.01f);
    const Color grey{0.5f, 0.5f, 0.5f};
    // Scaled by 0.01 and moved by 0.5, the rectangle spans x 0.5 to 2.5 and so overlaps the sprite
    // up to x 1. At z 1 it lies behind the sprite, and at z -1 it has to cover it.
    canvas.Add<DrawListRenderer>().list.AddRect(nullptr, {0, -50, 200, 100}, grey);
    Draw();
    EXPECT_THAT((std::array{At(-1.1f, 0), At(-0.8f, 0), At(0.8f, 0), At(2, 0)}),
                ElementsAre(Shows(Color::Black), Shows(Green), Shows(Green), Shows(grey)));

    canvas.SetPosition({0.5f, 0, -1});
    Draw();
    EXPECT_THAT(At(0.8f, 0), Shows(grey));
}

TEST_F(Stage, CamerasDrawOnTargetsFirstAndOnTheirOwnPartOfTheScreen) {
    const auto colorCamera = [](Color color) -> Camera& {
        // Standing at z 100 and looking away from the scene, such a camera sees nothing but its
        // own background colour.
        Camera& added = Object::Create("other").SetPosition({0, 0, 100}).Add<Camera>();
        added.Settings() = {.backgroundColor = color, .postProcessing = false};
        return added;
    };
    const TexturePtr target = colorCamera(Green).target = Texture::Target(16, 16);
    // The viewport is the upper half of the rightmost quarter, so the point below it keeps the
    // main camera's black.
    colorCamera(Blue).viewport = {0.75f, 0.5f, 0.25f, 0.5f};
    // The square shows what the green camera drew in this same frame, which works only if targets
    // are drawn before the screen.
    Square({}, Material::Unlit(Color::White, target));
    Draw();
    EXPECT_THAT((std::array{At(0, 0), At(3, 2), At(3, -2)}),
                ElementsAre(Shows(Green), Shows(Blue), Shows(Color::Black)));
}

TEST_F(Stage, ResizingAndShortLivedAssetsLeaveNoResourcesBehind) {
    const auto visit = [&](int width) {
        Screen::SetSize(width, 120);
        const TexturePtr texture = Texture::Create({2, 2, Color32::From(Red)});
        MeshRenderer& square = Square({}, Material::Unlit(Color::White, texture));
        square.mesh = Mesh::Create("own", Primitives::Sphere()->Data());
        Draw();
        EXPECT_EQ(frame.width, width);
        EXPECT_THAT(At(0, 0), Shows(Red));
        square.Owner().Destroy();
        // The scene is stepped between destroying the object and counting, so its removal has been
        // carried out by then.
        Scene::Step();
        return Graphics::LiveResources();
    };
    // The first visit sets the level, which allows for things that are made once and kept.
    // Growing, shrinking and growing again must then not add to it.
    const GpuCounts first = visit(100);
    for (const int width : {300, 17, 200}) EXPECT_EQ(visit(width), first);
}

TEST_F(Stage, AssetsOutliveTheirContextAndServeTheNextOne) {
    Square({}, Material::Unlit(Color::White, Texture::Create({2, 2, Color32::From(Green)})));
    Draw();
    // The graphics go before the window whose context they use, and come back in the opposite
    // order below. The square stays in the scene meanwhile, so the next Draw has to create its GPU
    // resources anew.
    graphics.reset();
    window.reset();
    EXPECT_EQ(Graphics::LiveResources().Total(), 0);

    window.emplace(Options);
    graphics.emplace(Graphics::Output::Window);
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Green));
}

}  // namespace
}  // namespace ludo
