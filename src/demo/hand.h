#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Morva::Poker {

using namespace ludo;

/// The bones that bend a card, from the pinned edge to the lifted one.
inline constexpr std::array Chain{"Root", "Seg1", "Seg2", "Seg3", "Tip"};
inline constexpr int ChainLength = Chain.size();
/// The spacing of those bones, in metres.
inline constexpr float Segment = 0.0127f;
/// The taps that turn a card over, and how many of them only lift its edge.
inline constexpr int Open = 8;
inline constexpr int Peek = 5;

/// The smooth (quadratic B-spline) share of each bone in a vertex at the card's local `x`.
BoneWeights WeightsAt(float x);

/// One card, re-rigged to bend across its long edge until `Restore`.
class Hand {
public:
    /// None, with the card untouched, unless each name of the Chain is on exactly one of its bones.
    static std::optional<Hand> Of(SkinnedMeshRenderer& card);

    void BindAcross();
    /// Gives the card back its own mesh, bones and their poses.
    void Restore();

    /// Counts a tap along `ray` when it hits the card as it is bent now, and the card is not due to turn over already.
    bool TakeTap(const Ray& ray);
    bool Tapped() const { return requested > 0; }
    /// Catches up with the taps, one whole step at a time.
    void Advance(float seconds, Vec3 cameraUp);

    /// Puts `pulsing` in the rim slot; none puts the card's own material back.
    void SwitchRim(const MaterialPtr& pulsing);
    void SetLap(float lap);

private:
    bool Hits(const Ray& ray) const;
    void Pose(Vec3 cameraUp);

    Ref<SkinnedMeshRenderer> skin;
    std::array<Ref<Object>, ChainLength> bones;
    Vec3 anchor;
    Vec3 tipRest;
    int requested = 0;
    float progress = 0;

    std::vector<MaterialPtr> original;
    std::optional<int> rim;
    MeshPtr source;
    std::vector<Ref<Object>> sourceBones;
    std::array<Vec3, ChainLength> positions;
    std::array<Quat, ChainLength> rotations;
};

}  // namespace Morva::Poker
