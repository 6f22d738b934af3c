#include "engine/platform/image_codec.h"
#include "engine/render/texture.h"
#include "fuzz/targets.h"

namespace ludo {
namespace {

using namespace std::string_literals;

/// A photo as a phone takes it, which lies on its side until its Exif segment turns it.
std::string TurnedPhoto(const Bitmap& stored) {
    const std::string exif =
        "\xFF\xE1\0\x22"
        "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06"s +
        std::string(7, '\0');
    return EncodeJpeg(stored).insert(2, exif);
}

}  // namespace

void FuzzPicture(FuzzedDataProvider& input) {
    // The input overwrites part of a real picture, so that most of it gets past the header.
    static const Bitmap painted =
        Bitmap::Paint(24, 10, [](int x, int y) { return Color{x / 23.f, y / 9.f, 0.5f, 1 - x / 46.f}; });
    static const std::string pictures[] = {EncodePng(painted), EncodeJpeg(painted), TurnedPhoto(painted)};
    std::string file = input.PickValueInArray(pictures);
    const std::size_t start = input.ConsumeIntegralInRange<std::size_t>(0, file.size());
    const bool endsThere = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    file.replace(start, endsThere ? std::string::npos : bytes.size(), bytes);

    if (const TexturePtr texture = Texture::Decode(file)) texture->Pixels();
}

}  // namespace ludo
