/*
 * Switches languages over small translation tables and checks what labels and the language picker
 * then show. A table is written first and takes effect at the next Choose, so each test calls
 * SetTable before the switch that needs it. The first tests read text, order and alignment
 * straight from labels and LudoLang; the picker tests open the list on the fixture's canvas and
 * work it with taps and drags. The chosen language and the stored setting are static state, which
 * is why the fixture begins by choosing the source language again.
 */
#include "engine/platform/desktop_bridge.h"
#include "engine/platform/settings.h"
#include "look/lang_pick.h"
#include "look/look_test.h"
#include "look/right_to_left.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

using Labels = LookTest;
using Picker = LookTest;

TEST_F(Labels, FollowTheLanguageAlsoWhileHidden) {
    SetTable("en", "房间\tRoom");
    SetTable("ar", "房间\tغرفة");
    // An empty table translates nothing, so the last switch has to fall back to the Chinese source
    // and not keep the English of the step before.
    SetTable("de", "");
    LudoText& shown = Kit::Text(canvas, "房间", Place::At(0, 0, 300, 60), {.size = 30, .align = Align::UpperLeft});
    LudoText& hidden = Kit::Text(canvas, "房间 12", Place::At(0, 60, 300, 60), {.size = 30, .shrinkTo = 15});
    const Label& plain = Kit::PlainText(canvas, "房间", Place::At(0, 120, 300, 60), {});
    hidden.SetVisible(false);
    // No shrinkTo was given, so the text is not fitted while it is in the source language. The
    // same label does fit itself once it shows a translation.
    EXPECT_FALSE(shown.Format().bestFit);

    LudoLang::Choose("ar");
    // These are the letters of غرفة in their joined forms and in reverse: the last letter comes
    // first, because the label draws from left to right. The alignment is mirrored with them, from
    // UpperLeft to UpperRight.
    EXPECT_EQ(shown.Text(), "\uFE94\uFED3\uFEAE\uFECF");
    EXPECT_EQ(shown.Alignment(), Align::UpperRight);

    LudoLang::Choose("en");
    EXPECT_EQ(shown.Text(), "Room");
    // The source text survives both switches. English is therefore looked up from the Chinese and
    // not from the Arabic shown in between.
    EXPECT_EQ(LudoLang::Raw(shown), "房间");
    EXPECT_EQ(shown.Alignment(), Align::UpperLeft);
    EXPECT_TRUE(shown.Format().bestFit);
    EXPECT_EQ(hidden.Text(), "Room 12");
    EXPECT_EQ(hidden.Format().minSize, 15);
    // A label made with PlainText is not tied to the language and keeps its text.
    EXPECT_EQ(plain.Text(), "房间");

    LudoLang::Choose("de");
    EXPECT_EQ(shown.Text(), "房间");
}

TEST_F(Labels, AreInDisplayOrderOnlyWhenTranslatedWholly) {
    SetTable("ar", "房间\tغرفة");
    LudoLang::Choose("ar");
    EXPECT_EQ(LudoLang::Translate("房间 12").order, TextOrder::DisplayRightToLeft);
    // One untranslated word is enough to keep the whole text in logical order. The known word is
    // still replaced and shaped, as the next check shows, but nothing is reversed.
    EXPECT_EQ(LudoLang::Translate("房间 未译").order, TextOrder::Logical);
    EXPECT_EQ(LudoLang::Show("房间 未译"), LudoLang::ShapeArabic("غرفة 未译"));
    // Arabic that comes in as source text, such as a player's name, has no entry in the table and
    // passes through unshaped and unreversed.
    EXPECT_EQ(LudoLang::Translate("علي").order, TextOrder::Logical);
    EXPECT_EQ(LudoLang::Show("علي"), "علي");
    EXPECT_EQ(LudoLang::Written("房间"), "غرفة") << "for another program to lay out";
    EXPECT_EQ(LudoLang::Written("未译"), "未译");
}

TEST_F(Labels, WrapRightToLeftParagraphs) {
    // The table holds a backslash and an n here, not a line break; reading the table turns the
    // pair into one.
    SetTable("ar",
             "规则\tأولا ارم النرد ثم حرك طائرة واحدة (من 4) حول اللوح حتى تصل كل الطائرات إلى البيت\\nثانيا اربح");
    SetTable("ur", "规则\tپہلے پانسہ پھینکیں پھر ایک جہاز (4 میں سے) کو آگے بڑھائیں اور کھیل جیتیں\\nدوسری باری");
    const LudoText& label =
        Kit::Text(canvas, "规则", Place::Centered(640, 700), {.size = 60, .align = Align::UpperLeft});
    // The same label serves both languages, so the second round also tests wrapping again after a
    // switch.
    for (const char* code : {"ar", "ur"}) {
        LudoLang::Choose(code);
        EXPECT_GE(label.LineCount(), 4);
        EXPECT_FALSE(label.HasMissingGlyph());
        Snapshot(robot, std::string{"paragraph-"} + code);
    }
}

TEST_F(Labels, StartInTheStoredLanguageElseInTheDevices) {
    struct BrazilianPhone : DesktopBridge {
        std::string LocaleTag() override { return "pt-BR"; }
    } phone;
    // Declared after the phone, so it is destroyed before the object it refers to.
    const BridgeOverride onPhone{phone};
    Settings::Delete(LudoLang::Pref);
    // Choosing the language already in use must not store it. If it did, the next check would find
    // the source language and not the phone's "pt".
    LudoLang::Choose(LudoLang::Code());
    EXPECT_EQ(LudoLang::StartingCode(), "pt");

    LudoLang::Choose("th");
    // Loading the settings again shows that the choice was stored and not just held in memory.
    Settings::Load();
    EXPECT_EQ(LudoLang::StartingCode(), "th");

    // An unknown stored code leads to English, not to the phone's Portuguese: the device is asked
    // only when nothing is stored.
    Settings::SetString(LudoLang::Pref, "klingon");
    EXPECT_EQ(LudoLang::StartingCode(), "en");
}

TEST_F(Picker, ScrollsThroughEveryLanguageAndSwitches) {
    SetTable("ru", "语言\tЯзык");
    LudoLangPick::Pin(canvas, Place::Pin(Anchor::TopRight, {-28, -28}, {200, 56}));
    robot.Tap("语言");

    ScrollView& list = *canvas.Owner().GetInChildren<ScrollView>();
    const std::vector<Label*> names = list.Owner().AllInChildren<Label>();
    EXPECT_EQ(names.size(), 23u);
    for (const Label* name : names) EXPECT_FALSE(name->HasMissingGlyph()) << name->Text();

    const Vec2 middle = list.Area().ScreenRect().Center();
    for (int page = 0; page < 4; ++page) {
        Snapshot(robot, fmt::format("picker-{}", page));
        // Each drag begins and ends around the middle of the list, on top of its rows. The check
        // after the loop makes sure that none of them counted as a tap on a language.
        robot.Drag(middle - Vec2{0, 140}, middle + Vec2{0, 140}, 2);
        robot.Wait(1);
    }
    EXPECT_EQ(LudoLang::Code(), LudoLang::SourceCode);

    robot.Tap("Русский");
    // Exactly one text is left on the screen: the list has closed and the key shows its own
    // translation.
    EXPECT_THAT(Robot::Texts(), testing::ElementsAre("Язык"));
}

TEST_F(Picker, OpensOnTheLanguageInUse) {
    for (const std::string_view code : {"ru", "zh-Hans"}) {
        SetTable(std::string{code}, "");
        LudoLang::Choose(code);
        LudoLangPick::Open(canvas);
        robot.Frames();
        const Rect list = *Ui::VisibleRect(*canvas.Owner().FindDeep("名单"));
        const std::optional<Rect> row = Ui::VisibleRect(*canvas.Owner().FindDeep(code));
        // The optional is empty when nothing of the row can be seen, so this has to stop the test
        // before the row is read.
        ASSERT_TRUE(row) << code;
        // The part of the row inside the list equals the row itself, so it is not cut off at
        // either edge.
        EXPECT_EQ(row->Intersection(list), *row) << code;
        LudoLangPick::Close();
    }
}

TEST_F(Picker, ClosesOnATapBesideItAndOnASecondOpening) {
    LudoLangPick::Open(canvas);
    robot.TapAt({20, 20});
    EXPECT_FALSE(canvas.Owner().Find("语言单"));

    // Open works as a switch: called while the list is there, it closes it.
    LudoLangPick::Open(canvas);
    LudoLangPick::Open(canvas);
    EXPECT_FALSE(canvas.Owner().Find("语言单"));
}

TEST_F(Picker, StaysReadableWithoutArt) {
    // The folder is empty and replaces the normal resources, so no picture can be found.
    const ResourceOverlay nothing{resources.Path(), ResourceOverlay::Mode::Instead};
    if (Riziviraz::Key()) GTEST_SKIP() << "An earlier test of this process has loaded the atlas.";

    LudoLangPick::Open(canvas);
    robot.Frames();
    // The row of the language in use is told apart by its plate, even when the plates are painted
    // and not loaded.
    EXPECT_EQ(canvas.Owner().FindDeep("zh-Hans")->Get<Image>()->GetSprite(), LudoFinish::NightOn());
    EXPECT_EQ(canvas.Owner().FindDeep("en")->Get<Image>()->GetSprite(), LudoFinish::NightOff());
    Snapshot(robot, "picker-without-art");
}

}  // namespace
}  // namespace ludo
