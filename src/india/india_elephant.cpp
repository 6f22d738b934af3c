/*
 * Builds a playing piece from a loaded model, or from a sphere when there is none, and paints it
 * in its seat's enamel. Whichever mesh is in use is then measured, scaled to a common width and
 * lifted onto the origin, so the measuring has to come after the model has replaced the sphere.
 */
#include "india/india_elephant.h"

#include "board/effects/contour.h"
#include "board/effects/far_model.h"
#include "engine/core/collider.h"
#include "engine/render/model.h"
#include "engine/render/primitives.h"
#include "india/india_board.h"

namespace ludo::IndiaElephant {
namespace {

using IndiaBoard::Rgb;

constexpr float Width = 0.9f;
// Indexed by seat, as is `Ear`, so both must keep the same seat order.
constexpr std::array Body{Rgb(245, 153, 0), Rgb(25, 114, 255), Rgb(240, 23, 51), Rgb(0, 186, 112)};
constexpr std::array Ear{Rgb(255, 228, 133), Rgb(126, 218, 255), Rgb(255, 128, 129), Rgb(97, 239, 182)};

void AddContour(Object& body, const Model& model) {
    const auto node = std::ranges::find(model.nodes, Contour::NodeName, &Model::Node::name);
    // A model without such a node simply gets no contour.
    if (node == model.nodes.end()) return;
    MeshRenderer& shell = AddMesh(node->name, &body, node->mesh, nullptr);
    shell.Owner().Add<Contour>(shell);
}

}  // namespace

Object& Create(int seat, Object* parent) {
    Object& elephant = Object::Create("皇家象", parent);
    MeshRenderer& body = AddMesh("模型", &elephant, Primitives::Sphere(), Paint("PawnTeam", seat));

    const ModelPtr model = Model::Load("India/RoyalElephant");
    if (const Model::Node* node = model ? model->FirstMeshNode() : nullptr) {
        body.mesh = node->mesh;
        body.materials = node->materials;
        // Swaps the model's materials for the seat's by slot name; the check keeps an empty slot
        // from being asked for its name.
        for (MaterialPtr& slot : body.materials) slot = Paint(slot ? slot->name : "", seat);
        AddContour(body.Owner(), *model);
        const FarModel::Lighter lighter = FarModel::CopiesIn(*model);
        if (lighter.front()) body.Owner().Add<FarModel>(body, lighter);
    }

    const Bounds& bounds = body.mesh->LocalBounds();
    const float scale = Width / bounds.Size().x;
    // A mesh 1.8 wide whose lowest point is at -0.5 gets the scale 0.5 and is raised by 0.25,
    // which puts its feet on the origin.
    body.Owner().SetLocalScale(scale).SetLocalPosition(Axis::Down * (scale * bounds.min.y));
    const float radius = scale * bounds.Size().y / 2;
    // Sits on the unscaled parent, hence the radius that already includes the scale. The ball
    // spans the piece from its feet to its top.
    elephant.Add<SphereCollider>(radius, Axis::Up * radius);
    return elephant;
}

MaterialPtr Paint(std::string_view slot, int seat) {
    const std::array<IndiaBoard::Finish, 7> finishes{{
        {"PawnTeam", Body[seat], 0.68f, 0.06f},
        {"PawnEar", Ear[seat], 0.5f, 0.05f},
        {"PawnIvory", Rgb(255, 250, 226), 0.4f, 0.05f},
        {"PawnEye", Rgb(23, 15, 37), 0.94f, 0.08f},
        {"PawnNavy", Rgb(20, 32, 85), 0.67f, 0.12f},
        {"PawnSun", Rgb(255, 231, 147), 0.65f, 0.45f},
        {{}, Rgb(255, 191, 65), 0.71f, 0.48f},
    }};
    return IndiaBoard::Mat(finishes, slot);
}

Quat Facing(int seat) {
    // Half a turn would face -z, where the camera starts; the seats stand 20 degrees to one side
    // of that or the other.
    return Euler(0, seat == Seat::Yellow || seat == Seat::Green ? 200 : 160, 0);
}

}  // namespace ludo::IndiaElephant
