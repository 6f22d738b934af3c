/*
 * Gives a piece or finish marker its mesh and material, then scales it to a fixed span whatever
 * the size of the mesh. WearStorePlane reports whether the toy model was found, and the steps
 * after it depend on the mesh that it leaves in place. The order is mesh, scale, collider, because
 * each step measures the result of the one before.
 */
#include "match/stage/plane_look.h"

#include "board/effects/far_model.h"
#include "engine/core/collider.h"
#include "engine/render/model.h"

namespace ludo::PlaneLook {
namespace {

constexpr std::array<std::string_view, SeatCount> PlaneFiles{"plane-yellow", "plane-blue", "plane-red", "plane-green"};

constexpr float PieceSpan = 0.37f;
constexpr float MarkerSpan = 0.18f;
/// The toy plane is slimmer than a solid piece of the same span.
constexpr float ToyPieceFactor = 1.25f;
constexpr Vec3 LeastColliderSize{0.45f, 0.35f, 0.45f};
constexpr Vec3 BareColliderSize{0.6f, 0.4f, 0.6f};
constexpr float LeastScale = 0.001f;

/// The toy plane, and its lighter copies if it has them.
std::pair<MeshPtr, FarModel::Lighter> StoreMeshes() {
    // A model that is missing or has no mesh node gives an empty pair, which WearStorePlane takes
    // as a sign to leave the mesh alone.
    const ModelPtr model = Model::Load("DuviduZazud/CartoonPlane");
    const Model::Node* node = model ? model->FirstMeshNode() : nullptr;
    if (!node) return {};
    return {node->mesh, FarModel::CopiesIn(*model)};
}

MaterialPtr PlaneMaterial(int seat, bool skinned) {
    // The skin is loaded only for the toy mesh. When it is not found either, the seat's metal
    // colour takes its place.
    const TexturePtr skin = skinned ? Texture::Load(fmt::format("DuviduZazud/{}", PlaneFiles[seat])) : nullptr;
    const MaterialPtr material =
        skin ? Material::Lit(Color::White, 0.42f, 0.08f) : Material::Lit(MetalColors[seat], 0.58f, 0.62f);
    material->texture = skin;
    material->doubleSided = skin != nullptr;
    material->reflections = 1;
    return material;
}

/// False when the view keeps its own mesh.
bool WearStorePlane(Object& view, int seat) {
    auto* renderer = view.Get<MeshRenderer>();
    if (!renderer) return false;
    const auto [toy, far] = StoreMeshes();
    if (toy) renderer->mesh = toy;
    // The check for an existing FarModel keeps a view that is dressed again from getting a second
    // one.
    if (far.front() && !view.Get<FarModel>()) view.Add<FarModel>(*renderer, far);
    renderer->SetMaterial(PlaneMaterial(seat, toy != nullptr));
    renderer->SetEnabled(true);
    return toy != nullptr;
}

// Divides by the parent's scale so that `span` comes out in world units. A span of 0.4625 on a
// mesh 2 wide gives a scale of 0.23125 under a parent of scale 1, and 0.4625 under one of 0.5.
void FitPiece(Object& view, float span) {
    const auto* renderer = view.Get<MeshRenderer>();
    const Vec3 size = renderer && renderer->mesh ? renderer->mesh->LocalBounds().Size() : Vec3{1};
    const float meshSpan = std::max(size.x, size.y);
    const float parentScale = view.Parent() ? std::max(view.Parent()->WorldScale().x, LeastScale) : 1;
    // A mesh with almost no extent counts as 1 wide, which avoids a division by nearly zero.
    view.SetLocalScale(span / ((meshSpan < 0.0001f ? 1 : meshSpan) * parentScale));
}

void FitCollider(Object& view) {
    BoxCollider& box = view.GetOrAdd<BoxCollider>();
    box.size = BareColliderSize;
    const auto* renderer = view.Get<Renderer>();
    if (!renderer) return;
    const Bounds bounds = renderer->WorldBounds();
    box.center = view.PointToLocal(bounds.Center());
    // The box is sized in local units, so the world bounds are divided by the world scale: 0.4
    // across at scale 0.25 becomes 1.6. The absolute value copes with mirrored axes, and the lower
    // limits keep thin or tiny pieces from getting a sliver of a box.
    box.size = glm::max(bounds.Size() / glm::max(glm::abs(view.WorldScale()), LeastScale), LeastColliderSize);
}

}  // namespace

void DressPiece(Object& view, int seat) {
    // WearStorePlane sits in the argument, so the mesh is swapped before FitPiece measures it. The
    // toy gets a span of 0.4625, another mesh 0.37.
    FitPiece(view, PieceSpan * (WearStorePlane(view, seat) ? ToyPieceFactor : 1));
    FitCollider(view);
}

void DressMarker(Object& view, int seat) {
    WearStorePlane(view, seat);
    FitPiece(view, MarkerSpan);
}

}  // namespace ludo::PlaneLook
