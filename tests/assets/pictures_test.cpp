/*
 * Loads pictures and checks their pixels against what the drawing code expects. One test holds a
 * table of names to their transparency and proportions; the others check where ink, a hub's colour
 * and the moon lie within particular pictures. They all go through `Load`, which throws when a
 * picture is absent, so a bad name fails its test with that name in the message.
 */
#include <gtest/gtest.h>

#include "engine/platform/resources.h"

namespace ludo {
namespace {

Bitmap Load(const std::string& name) {
    std::optional<Bitmap> picture = Resources::Picture(name);
    if (!picture) throw std::runtime_error(name + " does not load");
    return *std::move(picture);
}

TEST(Pictures, AllLoadInTheShapeThatTheCodeExpects) {
    enum class Ground { Opaque, Clear };
    struct Case {
        std::string prefix;
        std::vector<std::string> names;
        Ground ground;
        float aspect = 0;  ///< 0 where the code takes any.
    };
    const Case cases[] = {
        {"DuviduZazud/Riziviraz/", {"Arrival", "Hall", "Deck"}, Ground::Opaque},
        {"DuviduZazud/", {"Riziviraz/Pick", "lobby-board"}, Ground::Opaque, 1},
        {"DuviduZazud/", {"login-bg", "plane-yellow", "plane-blue", "plane-red", "plane-green"}, Ground::Opaque},
        {"DuviduZazud/Riziviraz/", {"Tools"}, Ground::Clear, 3},
        {"DuviduZazud/",
         {"brand/zh", "brand/en", "login-streak", "glass-button", "ui-glass-dark-key-full"},
         Ground::Clear},
        {"DuviduZazud/ui-glass-dark-",
         {"key-l", "key-m", "key-r", "short-l", "short-m", "short-r", "bar-l", "bar-m", "bar-r"},
         Ground::Clear},
        {"DuviduZazud/login-", {"hamster", "rabbit", "fox", "frog", "prop", "ring", "star", "spark"}, Ground::Clear, 1},
        {"DuviduZazud/skill-", {"防打回", "护航", "反打", "再跳", "借风", "追打", "免六", "稳进"}, Ground::Clear, 1},
        {"DuviduZazud/icon-", {"mic", "horn"}, Ground::Clear, 1},
        {"India/", {"Seat0", "Seat1", "Seat2", "Seat3"}, Ground::Clear, 1},
        {"India/", {"RoyalTerrace"}, Ground::Opaque},
        {"Cards/", {"back", "club-7", "diamond-9", "heart-10", "heart-k", "spade-5", "spade-a"}, Ground::Opaque},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.names) {
            SCOPED_TRACE(c.prefix + name);
            const Bitmap picture = Load(c.prefix + name);
            const auto [faintest, strongest] = std::ranges::minmax(picture.pixels, {}, &Color32::a);
            // One pixel below 255 is enough to make a picture clear, while an opaque one may have
            // none.
            EXPECT_EQ(faintest.a == 255, c.ground == Ground::Opaque);
            // Rules out a picture that is transparent or faint all over.
            EXPECT_GT(strongest.a, 128);
            if (c.aspect > 0) EXPECT_EQ(picture.width, picture.height * c.aspect);
        }
    }
}

TEST(Pictures, TrimAtlasFillsEachFrameAndNothingElse) {
    // From the top left, as the atlas is drawn.
    const Rect frames[] = {{2, 472, 65, 58},    {80, 472, 57, 64},   {153, 472, 64, 57}, {226, 472, 64, 57},
                           {654, 2, 184, 179},  {580, 2, 59, 57},    {480, 2, 88, 87},   {2, 383, 369, 75},
                           {390, 383, 248, 56}, {650, 383, 248, 56}, {2, 214, 145, 85},  {156, 214, 145, 85},
                           {2, 2, 458, 87},     {2, 98, 466, 107},   {2, 310, 157, 61},  {470, 310, 147, 61}};
    Bitmap atlas = Load("DuviduZazud/Riziviraz/Trim");
    // Bitmaps hold their bottom row first; once flipped, y counts down from the top as it does in
    // the frames.
    atlas.FlipRows();
    constexpr float Bleed = 2;
    std::map<const Rect*, float> inked;
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            if (atlas.At(x, y).a == 0) continue;
            // The search gives the address of the first frame that holds the pixel, bleed
            // included, or else the array's end. That end address is a key of its own and so
            // counts the strays.
            ++inked[std::ranges::find_if(frames, [&](const Rect& frame) {
                return Rect::FromCorners(frame.Min() - Bleed, frame.Max() + Bleed).Contains({x, y});
            })];
        }
    }
    // More than half of a frame's area must be inked: the first, 65 by 58, covers 3770 pixels and
    // needs over 1885.
    for (const Rect& frame : frames) EXPECT_GT(inked[&frame], frame.width * frame.height / 2) << &frame - frames;
    EXPECT_EQ(inked[std::end(frames)], 0);
}

TEST(Pictures, LoginPlanesHaveTheirGoldHubWhereThePropellerSpins) {
    for (const std::string animal : {"hamster", "rabbit", "fox", "frog"}) {
        const Color hub = Load("DuviduZazud/login-" + animal).Sample({0.22f, 0.29f});
        // Red over green over blue, with a margin at the last step, tells gold from white or grey.
        EXPECT_TRUE(hub.a > 0.99f && hub.r > hub.g && hub.g > hub.b + 0.15f) << animal;
    }
}

TEST(Pictures, ArrivalKeepsItsMoonInTheBandThatIsNotStretched) {
    const Bitmap sky = Load("DuviduZazud/Riziviraz/Arrival").Resized(200, 100);
    std::set<int> moonColumns;
    // Rows count from the bottom, so this searches the top 30 of 100.
    for (int y = 70; y < sky.height; ++y) {
        for (int x = 0; x < sky.width; ++x) {
            if (sky.Get(x, y).g > 0.85f) moonColumns.insert(x);
        }
    }
    ASSERT_GT(moonColumns.size(), 10u);
    // On 200 columns the band runs from 103 to 128. The set is sorted, so its ends are the
    // outermost bright columns, and a single bright pixel outside the band fails the test.
    EXPECT_GE(*moonColumns.begin(), 0.515 * sky.width);
    EXPECT_LT(*moonColumns.rbegin(), 0.645 * sky.width);
}

}  // namespace
}  // namespace ludo
