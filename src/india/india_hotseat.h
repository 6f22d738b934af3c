#pragma once

#include <memory>

#include "india/india_setup.h"
#include "match/skill_board.h"

namespace ludo {

struct IndiaTable;

/// The India board. While it is open it has the scene to itself: it hides the classic board and every screen, and takes
/// over the main camera, the sky and the lights. Closing it puts all of that back.
class IndiaHotseat final : public SkillBoard {
public:
    /// On a new object "印度对局", in place of any board that is open.
    static IndiaHotseat& Open(const IndiaSetup& setup);
    static void Close();
    /// The board that is open, if any, held or not.
    static IndiaHotseat* Current();

    /// Leaves the board on show as it is, but it does nothing more: no request, no tap, no turn of the camera. For the
    /// way back into its room after signing in again, so that nothing else shows until the room answers; the next
    /// board to open, or `Close`, takes it away.
    void Hold();
    bool Held() const { return held; }

    IndiaHotseat();
    ~IndiaHotseat() override;

    /// The match as the board shows it.
    const IndiaTable& Table() const;
    /// On the line under the board, which stays in sight when the side panel is folded away.
    void Tell(std::string_view text);

    void SetPack(std::span<const SkillCard> cards) override;
    bool PlaneFinished(int local) const override;
    int SkillsOn(int local, int exceptCard) const override;
    void ShowPlaneNumbers(bool on) override;
    bool IsIndia() const override { return true; }
    std::string GivePracticeSkill(int cardId, int local) override;

private:
    struct Parts;

    void Update() override;
    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::OrbitCamera; }

    void Shutdown();
    void PickBoardTarget(Vec2 point);

    std::unique_ptr<Parts> parts;
    bool held = false;
};

}  // namespace ludo
