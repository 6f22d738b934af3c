/*
 * Cuts sprites out of two atlas textures and paints three plates and a shadow from distance
 * functions. The named getters for cut sprites all go through Icon, which picks the atlas by id
 * and keeps its results in one static store. The painted sprites sit in function-local statics,
 * made on first use and shared from then on.
 */
#include "look/riziviraz.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "look/painting.h"

namespace ludo::Riziviraz {
namespace {

/// A part of the trim atlas, in pixels from its top left corner.
struct Frame {
    float x, y, width, height;
    float border = 0;
};

// An icon's id is its index here, so rows must keep their places: 0..7 match the ids in the
// header, 8..15 those of PlateId.
constexpr Frame Frames[] = {
    {2, 472, 65, 58},         // 0..3: the seats
    {80, 472, 57, 64},        //
    {153, 472, 64, 57},       //
    {226, 472, 64, 57},       //
    {654, 2, 184, 179},       // die
    {580, 2, 59, 57},         // gear
    {480, 2, 88, 87},         // yellow pilot
    {2, 383, 369, 75},        // top bar
    {390, 383, 248, 56},      // score
    {650, 383, 248, 56},      // focus
    {2, 214, 145, 85, 23},    // key
    {156, 214, 145, 85, 23},  // gold
    {2, 2, 458, 87},          // title
    {2, 98, 466, 107},        // confirm
    {2, 310, 157, 61},        // book
    {470, 310, 147, 61},      // play
};

// Counts on from 8 in the order of the rows in Frames; BookId, for instance, comes to 14.
enum PlateId { ScoreId = 8, FocusId, KeyId, GoldId, TitleId, ConfirmId, BookId, PlayId };

constexpr int ToolCount = 3;

SpritePtr CutTrim(const Frame& frame) {
    const TexturePtr atlas = Texture::Load("DuviduZazud/Riziviraz/Trim");
    if (!atlas) return nullptr;
    // Frames count down from the top but the sprite's rectangle counts up from the bottom. In an
    // atlas 600 high, the title at y 2 with height 87 would start at 511.
    const Rect rect{frame.x, atlas->Size().y - frame.y - frame.height, frame.width, frame.height};
    return Sprite::Create(atlas, rect, Border::All(frame.border));
}

SpritePtr CutTool(int index) {
    const TexturePtr atlas = Texture::Load("DuviduZazud/Riziviraz/Tools");
    if (!atlas) return nullptr;
    const float width = atlas->Size().x / ToolCount;
    return Sprite::Create(atlas, Rect{width * index, 0, width, atlas->Size().y});
}

constexpr Color Hex(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f};
}

struct PlateLook {
    float radius;
    Color top, low, rim;
    float stroke;
    float alpha;
};

SpritePtr Plate(const PlateLook& look) {
    const auto pixel = [&](Vec2 p) {
        const float height = (p.y - 0.5f) / 127;
        // Positive inside the plate, in pixels from its edge; the box stops one pixel short of the
        // sprite's border.
        const float depth = -BoxDistance(p, Vec2{64}, Vec2{63}, look.radius);
        // A glow that peaks two pixels inside the rim, at depth 4 for a stroke of 2, and grows
        // towards the top.
        const float innerLight = 0.21f * height * std::exp(-0.36f * std::abs(depth - look.stroke - 2));
        const float edgeShade = 0.32f * (1 - height) * Clamp01(6 - depth);

        const Color body = Lerp(Lerp(look.low, look.top, height), Color::White, innerLight).Shaded(1 - edgeShade);
        // The rim gives way to the body within one pixel, from depth 1.5 to 2.5 for a stroke of 2.
        // The outer edge fades likewise, from depth -0.5 to 0.5.
        return Lerp(body, look.rim, look.stroke + 0.5f - depth).WithAlpha(Clamp01(depth + 0.5f) * look.alpha);
    };
    // The slice border must hold the whole rounded corner, which ends at radius + 1, or stretching
    // would distort it. The panel's is 49 of 128 pixels.
    return PaintSprite(128, pixel, look.radius + 3);
}

/// One world unit wide.
SpritePtr PaintShadow() {
    constexpr int Size = 256;
    const SpritePtr sprite = PaintSprite(Size, [](Vec2 p) {
        // The fade ends 21 pixels outside a box that lies 25 from the sprite's edge, so the shadow
        // is not cut off.
        const float outside = BoxDistance(p, Vec2{Size / 2}, Vec2{103}, 9);
        return Color{0.012f, 0.009f, 0.04f, 0.84f * (1 - SmoothStep(outside / 21))};
    });
    sprite->pixelsPerUnit = Size;
    return sprite;
}

}  // namespace

SpritePtr Icon(int id) {
    static PaintOnce<int> icons;
    if (id < 0 || id > BackpackIcon) return nullptr;
    // Ids from 16 up count along the tools atlas, so the backpack, 18, is its tool 2.
    return icons.Get(id, [&] { return id < HornIcon ? CutTrim(Frames[id]) : CutTool(id - HornIcon); });
}

SpritePtr Score() {
    return Icon(ScoreId);
}

SpritePtr Focus() {
    return Icon(FocusId);
}

SpritePtr Key() {
    return Icon(KeyId);
}

SpritePtr Gold() {
    return Icon(GoldId);
}

SpritePtr Title() {
    return Icon(TitleId);
}

SpritePtr Confirm() {
    return Icon(ConfirmId);
}

SpritePtr Book() {
    return Icon(BookId);
}

SpritePtr Play() {
    return Icon(PlayId);
}

const SpritePtr& Panel() {
    static const SpritePtr sprite = Plate({46, Hex(0x222F58), Hex(0x141A35), Hex(0xDCB675), 2, 0.985f});
    return sprite;
}

// The darker colour is at the top here, the reverse of the other two plates.
const SpritePtr& Strip() {
    static const SpritePtr sprite = Plate({36, Hex(0x101A35), Hex(0x19223F), Hex(0x665238), 1, 1});
    return sprite;
}

const SpritePtr& Capsule() {
    static const SpritePtr sprite = Plate({45, Hex(0x293F67), Hex(0x0D1E39), Hex(0xE6C081), 2, 1});
    return sprite;
}

void Art(Image& image, const SpritePtr& sprite) {
    if (sprite) image.SetSprite(sprite).SetSliced(false).SetColor(Color::White);
}

// Each call adds another child to the board, so call it once per board; the sprite itself is
// shared.
void Shadow(Object& board) {
    constexpr float Span = 8.76f;
    constexpr float Drop = 0.17f;
    static const SpritePtr sprite = PaintShadow();

    Object& shadow = board.AddChild("甲板接触阴影");
    shadow.Add<SpriteRenderer>(sprite);
    shadow.SetPosition(board.Position() + Axis::Down * Drop).SetRotation(Euler(90, 0, 0));
    // The sprite is one unit wide, so Span is the shadow's width in the world. Dividing cancels
    // the scale inherited from the board: at a board scale of 2 the local scale is 4.38.
    shadow.SetLocalScale(Span / board.WorldScale().x);
}

}  // namespace ludo::Riziviraz
