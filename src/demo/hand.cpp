/*
 * Bends one skinned card and turns it over in eight steps. Of checks the bones; BindAcross saves
 * the original rig and lays the same bones in a line from the pinned edge, with a baked mesh bound
 * to them. TakeTap raises the requested step, and Advance moves progress towards it and calls
 * Pose, which blends two rows of the angle tables. Restore gives back the rig but not the
 * materials; SwitchRim with null does that.
 */
#include "demo/hand.h"

#include <algorithm>

namespace Morva::Poker {
namespace {

constexpr float PeekSeconds = 0.23f;
constexpr float StepSeconds = 0.43f;
constexpr Vec3 PinnedEdge{-0.03175f, 0, 0};
constexpr Vec3 TipNudge{0, -0.85f, 0.6f};
constexpr const char* Phase = "_Lap";

// A row for each step, a column for each bone; degrees.
// clang-format off
constexpr float Pitch[Open + 1][ChainLength] = {
    {  0,   0,   0,   0,   0},
    {  0,   0,   0,   4,  47},
    {  0,   0,   0,  12,  59},
    {  0,   0,   0,  18,  71},
    {  0,   0,   0,  21,  81},
    {  0,   0,   0,  22,  91},
    {  0,  10,  36,  75, 114},
    { 30,  56,  82, 111, 142},
    {180, 180, 180, 180, 180},
};
// Twist about each bone's own up, in degrees. The first and last rows are zero, so the card starts
// and ends untwisted.
constexpr float Roll[Open + 1][ChainLength] = {
    {0,  0,  0,  0,  0},
    {0,  0,  0,  0, -2},
    {0,  0,  0,  0, -4},
    {0,  0,  0,  0, -5},
    {0,  0,  0,  0, -6},
    {0,  0,  0,  0, -7},
    {0,  0, -1, -2, -4},
    {0, -1, -2, -3, -4},
    {0,  0,  0,  0,  0},
};
// clang-format on
constexpr float TipOffsetMm[Open + 1] = {0, 8, 3, 1.5f, 1.3f, 1.2f, 0, 0, 0};

/// The bones' rest orientation: their up runs along the card, towards the lifted edge.
Quat Basis() {
    return LookRotation(Axis::Down, Axis::Forward);
}

/// Möller–Trumbore, both faces.
bool HitsTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 p = glm::cross(direction, c - a);
    const float determinant = glm::dot(b - a, p);
    if (std::abs(determinant) < 1e-12f) return false;
    const Vec3 q = glm::cross(origin - a, b - a);
    const float u = glm::dot(origin - a, p) / determinant;
    const float v = glm::dot(direction, q) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && glm::dot(c - a, q) / determinant >= 0;
}

}  // namespace

BoneWeights WeightsAt(float x) {
    constexpr int Last = ChainLength - 1;
    // Whole numbers fall in the middle of a bone's span, so x = 0 gives 2 and weights of 0.125,
    // 0.75 and 0.125 for bones 1, 2 and 3.
    const float along = x / Segment + 2;
    const int nearest = RoundToInt(along);
    const int bone = Clamp(nearest, 0, Last);
    const float t = Clamp(along - bone, -0.5f, 0.5f);
    // Past either end there is no neighbour, and its share stays with the end bone: x = 0.0254
    // gives Tip 0.875 and Seg3 0.125.
    const float next = nearest >= Last ? 0 : 0.5f * (t + 0.5f) * (t + 0.5f);
    const float previous = nearest > 0 ? 0.5f * (0.5f - t) * (0.5f - t) : 0;
    const int towardsHeavier = previous >= next ? -1 : 1;
    return {.bones = {bone, Clamp(bone + towardsHeavier, 0, Last), Clamp(bone - towardsHeavier, 0, Last), 0},
            .weights = {1 - previous - next, std::max(previous, next), std::min(previous, next), 0}};
}

std::optional<Hand> Hand::Of(SkinnedMeshRenderer& card) {
    if (!card.mesh) return std::nullopt;
    Hand hand;
    hand.skin = card;
    for (int i = 0; i < ChainLength; ++i) {
        const auto named = [&](const Ref<Object>& bone) { return bone && bone->Name() == Chain[i]; };
        if (std::ranges::count_if(card.bones, named) != 1) return std::nullopt;
        hand.bones[i] = *std::ranges::find_if(card.bones, named);
    }
    hand.original = card.materials;
    const auto slot = std::ranges::find_if(card.materials, [](const auto& m) { return m && m->name == "NeonRim"; });
    // Stays empty without a NeonRim material; SwitchRim and SetLap then do nothing.
    if (slot != card.materials.end()) hand.rim = slot - card.materials.begin();
    return hand;
}

void Hand::BindAcross() {
    source = skin->mesh;
    sourceBones = skin->bones;
    for (int i = 0; i < ChainLength; ++i) {
        positions[i] = bones[i]->LocalPosition();
        rotations[i] = bones[i]->LocalRotation();
    }

    // Baked before the bones move, or the new layout would end up in the shape.
    MeshData across = skin->Bake();
    anchor = skin->Owner().PointToWorld(PinnedEdge);
    for (int i = 0; i < ChainLength; ++i) {
        // Goes from Root to Tip, because moving a bone carries those below it along.
        bones[i]->SetPosition(anchor + Axis::Forward * (Segment * i)).SetRotation(Basis());
        // Maps card space to the bone as laid out now, so the card keeps its baked shape until a
        // bone moves again.
        across.bindPoses.push_back(bones[i]->WorldToLocal() * skin->Owner().LocalToWorld());
    }
    tipRest = bones.back()->LocalPosition();
    for (const Vec3& vertex : across.positions) across.boneWeights.push_back(WeightsAt(vertex.x));

    // WeightsAt numbers bones in Chain order, which the card's own list need not follow.
    skin->bones.assign(bones.begin(), bones.end());
    skin->mesh = Mesh::Create("Long edge peek", std::move(across));
}

void Hand::Restore() {
    if (!skin) return;
    skin->mesh = source;
    skin->bones = sourceBones;
    for (int i = 0; i < ChainLength; ++i) {
        if (bones[i]) bones[i]->SetLocalPosition(positions[i]).SetLocalRotation(rotations[i]);
    }
}

bool Hand::TakeTap(const Ray& ray) {
    if (requested == Open || !skin || !Hits(ray)) return false;
    ++requested;
    return true;
}

bool Hand::Hits(const Ray& ray) const {
    const MeshData posed = skin->Bake();
    const Vec3 origin = skin->Owner().PointToLocal(ray.origin);
    const Vec3 direction = skin->Owner().WorldToLocal() * Vec4{ray.direction, 0};
    const auto corner = [&](std::size_t i) { return posed.positions[posed.triangles[i]]; };
    for (std::size_t i = 0; i < posed.triangles.size(); i += 3) {
        if (HitsTriangle(origin, direction, corner(i), corner(i + 1), corner(i + 2))) return true;
    }
    return false;
}

void Hand::Advance(float seconds, Vec3 cameraUp) {
    if (progress >= requested || !skin) return;
    // Progress 4.9 heads for 5 and stops there even on a long frame; if a sixth tap is waiting,
    // the next call heads for 6 at the slower pace.
    const int goal = FloorToInt(progress) + 1;
    progress = MoveTowards(progress, goal, seconds / (goal <= Peek ? PeekSeconds : StepSeconds));
    Pose(cameraUp);
}

void Hand::Pose(Vec3 cameraUp) {
    // At progress 8 this stays at 7 with a blend of 1, which reads the last row and not past it.
    const int step = std::min(FloorToInt(progress), Open - 1);
    const float blend = SmoothStep(progress - step);
    // Reach is measured from the anchor, and the nudge is added to the tip's position, so both
    // bones start from rest each time.
    bones.front()->SetPosition(anchor);
    bones.back()->SetLocalPosition(tipRest);

    // How far the card reaches down and up the picture, from its anchor.
    float lowest = 0;
    float highest = 0;
    for (int i = 0; i < ChainLength; ++i) {
        Object& bone = *bones[i];
        const float pitch = Lerp(Pitch[step][i], Pitch[step + 1][i], blend);
        const float roll = Lerp(Roll[step][i], Roll[step + 1][i], blend);
        bone.SetRotation(AngleAxis(-pitch, Axis::Right) * Basis() * AngleAxis(roll, Axis::Up));
        if (i == ChainLength - 1) {
            bone.SetPosition(bone.Position() +
                             TipNudge * Lerp(TipOffsetMm[step], TipOffsetMm[step + 1], blend) * 0.001f);
        }
        const float reach = glm::dot(bone.Position() + bone.Up() * Segment - anchor, cameraUp);
        lowest = std::min(lowest, reach);
        highest = std::max(highest, reach);
    }

    // Turning over would carry the card out of the picture, so it slides back under the camera.
    if (progress > Peek) {
        // Solves for the z that puts the middle of the card's reach at the centre of a view aimed
        // at the world origin; cameraUp.z must not be 0.
        const float centred = -(lowest + highest) / 2 / cameraUp.z;
        // The slide fades in over the first turning step, so the card does not jump.
        bones.front()->SetPosition({anchor.x, anchor.y, Lerp(anchor.z, centred, step == Peek ? blend : 1)});
    }
}

void Hand::SwitchRim(const MaterialPtr& pulsing) {
    if (!skin || !rim) return;
    skin->materials = original;
    if (pulsing) skin->materials[*rim] = pulsing;
    skin->SlotOverrides(*rim) = {};
}

void Hand::SetLap(float lap) {
    // An override per slot lets cards that share one pulsing material show different laps.
    if (skin && rim) skin->SlotOverrides(*rim).values.Set(Phase, lap);
}

}  // namespace Morva::Poker
