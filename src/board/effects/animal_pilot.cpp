/*
 * Seats an animal model on a plane piece and drives its propeller and flame. Mount loads the art,
 * checks that the model has the nodes it needs, then fits paint, outline, scale and tap box to the
 * piece. After that a caller has to call Drive in each frame in which the engine should run:
 * LateUpdate compares the frame that Drive noted with the current one, so the propeller runs down
 * by itself once the calls stop.
 */
#include "board/effects/animal_pilot.h"

#include <algorithm>
#include <array>

#include "board/effects/contour.h"
#include "board/effects/far_model.h"
#include "engine/core/collider.h"
#include "engine/render/model.h"
#include "match/rules/seat.h"

namespace ludo {
namespace {

// In seat order. The name picks the model file and begins the names of its nodes, as in Fox_Prop.
constexpr std::array<std::string_view, SeatCount> Names{"Hamster", "Rabbit", "Fox", "Frog"};
constexpr std::string_view Path = "DuviduZazud/Pilots/";

/// The width over the wings: of the model, and of a plane in the hangar.
constexpr float ModelSpan = 2.266f, HangarSpan = 0.66f;
/// The box that takes taps, in the model's axes: z is up.
constexpr Vec3 BoxCentre{0, -0.04f, 0.8f}, BoxSize{1.86f, 1.93f, 1.66f};

constexpr float RotorDegreesPerSecond = 1120;
/// Shares of the propeller's full speed, a second.
constexpr float SpinUp = 12, RunDown = 5;

/// A tube along -z, with u along it and v round it.
MeshPtr MakeJet() {
    constexpr std::array Radii{0.094f, 0.13f, 0.145f, 0.125f, 0.104f, 0.09f, 0.078f, 0.065f, 0.054f, 0.03f, 0.001f};
    constexpr int LastRing = Radii.size() - 1, Sides = 16;

    MeshData mesh;
    for (int j = 0; j <= LastRing; ++j) {
        // One vertex more than Sides: the last repeats the first's place but with a v of 1, so the
        // texture closes round the tube instead of running backwards over the final strip.
        for (int k = 0; k <= Sides; ++k) {
            const Vec2 uv = Vec2{j, k} / Vec2{LastRing, Sides};
            const int g = mesh.AddVertex(
                {std::cos(Tau * uv.y) * Radii[j], std::sin(Tau * uv.y) * Radii[j], 0.012f - 1.32f * uv.x});
            mesh.uvs.push_back(uv);
            if (j == LastRing || k == Sides) continue;
            mesh.AddTriangle(g, g + Sides + 1, g + 1);
            mesh.AddTriangle(g + 1, g + Sides + 1, g + Sides + 2);
        }
    }
    mesh.bounds = Bounds::Around({0, 0, -0.72f}, {0.5f, 0.5f, 1.85f});
    return Mesh::Create("Pilot jet", std::move(mesh));
}

Object& AddJet(Object& nozzle, const ShaderPtr& shader) {
    // One mesh and one material serve all jets; the material keeps the shader of the first call.
    static const MeshPtr jetMesh = MakeJet();
    static const MaterialPtr jetMaterial = Material::FromShader(shader);
    MeshRenderer& jet = AddMesh("BlueFire", &nozzle, jetMesh, jetMaterial);
    jet.NoShadows();
    jet.Owner().SetActive(false);
    return jet.Owner();
}

/// Without the shader the model keeps its own paint.
void Varnish(Object& model) {
    const MaterialPtr toy = Material::FromShader(std::string{Path} + "Toy");
    if (!toy) return;
    toy->smoothness = 0.65f;
    for (Renderer* part : model.AllInChildren<Renderer>()) part->SetMaterial(toy);
}

/// The model's lighter copies of the body, if it has them, stand in for the body while the pilot is small.
void UseFarModel(Object& copy, const Model& model, const std::string& name) {
    const FarModel::Lighter lighter = FarModel::CopiesIn(model);
    Object* body = copy.FindDeep(name + "_Body");
    auto* full = body ? body->Get<MeshRenderer>() : nullptr;
    if (lighter.front() && full) body->Add<FarModel>(*full, lighter);
    for (const std::string_view node : FarModel::NodeNames) {
        if (Object* unused = copy.FindDeep(node)) {
            unused->SetActive(false);
            unused->Destroy();
        }
    }
}

}  // namespace

AnimalPilot* AnimalPilot::Mount(Object& view, int seat, float hangarScale) {
    if (!IsSeat(seat)) return nullptr;
    const std::string name{Names[seat]};
    const ModelPtr model = Model::Load(std::string{Path} + name);
    const ShaderPtr jetShader = Shader::Load(std::string{Path} + "Jet");
    if (!model || !jetShader) return nullptr;

    Object& copy = model->Instantiate(&view);
    Object* propeller = copy.FindDeep(name + "_Prop");
    Object* nozzle = copy.FindDeep(name + "_FX");
    // So far nothing but the copy has been made, so destroying it leaves view as it was.
    if (!propeller || !nozzle) {
        copy.Destroy();
        return nullptr;
    }

    UseFarModel(copy, *model, name);
    // Comes before the outline and the jet are set up, since it repaints the renderers below the
    // copy and would replace their materials.
    Varnish(copy);
    if (Object* shell = copy.FindDeep(Contour::NodeName)) shell->Add<Contour>(shell->GetOrAdd<MeshRenderer>());
    // Turns the model's z upwards and its y forwards.
    const Quat stand = LookRotation(Axis::Up, Axis::Forward);
    copy.SetLocalRotation(stand);
    const float parentScale = view.Parent() ? std::max(std::abs(view.Parent()->WorldScale().x), 0.001f) : 1;
    // For a hangarScale of 1.5 under an unscaled parent this is 0.66 / (1.5 * 2.266), about 0.194;
    // enlarged by 1.5, the wings then span 0.66.
    view.SetLocalScale(HangarSpan / (hangarScale * ModelSpan * parentScale));

    BoxCollider& box = view.GetOrAdd<BoxCollider>();
    box.center = stand * BoxCentre;
    // Turning swaps height and depth, giving 1.86 by 1.66 by 1.93, and can make an extent
    // negative, which abs undoes.
    box.size = glm::abs(stand * BoxSize);
    if (auto* own = view.Get<Renderer>()) own->SetEnabled(false);
    return &view.Add<AnimalPilot>(*propeller, AddJet(*nozzle, jetShader));
}

void AnimalPilot::Drive(float power) {
    thrust = power;
    lastFrame = Clock::Frame();
}

void AnimalPilot::LateUpdate() {
    const bool driven = lastFrame == Clock::Frame();
    // Full speed takes 1/12 of a second to reach and 1/5 of a second to lose.
    speed = MoveTowards(speed, driven ? 1 : 0, (driven ? SpinUp : RunDown) * Clock::Delta());
    if (speed > 0) {
        const Quat turn = AngleAxis(RotorDegreesPerSecond * speed * Clock::Delta(), Axis::Forward);
        rotor->SetLocalRotation(glm::normalize(rotor->LocalRotation() * turn));
    }

    jet->SetActive(driven && thrust > 0.01f);
    if (!jet->ActiveSelf()) return;
    const double t = Clock::Now();
    // Stays between 0.856 and 1.144.
    const auto flicker = static_cast<float>(1 + 0.089 * std::sin(43 * t) + 0.055 * std::sin(69 * t));
    const float width = std::min(0.52f * thrust + 0.6f, 1.1f);
    jet->SetLocalScale({width, width, flicker * thrust});
}

void AnimalPilot::OnDisable() {
    speed = thrust = 0;
    // Matches no frame, so a pilot enabled again within the same frame does not count as driven.
    lastFrame = -1;
    if (jet) jet->SetActive(false);
}

}  // namespace ludo
