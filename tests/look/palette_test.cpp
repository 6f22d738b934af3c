#include "engine/platform/image_codec.h"
#include "look/login_marks.h"
#include "look/look_test.h"
#include "look/painting.h"
#include "look/pictures.h"
#include "look/riziviraz.h"
#include "look/skill_icon.h"

namespace ludo {
namespace {

using Palette = LookTest;

/// The names of the pieces of glass that are drawn.
std::vector<std::string> GlassPieces(const Image& key) {
    std::vector<std::string> names;
    for (const RawImage* piece : key.Owner().AllInChildren<RawImage>()) {
        // A piece may be present but switched off, so counting the children would not tell what is
        // drawn.
        if (piece->Enabled()) names.push_back(piece->Owner().Name());
    }
    return names;
}

TEST_F(Palette, GlassFollowsTheShapeOfItsKeyAndComesOffAgain) {
    using testing::ElementsAre;
    Image& key = Kit::Card(canvas, "键", Place::Centered(140, 100), LudoFinish::ClearGlass());
    // The key's own image turns fully transparent, since the glass is drawn by its children.
    EXPECT_EQ(key.GetColor().a, 0);
    EXPECT_THAT(GlassPieces(key), ElementsAre("玻璃整"));

    // At a height of 100 a width of 140 takes one whole piece, while 160 and 400 take two caps and
    // a middle from different sets.
    for (const auto& [width, set] : {std::pair{160.f, "short"}, {400.f, "bar"}}) {
        key.Area().SetWidth(width);
        EXPECT_THAT(GlassPieces(key), ElementsAre("玻璃左", "玻璃中", "玻璃右"));
        const RawImage& left = *key.Owner().Find("玻璃左")->Get<RawImage>();
        EXPECT_EQ(left.GetTexture(), LudoHomeArt::Named(fmt::format("ui-glass-dark-{}-l", set)));
        // A cap keeps the proportions of its picture at the key's height of 100, but takes at most
        // 42% of the width: 67.2 of 160, or 168 of 400.
        const float cap = std::min(100 * left.GetTexture()->Aspect(), 0.42f * width);
        EXPECT_NEAR(left.Area().Width(), cap, 0.01f);
        // The middle reaches 6 units under each cap, which hides the seams. With caps of 67.2 on a
        // width of 160 it is 160 - 2 * 61.2 = 37.6 wide.
        EXPECT_NEAR(key.Owner().Find("玻璃中")->Get<UiRect>()->Width(), width - 2 * (cap - 6), 0.01f);
    }

    // The glass goes and comes back within one frame. Removal that takes effect later must not
    // take the new pieces along, nor leave the old ones beside them.
    LudoFinish::Apply(key, LudoFinish::NightOff());
    LudoFinish::Apply(key, LudoFinish::ClearGlass());
    robot.Frames();
    EXPECT_EQ(GlassPieces(key).size(), 3u);

    LudoFinish::Apply(key, LudoFinish::NightOff());
    robot.Frames();
    EXPECT_THAT(key.Owner().Children(), testing::IsEmpty());
    EXPECT_EQ(key.GetColor(), Color::White);
}

TEST_F(Palette, GlassIsPaintedWithoutItsPictures) {
    const ResourceOverlay nothing{resources.Path(), ResourceOverlay::Mode::Instead};
    float top = 0;
    for (const SpritePtr& marker : {LudoFinish::AmberGlass(), LudoFinish::BlueGlass()}) {
        const Image& key = Kit::Plate(canvas, "键", Place::At(40, top += 120, 400, 100), marker);
        // Without pictures there are no pieces; the key shows a painted sprite of its own, with a
        // border that lets it stretch.
        EXPECT_THAT(GlassPieces(key), testing::IsEmpty());
        EXPECT_EQ(key.GetSprite()->border, Border::All(30));
    }
    const SpritePtr& backpack =
        Kit::Icon(canvas, "背包", Place::Centered(400, 400), LudoSkillIcon::Backpack()).GetSprite();
    EXPECT_EQ(backpack->texture->Pixels().At(80, 133).a, 0) << "the hole in the handle";
    EXPECT_EQ(backpack->texture->Pixels().At(80, 145).a, 255);
    Snapshot(robot, "palette-without-art");
}

TEST_F(Palette, APictureIsLookedForAgainInTheDataFolderButNeverOutsideIt) {
    const std::filesystem::path folder = UserProfile::DataFolder() / "Resources";
    const std::string png = EncodePng(Bitmap{2, 2});
    // Asked before the file exists, so the later success shows that a miss is not remembered.
    EXPECT_FALSE(LudoHomeArt::Named("loose"));

    WriteFile(folder / "DuviduZazud/loose.png", png);
    WriteFile(folder / "DuviduZazud/broken.png", "no picture");
    // A valid picture just above the picture folder. "../outside" would find it, so its refusal is
    // due to the path and not to a missing or broken file.
    WriteFile(folder / "outside.png", png);
    EXPECT_TRUE(LudoHomeArt::Named("loose"));
    EXPECT_FALSE(LudoHomeArt::Named("broken"));
    EXPECT_FALSE(LudoHomeArt::Named("../outside"));
}

TEST_F(Palette, PlatesKeepTheirCornersOnEveryScreen) {
    using namespace LudoFinish;
    std::vector<const Image*> plates;
    float x = 30;
    for (const SpritePtr& sprite :
         {Glass(), NightOff(), NightOn(), ReadyGreen(), SeatGlass(), Metal(), Sapphire(), Riziviraz::Panel(),
          Riziviraz::Strip(), Riziviraz::Capsule(), Shapes::Rounded(28)}) {
        // The exchange gives each plate the current x and moves on by 146, which leaves 10 units
        // between plates 136 wide.
        plates.push_back(&Kit::Plate(canvas, "板", Place::At(std::exchange(x, x + 146), 20, 136, 160), sprite));
    }
    for (int row = 0; const SpritePtr& glass : {ClearGlass(), AmberGlass(), BlueGlass()}) {
        const float top = 200 + 110 * row++;
        // The three widths at one height cover both narrow and long keys for each glass.
        for (const auto& [left, width] : {std::pair{30, 130}, {180, 240}, {440, 560}}) {
            Kit::Key(canvas, "玻璃", Place::At(left, top, width, 96), {.skin = glass}, {});
        }
    }
    Kit::Key(canvas, "进入大厅", Place::At(1040, 200, 560, 84), Kit::GoldKey(28), {});
    Kit::Key(canvas, "返回房间", Place::At(1040, 310, 560, 64), Kit::NavyKey(26), {});
    Kit::Field(canvas, "邮箱或账号", Place::At(1040, 420, 560, 64),
               {.skin = Skin::Rounded(42, Color::White.WithAlpha(0.08f)), .padding = 22});

    std::vector<SpritePtr> icons{LudoHomeArt::Coin(), LudoSkillIcon::Backpack(), Shapes::Disc(),
                                 Shapes::Ring(0.2f),  Shapes::SoftDisc(),        Shapes::LampCore()};
    for (int seat = 0; seat < 4; ++seat) icons.push_back(Gem(seat));
    // Wing is included as the last mark, as BackpackIcon is in the next loop. An entry added
    // behind either one is not drawn until the bound moves.
    for (int mark = 0; mark <= LoginMarks::Wing; ++mark) icons.push_back(LoginMarks::Get(LoginMarks::Mark(mark)));
    for (int id = 0; id <= Riziviraz::BackpackIcon; ++id) icons.push_back(Riziviraz::Icon(id));
    for (int i = 0; const SpritePtr& icon : icons) {
        EXPECT_TRUE(icon) << i;
        // Twelve icons fit in a row: number 12 starts the second one, at x 30 and y 674.
        Kit::Icon(canvas, "图标", Place::At(30 + i % 12 * 134, 540 + i / 12 * 134, 120, 120), icon);
        ++i;
    }

    for (const Vec2i& screen : {Vec2i{1920, 1080}, {2000, 900}, {1024, 768}}) {
        robot.Resize(screen.x, screen.y);
        for (const Image* plate : plates) {
            const SliceGrid grid = plate->Grid();
            // The first column and the first row of the grid are both as large as the border, so a
            // corner is neither stretched nor squeezed on any of the three screens.
            EXPECT_EQ(grid.positions[1] - grid.positions[0], Vec2{plate->GetSprite()->border.left});
        }
        Snapshot(robot, fmt::format("palette-{}", screen.x));
    }
}

}  // namespace
}  // namespace ludo
