#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "match/rules/plane_state.h"
#include "match/rules/skill_card.h"

namespace ludo {

/// The pieces of a board, as LudoSkillMarks needs them for one call.
struct MarkedPieces {
    /// By piece number.
    std::span<const Ref<Object>> views;
    /// The viewer's; a spectator's is negative, and has no marks.
    int seat = -1;
    /// Only the classic board has them. Without them the numbers float higher, over taller pieces.
    const Planes* planes = nullptr;
    /// The seat's finish, where the marks of pieces that are home or hidden stand in a row.
    std::optional<Vec3> home;
};

/// What floats over the viewer's four pieces: a blinking ball for each card bound to one, and on request their numbers.
class LudoSkillMarks final : public Component {
public:
    /// Places and lights the balls. Call it every frame, after the pieces have moved.
    void Layout(const MarkedPieces& pieces, std::span<const SkillCard> pack);
    /// The numbers follow their pieces until they are switched off.
    void ShowNumbers(bool on, const MarkedPieces& pieces);

private:
    struct Ball {
        OwnedObject object;
        MaterialPtr paint;
        Ref<Light> lamp;

        void Build(int local, int slot);
        void Shine(Vec3 position, Color tint, float brightness);
    };

    struct Badge {
        OwnedObject object;
        Ref<Object> follows;
    };

    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::PinnedToCamera; }

    std::array<std::array<Ball, Skill::MaxPerPiece>, PiecesPerSeat> balls;
    std::array<Badge, PiecesPerSeat> badges;
    float numberLift = 0;
};

}  // namespace ludo
