/*
 * Sets up a match on the bare board and stands in for the server. The static hooks of LudoMatch
 * lead into the lists and the counter of the running test, and snapshots built by Waiting are
 * handed to the board by the test itself. A test usually places planes, feeds a snapshot, taps
 * pieces through the main camera and reads what was requested.
 */
#pragma once

#include <map>

#include "board/bare_board.h"
#include "board/board_parts.h"
#include "board/guess_panel.h"
#include "engine/render/camera.h"
#include "match/ludo_match.h"
#include "match/rules/ludo_rules.h"
#include "match/steps/server_act.h"
#include "session/current_room.h"
#include "session/sign_in.h"
#include "support/engine_test.h"

namespace ludo {

/// A guess panel that only keeps its notices.
class NoticePanel final : public GuessPanel {
public:
    // The note is a view of the caller's text, so it is copied into a string to outlive the call.
    void Tell(std::string_view note) override { notices.emplace_back(note); }
    void NoteRoll(int, int, bool) override {}
    void ShowPack(std::span<const SkillCard>) override {}
    void ShowSkill(std::string_view) override {}
    void Kick() override {}
    UiRect* BagTarget() const override { return nullptr; }

    std::vector<std::string> notices;
};

/// The classic board with the viewer on the yellow seat, and the test in the server's place.
class MatchTest : public EngineTest {
protected:
    using Spots = std::map<int, PlaneState>;

    MatchTest() {
        // The camera and the match already exist here, because members are created before the
        // constructor's body runs.
        BuildBareBoard();
        SignIn::signedIn = true;
        CurrentRoom::id = 1;
        LudoMatch::MySeat = Seat::Yellow;
        LudoMatch::NetPlay = true;
        // The hooks are static but capture this fixture, so each test has to set them anew to
        // count into its own members.
        LudoMatch::RequestRoll = [this] { ++rolls; };
        LudoMatch::RequestPick = [this](int plane, int shot) { picks.emplace_back(plane, shot); };
        LudoMatch::PushFeed = [this](int, std::string_view line) { feed.emplace_back(line); };
        board.NetAuthority = true;
        robot.Frames();
    }

    // Marked as the main camera, since OnScreen asks Camera::Main and not the member.
    static Camera& AddCamera() {
        Camera& made = Object::Create("camera").Add<Camera>();
        made.isMain = true;
        return made;
    }

    static Planes PlanesAt(const Spots& spots) {
        Planes planes{};
        // Planes that are not listed keep their default state, which is the hangar.
        for (const auto& [plane, state] : spots) planes[plane] = state;
        return planes;
    }

    /// With a face, the server waits for a pick.
    static MatchSnapshot Waiting(int turn, const Spots& spots = {}, int face = 0) {
        const Planes planes = PlanesAt(spots);
        return {.turn = turn,
                .playPhase = std::string{face > 0 ? PickPhase : "待掷骰"},
                .dice = face,
                .planes = {planes.begin(), planes.end()}};
    }

    // Both lookups are dereferenced without a check, so the board must have been built and the
    // number must belong to a plane.
    static Object& Piece(int plane) { return *Scene::Find(BoardParts::Board)->FindDeep(BoardParts::Piece(plane)); }
    static Vec2 OnScreen(const Object& object) { return Camera::Main()->WorldToScreen(object.Position()); }

    void TapPiece(int plane) { robot.TapAt(OnScreen(Piece(plane))); }
    void Settle() {
        // ASSERT_TRUE leaves only this function, so a test goes on after a timeout, though it is
        // marked as failed.
        ASSERT_TRUE(robot.WaitUntil(20, [&] { return !board.PlayingBack(); }));
    }

    Camera& camera = AddCamera();
    LudoMatch& board = Object::Create("match").Add<LudoMatch>();
    int rolls = 0;
    // The plane and the plane it shoots at, or -1 when it shoots at none.
    std::vector<std::pair<int, int>> picks;
    std::vector<std::string> feed;
};

}  // namespace ludo
