/*
 * Scales a picture into a new target, then blurs it by passing it between two targets of equal
 * size.
 */
#include "engine/render/capture.h"

#include "engine/render/graphics.h"

namespace ludo {

TexturePtr Blurred(const TexturePtr& source, int width, int height, int rounds) {
    if (!source || !Graphics::Current()) return nullptr;
    TexturePtr result = Texture::Target(width, height);
    DrawInto(*result, source);

    const MaterialPtr blur = Material::FromShader("Hidden/FrostBlur");
    if (!blur) return result;
    const TexturePtr halfway = Texture::Target(width, height);
    for (int round = 0; round < rounds; ++round) {
        blur->values.Set("_Dir", Vec4{1, 0, 0, 0});
        // The sideways pass fills `halfway` and the upright pass comes back, so `result` is
        // complete after each round and no pass reads the target it draws on.
        DrawInto(*halfway, result, blur.get());
        blur->values.Set("_Dir", Vec4{0, 1, 0, 0});
        DrawInto(*result, halfway, blur.get());
    }
    return result;
}

}  // namespace ludo
