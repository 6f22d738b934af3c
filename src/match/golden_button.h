#pragma once

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "match/roll_button.h"

namespace ludo {

/// The roll button as a model: a domed cap in two rings, with a lamp inside and a glow in front.
class GoldenButton final : public RollButton::Form {
public:
    /// A ring lying in the xz plane, of `major` segments round its centre and `minor` round its tube.
    static MeshPtr ButtonRing(int major, int minor, float ringRadius, float tube);
    /// A half sphere of radius 1, standing on y = 0.
    static MeshPtr ButtonDome(int lon, int lat);

    /// Builds itself under `parent`, and gives that its collider.
    explicit GoldenButton(Object& parent);

    void Show(const RollButton::Mood& mood, const Camera& camera) override;

private:
    void Shine(const RollButton::Mood& mood);

    Ref<Object> root;
    Ref<Object> rollCap;
    Ref<Object> rollHalo;
    Ref<Light> rollLamp;
    MaterialPtr rollBody;
    MaterialPtr rollRing;
    MaterialPtr rollLed;
    MaterialPtr haloPaint;
};

}  // namespace ludo
