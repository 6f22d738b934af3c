#pragma once

#include <initializer_list>
#include <string_view>

namespace ludo {

class Face;
class FontCatalog;

/// An installed font family. A character that it lacks comes from another installed font, so any font shows any script.
/// Fonts live as long as the program: keep and compare plain pointers. Main thread only.
class Font {
public:
    /// The family that a font resource such as "Fonts/NotoSansThai-Regular" stands for; none when it is not installed.
    static const Font* Load(std::string_view resource);
    /// The first of these families that is installed, if any.
    static const Font* Installed(std::initializer_list<std::string_view> families);
    /// What a label without a font uses; none only where no font at all is installed.
    static const Font* Default();

    /// The face that draws `character`: this family's, else a fallback; none when no installed font has it.
    /// Where a family has no bold face, its regular one is thickened.
    Face* FaceFor(char32_t character, bool bold) const;
    Face& OwnFace(bool bold) const { return bold ? *boldFace : *regularFace; }

private:
    friend class FontCatalog;

    Font(Face& regular, Face& bold) : regularFace(&regular), boldFace(&bold) {}

    Face* regularFace;
    Face* boldFace;
};

}  // namespace ludo
