#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/canvas/image.h"

namespace ludo {

/// Draws its rectangle as a glass key, behind the object's other children: one picture for a squarish key, else two
/// caps that keep their proportions and a middle that stretches. LudoFinish::Apply puts it on.
class GlassCaps final : public Widget {
public:
    /// The pictures of the glass `color` ("dark", "gold" or "blue") are there.
    static bool Available(std::string_view color);
    /// Removes the caps of `object`, if it has any.
    static void TakeOff(Object& object);

    void Show(std::string_view glassColor);
    /// Darkens the glass.
    void SetPressed(bool down);

private:
    enum Piece { Left, Middle, Right, Whole, PieceCount };

    void Wake() override;
    void OnDestroy() override;
    void OnResized() override { Fit(); }

    /// Where a picture is missing, things stay as they are.
    void Fit();
    void FitWhole();
    void FitSlices(std::string_view set);
    void EnablePieces(bool sliced);

    std::string color;
    std::array<Ref<RawImage>, PieceCount> pieces;
};

}  // namespace ludo
