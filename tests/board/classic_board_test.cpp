/*
 * Checks how a bare board is dressed, measured and, where a model fits, replaced by that model.
 * The fixture has already dressed the board once, so a further Apply in a test is a repeat. Most
 * tests change or remove named parts and then compare the geometry read from the board, or the
 * visibility and colours of its renderers.
 */
#include "board/board_test.h"
#include "board/seat_colors.h"
#include "board/warm_board.h"
#include "engine/core/collider.h"
#include "engine/render/primitives.h"
#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

using ClassicBoardTest = BoardTest;

int Count(Object& root, std::string_view name) {
    int count = 0;
    root.Walk([&](const Object& each) { count += each.Name() == name; });
    return count;
}

TEST_F(ClassicBoardTest, AnchorsSitOnTheLatticeWhereverTheBoardLies) {
    board.SetPosition({3, 1, -2}).SetRotation(Euler(0, 90, 0));
    ClassicBoard::Apply(board);
    const auto geo = BoardGeometry::FromBoard(board, 2);

    for (int cell = 0; cell < TrackLength; ++cell) {
        const Vec2 spot = Lattice::CellCenter(cell) * 0.4f;
        // The quarter turn takes a lattice offset (x, y) to (y, -x) in the world: a spot at (2,
        // 0.8) lands at x = 3.8 and z = -4. The height is the 2 passed to FromBoard, not added to
        // the board's own 1.
        EXPECT_THAT(geo.track[cell], IsAt(Vec3{3 + spot.y, 2, -2 - spot.x})) << cell;
    }
    EXPECT_THAT(geo.Place(Zone::Runway, Seat::Red, 0), IsAt(Vec3{3 - 2.3704f, 2, -2}));
    EXPECT_THAT(geo.Place(Zone::Home, Seat::Red, 0), IsAt(Vec3{3 - 0.314f, 2, -2}));
    EXPECT_THAT(geo.Place(Zone::Hangar, Seat::Red, 0), IsAt(geo.track[2]));
}

TEST_F(ClassicBoardTest, DressingAgainAddsNothingAndSilencesAllButThePlanes) {
    // Bears the name of a crossing lamp but was not made by the dressing, so Apply has to rename
    // and silence it. It is added before the objects are counted and thus does not upset the
    // comparison.
    auto& ornament = AddMesh("过海_Y_9", &board, Primitives::Cube(), Material::Lit());
    auto& fence = ornament.Owner().Add<BoxCollider>();
    auto& pieceBox = board.Find("飞机_G_4")->Add<BoxCollider>();
    robot.Frames();
    const std::size_t objects = Scene::ObjectCount();

    ClassicBoard::Apply(board);
    robot.Frames();
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_EQ(Count(board, "飞机标"), 16 + 4 + 4);
    EXPECT_EQ(ornament.Owner().Name(), "旧过海_Y_9");
    EXPECT_FALSE(ornament.Enabled() || fence.Enabled());
    EXPECT_TRUE(pieceBox.Enabled() && Shown(board, "飞机_G_4").Enabled() && Shown(board, "白点_51").Enabled());
    // The track tiles end 0.028 below the deck.
    EXPECT_NEAR(Shown(board, "航线_0").WorldBounds().max.y + 0.028f, Deck, 1e-4f);
}

TEST_F(ClassicBoardTest, RecolorUndoesRepainting) {
    // Three ways to repaint a part: a material of its own, the shared material and an override.
    // Recolor has to undo each, the last by clearing it, as an override would still hide the
    // restored colour.
    Shown(board, "航线_5").OwnMaterial().color = Color::Black;
    Shown(board, "停机坪_G").SharedMaterial()->color = Color::Black;
    Shown(board, "金边").overrides.color = Color::Black;
    ClassicBoard::Recolor(board);
    EXPECT_EQ(Shown(board, "航线_5").SharedMaterial()->color, SeatColors[Seat::Yellow]);
    EXPECT_EQ(Shown(board, "停机坪_G").SharedMaterial()->color, SeatColors[Seat::Green]);
    EXPECT_FALSE(Shown(board, "金边").overrides.color);
}

TEST_F(ClassicBoardTest, CornerHalvesWinAndAMissingAnchorIsNamed) {
    board.AddChild("拐角_3a").SetPosition({1, 0, 1});
    board.AddChild("拐角_3b").SetPosition({3, 0, 1});
    // The halves at x = 1 and x = 3 give their midpoint, 2, although the whole cell 3 is still on
    // the board.
    EXPECT_THAT(BoardGeometry::FromBoard(board, 0).track[3], IsAt(Vec3{2, 0, 1}));

    for (const auto& [part, complaint] : {std::pair{"终点_R", "缺少终点 R"}, std::pair{"跑道_B_2", "缺少跑道 B_2"},
                                          std::pair{"航线_0", "缺少格子 航线_0"}}) {
        // Parts stay missing from one round to the next, yet the newest loss is the one reported.
        // This pins the order of the checks: track, then runways, then finishes.
        board.Find(part)->Destroy();
        EXPECT_THAT([&] { BoardGeometry::FromBoard(board, 0); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(complaint)));
    }
    // On a board with missing anchors Apply must not throw, but leave Ready() false.
    ClassicBoard::Apply(board);
    EXPECT_FALSE(ClassicBoard::Ready());
}

TEST_F(ClassicBoardTest, StaysWithinItsDrawCalls) {
    engine.Draw();
    EXPECT_LE(engine.GetGraphics().Stats().drawCalls, 100);
}

TEST_F(ClassicBoardTest, AModelledBoardIsMountedOnlyWhenAllItsMarkersFit) {
    const auto geo = BoardGeometry::FromBoard(board, Deck);
    const auto art = std::make_shared<Model>();
    art->nodes.emplace_back();
    const auto addNode = [&](std::string name, Vec3 position) {
        Model::Node& node = art->nodes.emplace_back();
        node.name = std::move(name);
        node.parent = 0;
        node.position = position;
        node.mesh = Primitives::Cube();
    };
    addNode("Lane_Y_0", {});
    // The markers sit at the negated track positions, which on the ground is half a turn from the
    // board; Mount has to allow for that when it compares them.
    for (int cell = 0; cell < TrackLength; ++cell) addNode(fmt::format("Dot_{}", cell), -geo.track[cell]);

    // The last node is the marker of cell 51, the number in the warning. An error of 0.03 is
    // refused; taking back 0.02 below leaves 0.01, which is accepted.
    art->nodes.back().position.x += 0.03f;
    // A refusal returns the board itself, with its own parts still showing.
    EXPECT_EQ(&WarmBoard::Mount(board, geo, Deck, art), &board);
    EXPECT_TRUE(log.Warned("棋盘格位不符，保留原棋盘 51"));
    EXPECT_FALSE(board.Find("ClassicWarm"));
    EXPECT_TRUE(Shown(board, "航线_0").Enabled());

    art->nodes.back().position.x -= 0.02f;
    Object& mounted = WarmBoard::Mount(board, geo, Deck, art);
    EXPECT_EQ(mounted.Name(), "ClassicWarm");
    // The model's nodes now go by the board's names: Dot_51 is found as 白点_51 and Lane_Y_0 as
    // 过海_Y_0.
    EXPECT_TRUE(Shown(mounted, "白点_51").Enabled() && Shown(mounted, "过海_Y_0").Enabled());
    EXPECT_TRUE(Shown(board, "飞机_Y_1").Enabled());
    EXPECT_FALSE(Shown(board, "航线_0").Enabled());
}

TEST_F(ClassicBoardTest, TheShippedModelFitsTheTrackAndItsLampsLieOnTheirOwnRunwaysAndCrossings) {
    const auto geo = BoardGeometry::FromBoard(board, Deck);
    Object& mounted = WarmBoard::Mount(board, geo, Deck);
    // Stops here after a refusal, since the lamps found below would then be the plain board's own.
    ASSERT_NE(&mounted, &board);

    const auto distance = [&](const std::string& lamp, Vec3 to) {
        // Height is projected away, so lamps may stand above or below the anchors.
        return Length(ProjectOnPlane(Shown(mounted, lamp).Owner().Position() - to, Axis::Up));
    };
    for (int seat = 0; seat < SeatCount; ++seat) {
        EXPECT_LT(distance(fmt::format("跑道点_{}_5", SeatLetters[seat]), geo.runway[seat][5]), 0.02f);
        // Lamps 0 and 5 must lie near the two ends of the seat's crossing, which also catches a
        // lane that runs backwards or belongs to another seat.
        EXPECT_LT(distance(BoardParts::Lane(seat) + "0", geo.track[LudoRules::SeaFrom[seat]]), 0.5f);
        EXPECT_LT(distance(BoardParts::Lane(seat) + "5", geo.track[LudoRules::SeaTo[seat]]), 0.5f);
    }
}

}  // namespace
}  // namespace ludo
