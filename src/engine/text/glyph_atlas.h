#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace ludo {

class Face;

/// The glyphs that have been drawn, at their pixel sizes, packed into a few textures.
class GlyphAtlas {
public:
    /// A glyph is kept in this many positions within a pixel, which keeps the spacing of small text even.
    static constexpr int Phases = 3;
    static constexpr float LargestSize = 256;

    struct Entry {
        int page = 0;
        Rect uv;
        Rect box;  ///< In pixels from the pen; empty when the glyph has no ink.
    };

    static GlyphAtlas& Shared();

    /// Rasterises the glyph when it is new.
    const Entry& Find(Face& face, std::uint32_t glyph, float pixelSize, int phase);
    const TexturePtr& Page(int page) const { return pages[page]; }

    /// Between frames: starts afresh when it has grown too large.
    void Trim();
    /// Entries are good until this changes.
    int Generation() const { return generation; }

private:
    struct Key {
        Face* face;
        std::uint32_t glyph;
        float pixelSize;
        int phase;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of the newest page, filled from the left.
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    Entry Add(const Key& key);
    Vec2i Reserve(Vec2i size);

    std::unordered_map<Key, Entry, Hash> entries;
    std::vector<TexturePtr> pages;
    std::vector<Shelf> shelves;
    int generation = 0;
};

}  // namespace ludo
