#pragma once

#include <string>

#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "look/painting.h"

namespace ludo {

/// The models of an airdrop, and the paints that all drops share.
class StarDropArt {
public:
    StarDropArt();

    /// There is no stand-in for this art: without all of it nothing else here may be called.
    bool Complete() const;

    Object& AddShip(Object& parent);
    /// In the colour of the skill inside. It has a child "Lid".
    Object& AddChest(Object& parent, const std::string& skill);
    /// A line of light through `count` points.
    LineRenderer& Stroke(Object& parent, std::string name, int count, float width, Color tint) const;

private:
    Object& AddPainted(const Model& model, Object& parent, const std::string& skill);
    const MaterialPtr& Paint(const std::string& slot, const std::string& skill);

    ShaderPtr shader;
    MaterialPtr lightInk;
    ModelPtr shipAsset;
    ModelPtr boxAsset;
    PaintOnce<std::string, MaterialPtr> enamel;
};

}  // namespace ludo
