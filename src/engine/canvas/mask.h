#pragma once

#include "engine/canvas/widget.h"

namespace ludo {

/// Cuts all below its object, and the taps on it, to its rectangle.
class RectMask final : public Widget {};

/// Cuts all below its object to the shape of the object's Image, and the taps on it to the rectangle.
class ShapeMask final : public Widget {
public:
    enum class OwnImage { Hidden, Shown };

    explicit ShapeMask(OwnImage image = OwnImage::Hidden) : ownImage(image) {}

    bool ShowsImage() const { return ownImage == OwnImage::Shown; }

private:
    OwnImage ownImage;
};

}  // namespace ludo
