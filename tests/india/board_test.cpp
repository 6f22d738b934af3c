/*
 * Checks the India board's geometry, from single meshes to pieces in motion. The plain tests work
 * on data: closed meshes, the distances along each seat's way to the centre, and how pieces share
 * a cell. The tests on IndiaTest build real objects and count or watch them over frames, since
 * replacing a board and flying a piece both take time to show.
 */
#include <map>

#include "india/india_board.h"
#include "india/india_meshes.h"
#include "india/india_pieces.h"
#include "india/india_test.h"

namespace ludo {
namespace {

using enum IndiaZone;

int CountNamed(Object& root, std::string_view prefix) {
    int count = 0;
    root.Walk([&](const Object& each) { count += each.Name().starts_with(prefix); });
    return count;
}

TEST(IndiaMeshes, EverySolidIsClosedAndFacesOutward) {
    using namespace IndiaMeshes;
    for (const MeshPtr& mesh : {RoundedBox(0.75f, 0.75f, 0.22f, 0.074f), Disc(0.5f, 0.02f), Ring(0.6f, 0.5f, 0.06f),
                                StarMesh(), Prism({1, 1}, {1, -1}, 0.2f), Prism({1, -1}, {1, 1}, 0.2f)}) {
        const MeshData& data = mesh->Data();
        std::map<std::pair<int, int>, int> edges;
        float volume = 0;
        for (std::size_t i = 0; i < data.triangles.size(); i += 3) {
            const int a = data.triangles[i], b = data.triangles[i + 1], c = data.triangles[i + 2];
            // This is six times the signed volume of the tetrahedron between the origin and the
            // triangle. Over a closed mesh the sum is positive when the triangles face outward.
            volume += glm::dot(data.positions[a], glm::cross(data.positions[b], data.positions[c]));
            for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
                // Neighbouring triangles run along their shared edge in opposite directions: 3 to
                // 5 adds 1, 5 to 3 takes it away. Any other sum than 0 means a hole or a flipped
                // triangle. Edges go by vertex index, so doubled vertices along a seam fail too.
                edges[{std::min(from, to), std::max(from, to)}] += from < to ? 1 : -1;
            }
        }
        EXPECT_GT(volume, 0) << mesh->Name();
        EXPECT_THAT(edges, testing::Each(testing::Pair(testing::_, 0))) << mesh->Name();
    }
}

TEST(IndiaPlacement, EverySeatWalksFromItsHangarToTheCentreOverNeighbouringSquares) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int face = 1; face <= 6; ++face) {
            IndiaPosition position{};
            const int piece = PiecesOf(seat).front();
            position[piece] = {Track, IndiaRules::Start[seat], 0};
            while (position[piece].zone != Home) {
                IndiaMove move = IndiaRules::Only(IndiaRules::LegalMoves(position, seat, face), piece);
                // Where the face gives the piece no move, a one is played, so that the walk can
                // still end at Home.
                if (move.piece < 0) move = IndiaRules::Only(IndiaRules::LegalMoves(position, seat, 1), piece);

                const std::vector<IndiaPiece> route = Route(position[piece], move);
                ASSERT_EQ(std::ssize(route), move.dice);
                Vec3 at = IndiaBoard::CellCenter(position[piece].zone, seat, position[piece].cell);
                for (const IndiaPiece& cell : route) {
                    const Vec3 next = IndiaBoard::CellCenter(cell.zone, seat, cell.cell);
                    // A step may measure 0.97 to 1.43 pitches, which admits a straight one of 1
                    // and a diagonal of about 1.41, but no skipped square at 2.
                    ASSERT_THAT(Length(next - at) / IndiaBoard::Pitch, testing::FloatNear(1.2f, 0.23f));
                    at = next;
                }
                IndiaRules::Apply(position, seat, move);
            }
        }
    }
}

TEST(IndiaPlacement, PiecesShareALoopCellWhateverTheirSeatButALaneCellOnlyWithTheirOwn) {
    IndiaPosition position{};
    position[0] = position[5] = {Track, 8};
    // Pieces 1 and 6 have the same cell number but belong to yellow and blue, whose lanes are
    // apart, so piece 1 rests as if alone. On the loop, 0 and 5 really meet and shrink.
    position[1] = position[6] = {Lane, 2};

    EXPECT_NEAR(Length(RestingPose(position, 0).position - RestingPose(position, 5).position), 0.42f, 1e-4f);
    EXPECT_FLOAT_EQ(RestingPose(position, 0).scale, 0.53f * 0.82f);
    EXPECT_FLOAT_EQ(RestingPose(position, 0, PieceSet{}.set(5)).scale, 0.82f);
    EXPECT_EQ(RestingPose(position, 1).position, IndiaBoard::Place(Lane, Seat::Yellow, 2, 1));
}

TEST_F(IndiaTest, WithoutThePalaceTheBoardGetsItsOwnBaseAndMarkings) {
    const Ref<Object> palace = IndiaBoard::Build(nullptr).root;
    EXPECT_EQ(CountNamed(*palace, "金莲宫殿"), 1);
    EXPECT_EQ(CountNamed(*palace, "星") + CountNamed(*palace, "底板"), 0);

    Object& plain = *IndiaBoard::Build(nullptr, "India/Missing").root;
    // Frames after the second Build it takes for the first board to go, which empties its Ref.
    robot.Frames();
    EXPECT_FALSE(palace);
    const std::map<std::string_view, int> expected{{"底板", 1},   {"星", 8},          {"印度_终点_", 4},
                                                   {"入口_", 4},  {"印度_航线_", 52}, {"印度_彩道_", 20},
                                                   {"圆位圈", 16}};
    for (const auto& [name, count] : expected) EXPECT_EQ(CountNamed(plain, name), count) << name;
}

TEST_F(IndiaTest, APieceThatAVoidTurnTakesOutOfTheCentreComesBack) {
    IndiaPosition before{};
    before[0] = {Lane, 4, 50};
    auto& host = Object::Create("host").Add<Component>();
    IndiaPieces pieces{host, before};
    const Object& view = *pieces.Views()[0];

    for (const double flight : {3.0, 1.0}) {
        const TaskHandle walk = host.Run(pieces.Follow({0, Home, 0, 50, 1}));
        robot.Wait(flight);
        // The piece is to be seen just as long as its flight runs, so one check serves both the
        // long wait and the short. Arrange must then bring it back to lane cell 4, whether it was
        // hidden or stopped on the way.
        EXPECT_EQ(view.ActiveSelf(), walk.Running());
        walk.Stop();

        pieces.Arrange(before);
        robot.Wait(2);
        EXPECT_TRUE(view.ActiveSelf());
        EXPECT_EQ(view.Position(), IndiaBoard::Place(Lane, Seat::Yellow, 4, 0));
    }
}

}  // namespace
}  // namespace ludo
