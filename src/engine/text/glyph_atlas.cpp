/*
 * Caches drawn glyphs as rectangles in coverage textures. `Find` returns a known glyph at once; a
 * new one is rasterised by its face, given a place on the newest page and copied there. Trimming
 * drops entries and pages together and raises the generation, after which entries and page numbers
 * obtained earlier must be looked up again.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/text/face.h"

namespace ludo {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t MostPages = 8;
/// Clear texels round each glyph, so that filtering fades its edge instead of reading a neighbour.
constexpr int Margin = 1;
constexpr int ShelfStep = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static auto& atlas = *new GlyphAtlas;  // Outlives every label.
    return atlas;
}

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    const std::size_t size = std::bit_cast<std::uint32_t>(key.pixelSize);
    return std::hash<Face*>{}(key.face) ^ ((size << 20) + std::size_t{key.glyph} * Phases + key.phase);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Face& face, std::uint32_t glyph, float pixelSize, int phase) {
    // Map elements keep their address when the table grows, so the returned reference holds until
    // `Trim` clears the map.
    const auto [found, isNew] = entries.try_emplace({&face, glyph, pixelSize, phase});
    if (isNew) found->second = Add(found->first);
    return found->second;
}

void GlyphAtlas::Trim() {
    if (pages.size() <= MostPages) return;
    entries.clear();
    pages.clear();
    shelves.clear();
    ++generation;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
    const GlyphPicture picture = key.face->Rasterize(key.glyph, key.pixelSize, static_cast<float>(key.phase) / Phases);
    const Vec2i size = picture.size + 2 * Margin;
    // A glyph without ink or too big for a page is stored as an empty entry, so it is not
    // rasterised again at each lookup.
    if (picture.coverage.empty() || std::max(size.x, size.y) > PageSize) return {};

    const Vec2i at = Reserve(size);
    // `Reserve` must run first, as it may add the page that `back` then refers to.
    pages.back()->WriteCoverage(at.x + Margin, at.y + Margin, picture.size.x, picture.size.y, picture.coverage);
    const Vec2i corner = picture.corner - Margin;
    return {static_cast<int>(pages.size()) - 1,
            Rect::FromCorners(Vec2{at} / float{PageSize}, Vec2{at + size} / float{PageSize}),
            Rect::FromCorners(corner, corner + size)};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    // Rounding up to a multiple of 4 lets glyphs of similar height share a shelf: 17 becomes 20,
    // and so does 19.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= PageSize) {
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
        }
    }
    int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (pages.empty() || y + height > PageSize) {
        pages.push_back(Texture::Coverage(PageSize, PageSize));
        // Shelves describe the newest page only, so room left on older pages is not filled any
        // more.
        shelves.clear();
        y = 0;
    }
    shelves.push_back({y, height, size.x});
    return {0, y};
}

}  // namespace ludo
