/*
 * Turns the renderers that a view sees into an ordered list of draw calls. Collecting fills
 * `items` and `states`; batching then sorts pointers to the items and cuts the sorted lists into
 * spans, one for each call. An item names its state by index, while a batch points at it, so
 * batches are made only once all the items and states are in. A shadow pass collects once and may
 * then batch different choices of the same items many times.
 */
#include "engine/render/pipeline/scene_draws.h"

#include <algorithm>
#include <tuple>

#include "engine/render/color_space.h"

namespace ludo {
namespace {

/// Copying a mesh of this many vertices costs less than a draw call.
constexpr std::size_t SmallMesh = 128;
/// So many instances of one mesh are worth a call of their own.
constexpr std::size_t ManyInstances = 12;

using ItemSpan = std::span<const DrawItem* const>;

bool Mergeable(const DrawItem& item) {
    // An item with a draw list has no mesh and so never merges.
    return item.mesh && item.mesh->Data().positions.size() <= SmallMesh;
}

bool SameGeometry(const DrawItem& a, const DrawItem& b) {
    // Without the null check, two neighbouring draw lists would pass for instances of one mesh, as
    // both have a null mesh and the same slot.
    return a.mesh && a.mesh == b.mesh && a.slot == b.slot;
}

/// The items at the front of `items` that `belongs` together with the first.
ItemSpan Run(ItemSpan items, bool (*belongs)(const DrawItem&, const DrawItem&)) {
    const DrawItem& first = *items.front();
    // The first item counts untested, so a run is never empty and the loops that step from run to
    // run always advance. `items` itself must not be empty.
    std::size_t count = 1;
    while (count < items.size() && items[count]->state == first.state && belongs(first, *items[count])) ++count;
    return items.first(count);
}

const ShaderValues* ValuesOf(const ShaderValues& values) {
    // Null for an empty set lets two states without values match by pointer alone.
    return values.Entries().empty() ? nullptr : &values;
}

const Material* MaterialOf(const Renderer& renderer, int slot) {
    if (renderer.materials.empty()) return nullptr;
    // Slots beyond the last material share it: with 2 materials, slot 5 takes index 1. The check
    // for an empty list must come first, as size() - 1 would wrap around.
    const Material* material = renderer.materials[std::min<std::size_t>(slot, renderer.materials.size() - 1)].get();
    return material && material->shader ? material : nullptr;
}

}  // namespace

void Instance::SetMatrix(const Mat4& matrix) {
    const Mat4 transposed = glm::transpose(matrix);
    // GLM stores columns, so the matrix is transposed to get at its rows. The fourth is dropped,
    // being 0, 0, 0, 1 for any affine matrix.
    rows = {transposed[0], transposed[1], transposed[2]};
    // A scale of (-1, 1, 1) gives -1; (-1, -1, 1) is only a rotation and gives 1.
    finish.w = glm::determinant(glm::mat3{matrix}) < 0 ? -1 : 1;
}

bool DrawState::Matches(const DrawState& other) const {
    const auto sameValues = [](const ShaderValues* a, const ShaderValues* b) { return a == b || (a && b && *a == *b); };
    if (doubleSided != other.doubleSided || mirrored != other.mirrored) return false;
    // In a shadow pass both materials are null, hence equal, and are not dereferenced. Null and
    // real materials must therefore never meet in one list of states.
    if (material != other.material) {
        const Material &a = *material, &b = *other.material;
        // Colour, emission, metallic and smoothness may differ, since each Instance has its own.
        // Reflections matter only as zero or not, because that picks the program.
        const bool alike = a.shader == b.shader && a.texture == b.texture && a.tiling == b.tiling &&
                           a.blend == b.blend && a.Queue() == b.Queue() && a.WritesDepth() == b.WritesDepth() &&
                           a.depthTest == b.depthTest && Reflective() == other.Reflective();
        if (!alike) return false;
    }
    return std::ranges::equal(values, other.values, sameValues);
}

void SceneDraws::Begin() {
    items.clear();
    states.clear();
    opaque.clear();
    transparent.clear();
    opaqueBatches.clear();
    transparentBatches.clear();
}

void SceneDraws::Collect(const View& view, const Lighting& lighting) {
    Begin();
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->ActiveAndEnabled()) continue;
        const Bounds box = renderer->WorldBounds();
        if (!view.Sees(box)) continue;

        if (const Mesh* mesh = renderer->Geometry(view.viewpoint)) {
            AddSlots(*renderer, *mesh, box, view, lighting);
        } else if (const auto* flat = dynamic_cast<const DrawListRenderer*>(renderer)) {
            items.push_back({.flat = flat,
                             .state = -1,
                             .sortingOrder = flat->sortingOrder,
                             .queue = RenderQueue::Transparent,
                             .depth = view.Depth(box.Center())});
        }
    }
    // Pointers are taken only now, since adding to `items` may move them all.
    for (const DrawItem& item : items) (item.queue < RenderQueue::Transparent ? opaque : transparent).push_back(&item);
    BatchOpaque();
    BatchTransparent();
}

void SceneDraws::AddSlots(const Renderer& renderer, const Mesh& mesh, const Bounds& box, const View& view,
                          const Lighting& lighting) {
    static const Overrides noOverrides;
    Instance instance;
    const Mat4 toWorld = renderer.InWorldSpace() ? Mat4{1} : renderer.Owner().LocalToWorld();
    instance.SetMatrix(toWorld);
    // Two mirrorings cancel out: a mirrored thing in a mirrored view has its usual winding again.
    const bool mirrored = (instance.finish.w < 0) != view.mirrored;
    bool lightsChosen = false;

    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
        const Material* material = MaterialOf(renderer, slot);
        if (!material || mesh.Triangles(slot).empty()) continue;
        const Overrides* forSlot = renderer.FindSlotOverrides(slot);
        const Overrides& first = forSlot ? *forSlot : noOverrides;
        const Overrides& second = renderer.overrides;

        // The slot's override wins over the renderer's, and that over the material. With none for
        // the slot, red on the renderer and white in the material, the result is red.
        instance.color = ToLinearWithAlpha(first.color.value_or(second.color.value_or(material->color)));
        instance.emission = {EmissionToLinear(first.emission.value_or(second.emission.value_or(material->emission))),
                             renderer.receiveShadows ? 1 : 0};
        // The right side is complete before it is assigned, so the w from SetMatrix survives.
        instance.finish = {Clamp01(material->metallic), Clamp01(material->smoothness), Clamp01(material->reflections),
                           instance.finish.w};
        // Lights are chosen for the whole box, at the first lit slot, and reused for the slots
        // after it.
        if (material->shader->lit && !std::exchange(lightsChosen, true)) instance.lights = lighting.PointLightsOn(box);

        // Sorting solids by their far side puts floors and backdrops after the small things that stand on them.
        const int queue = material->Queue();
        const bool solid = queue < RenderQueue::Transparent;
        const Bounds part = solid && mesh.SlotCount() > 1 ? mesh.SlotBounds(slot).Transformed(toWorld) : box;
        // A floor with its centre at depth 10 and extents (12, 0, 5) sorts at 10 + 13 = 23, after
        // a crate at 12. Transparent slots all keep the depth of the renderer's whole box, so ties
        // between them fall back to slot order.
        const float depth = view.Depth(part.Center()) + (solid ? Length(part.Extents()) : 0);
        const int state = StateIndex({material,
                                      {ValuesOf(first.values), ValuesOf(second.values), ValuesOf(material->values)},
                                      material->doubleSided,
                                      mirrored});
        items.push_back({&mesh, slot, nullptr, instance, state, renderer.sortingOrder, queue, depth});
    }
}

// Nothing is culled here, because a caster outside the view can still throw its shadow into it.
void SceneDraws::CollectCasters(const View& view) {
    Begin();
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->castShadows || !renderer->ActiveAndEnabled()) continue;
        // One opaque material is enough for the whole mesh to cast, its blended slots included.
        const auto solid = std::ranges::find_if(
            renderer->materials, [](const MaterialPtr& each) { return each && each->blend == Blend::Opaque; });
        const Mesh* mesh = solid == renderer->materials.end() ? nullptr : renderer->Geometry(view.viewpoint);
        if (!mesh || mesh->Data().triangles.empty()) continue;

        DrawItem& item = items.emplace_back(mesh);
        item.instance.SetMatrix(renderer->InWorldSpace() ? Mat4{1} : renderer->Owner().LocalToWorld());
        // With no material or values, at most four states can arise here.
        item.state = StateIndex({.doubleSided = (*solid)->doubleSided, .mirrored = item.instance.finish.w < 0});
    }
}

// Leaves `items` and `states` as they are, so it can be called again after one CollectCasters.
// Each call invalidates the Opaque batches of the one before.
void SceneDraws::BatchOnly(std::span<const std::size_t> chosen) {
    opaque.clear();
    opaqueBatches.clear();
    for (const std::size_t index : chosen) opaque.push_back(&items[index]);
    BatchOpaque();
}

int SceneDraws::StateIndex(const DrawState& state) {
    auto found = std::ranges::find_if(states, [&](const DrawState& known) { return known.Matches(state); });
    // The first state of its kind stands for all later ones that match. Inserting may move the
    // others, which is why an index is returned.
    if (found == states.end()) found = states.insert(found, state);
    return static_cast<int>(found - states.begin());
}

void SceneDraws::BatchOpaque() {
    // Within a state the mergeable meshes come last, so that those not worth their own call can be gathered.
    std::ranges::sort(opaque, {}, [](const DrawItem* item) {
        // False sorts before true, which puts large meshes first. Version and slot then bring
        // instances together, and the address settles ties.
        return std::tuple{item->state, Mergeable(*item), item->mesh->Version(), item->slot, item->depth, item};
    });

    // From `strays` to `next` lie the small runs of this state that have no batch yet. With 3
    // crates, 12 pebbles and 2 cups, the pebbles get a call of their own and the other 5 are
    // merged.
    for (auto next = opaque.begin(), strays = next; next != opaque.end();) {
        const auto runEnd = next + std::ssize(Run({next, opaque.end()}, SameGeometry));
        const DrawState* state = &states[(*next)->state];
        const bool lastOfState = runEnd == opaque.end() || (*runEnd)->state != (*next)->state;
        if (!Mergeable(**next) || static_cast<std::size_t>(runEnd - next) >= ManyInstances) {
            // Moves the run in front of the strays, so that both stay contiguous and can be spans.
            // Batches already made lie before `strays` and are not disturbed.
            const auto moved = std::rotate(strays, next, runEnd);
            opaqueBatches.push_back({{strays, moved}, state});
            strays = moved;
        }
        if (lastOfState && strays != runEnd) {
            // The strays are still in order of geometry, so if the first and last agree, all do,
            // and they are drawn as instances. The sort by depth must wait until after this test.
            opaqueBatches.push_back({{strays, runEnd}, state, !SameGeometry(**strays, *runEnd[-1])});
            std::sort(strays, runEnd, [](auto* a, auto* b) { return std::tie(a->depth, a) < std::tie(b->depth, b); });
            strays = runEnd;
        }
        next = runEnd;
    }

    std::ranges::sort(opaqueBatches, {}, [](const DrawBatch& batch) {
        const DrawItem* nearest = batch.items.front();
        // The front item is the nearest of its batch, as each batch is sorted by depth. Casters
        // all have queue and depth 0, so they keep the order in which they were collected.
        return std::tuple{nearest->queue, nearest->depth, nearest};
    });
}

void SceneDraws::BatchTransparent() {
    std::ranges::sort(transparent, {}, [](const DrawItem* item) {
        // Negating the depth sorts far to near, but only within one sorting order and queue.
        return std::tuple{item->sortingOrder, item->queue, -item->depth, item};
    });

    for (ItemSpan rest = transparent; !rest.empty();) {
        // Only neighbours are joined, since blending depends on the order that the sort has set.
        const ItemSpan instances = Run(rest, SameGeometry);
        const ItemSpan small =
            Run(rest, [](const DrawItem& a, const DrawItem& b) { return Mergeable(a) && Mergeable(b); });
        // Merging copies vertices, so it must cover more items than instancing would: for small
        // meshes A A B it takes 3 against 2, while for A A the instances win.
        const bool merged = small.size() > instances.size();
        const DrawItem& first = *rest.front();
        // A draw list has state -1, which must not be used as an index.
        transparentBatches.push_back({merged ? small : instances, first.flat ? nullptr : &states[first.state], merged});
        rest = rest.subspan(transparentBatches.back().items.size());
    }
}

}  // namespace ludo
