/*
 * Checks the account code at its edges: which fault of a login entry is named first, how the stage
 * and the identity chip are measured, when a portrait is re-encoded, and what a failed sign-in
 * leaves behind. Most tests call that code directly with plain values. The last one runs on the
 * engine fixture instead, builds a page and lets the fixture's robot read the screen.
 */
#include <gtest/gtest.h>

#include "account/account_requests.h"
#include "account/identity_chip.h"
#include "account/login/stage_layout.h"
#include "account/online_services.h"
#include "account/portrait_upload.h"
#include "account/unread_badges.h"
#include "engine/platform/image_codec.h"
#include "look/kit.h"
#include "support/engine_test.h"

namespace ludo {
namespace {

constexpr LudoSideFit FullHd{.canvasW = 1920, .canvasH = 1080};

// The rows pin the order of the checks: an entry with several faults gets the message of the
// first. "1380013800x" has eleven characters, so length alone does not pass a phone number. The
// five Chinese characters take 15 bytes in UTF-8, so the minimum of six must count characters.
// With the leading flag false, a one-character password is accepted.
TEST(LoginEntry, NamesItsFirstProblem) {
    const std::pair<LoginEntry, std::string_view> cases[]{
        {{false, "amy", "", "", ""}, "请填写账号和密码"},
        {{false, "amy", "", "1", ""}, ""},
        {{true, "", "", "", ""}, "请填写用户名"},
        {{true, "amy", "", "", ""}, "请填写手机号"},
        {{true, "amy", "1380013800", "", ""}, "手机号应为11位数字"},
        {{true, "amy", "1380013800x", "", ""}, "手机号应为11位数字"},
        {{true, "amy", "13800138000", "", ""}, "请填写密码"},
        {{true, "amy", "13800138000", "一二三四五", "一二三四五"}, "密码至少6位"},
        {{true, "amy", "13800138000", "secret", "secret "}, "两次密码不一致"},
        {{true, "amy", "13800138000", "secret", "secret"}, ""},
    };
    for (const auto& [entry, issue] : cases) EXPECT_EQ(EntryIssue(entry), issue);
}

TEST(StageLayout, SizesTheSheetByModeAndMakesRoomOnNarrowScreens) {
    const StageLayout login = StageLayout::For(FullHd, false, 2, 3);
    EXPECT_NEAR(login.sheet.size.x, 734.4, 0.1);
    EXPECT_NEAR(login.sheet.size.y, 804.6, 0.1);
    // The position is the sheet's centre, so adding half the width gives its right edge, 1843.2.
    EXPECT_NEAR(login.sheet.position.x + login.sheet.size.x / 2, 1920 - 76.8, 0.1);
    EXPECT_NEAR(login.formScale, 1.382, 0.001);
    EXPECT_NEAR(StageLayout::For(FullHd, true, 2, 3).formScale, 1.195, 0.001);

    const StageLayout narrow = StageLayout::For({.canvasW = 1200, .canvasH = 1080}, false, 2, 3);
    EXPECT_GT(narrow.planes[0].home.y, login.planes[0].home.y);
    EXPECT_EQ(narrow.planes[1].home.y, login.planes[1].home.y);
    EXPECT_TRUE(std::ranges::is_sorted(narrow.bandEdges));
}

TEST(IdentityLayout, GivesUpItsKeysWhenFolded) {
    EXPECT_NEAR(IdentityLayout::For(FullHd, true).width, 482.7, 0.1);
    EXPECT_NEAR(IdentityLayout::For(FullHd, false).width, 740, 0.1);
    EXPECT_NEAR(IdentityLayout::For(FullHd, false).pointsWidth, 205, 0.1);
}

TEST(PortraitUpload, SendsSmallPicturesAsTheyAreAndScalesTheRest) {
    std::string photo = EncodeJpeg(Bitmap{40, 20, {200, 30, 30, 255}});
    // Resizing pads the JPEG with zero bytes or cuts that padding off again, so one picture serves
    // for sizes not below its encoded length. A refusal becomes an empty part, which fails the
    // name check.
    const auto sent = [&](std::size_t size, const char* extension) {
        photo.resize(size);
        return PortraitUpload::Prepare(photo, extension).value_or(FilePart{});
    };
    const FilePart unchanged = sent(1'400'000, ".JPG");
    EXPECT_EQ(unchanged.fileName + " " + unchanged.contentType, "avatar.jpg image/jpeg");
    EXPECT_EQ(unchanged.bytes.size(), 1'400'000u);

    // One byte over 1,400,000 is enough for a re-encode, and so is the extension .tmp at 2000
    // bytes. The 40 by 20 source comes out as a 512 by 512 square.
    for (const FilePart& scaled : {sent(1'400'001, ".jpg"), sent(2000, ".tmp")}) {
        EXPECT_EQ(scaled.fileName + " " + scaled.contentType, "avatar.png image/png");
        EXPECT_EQ(DecodeImage(scaled.bytes).value().pixels.size(), 512u * 512);
    }
    EXPECT_FALSE(PortraitUpload::Prepare(std::string(31, 'x'), ".png"));
    EXPECT_FALSE(PortraitUpload::Prepare(std::string(100, 'x'), ".gif"));
}

TEST(PlayerAuthentication, AFailureIsOnlyAWarning) {
    struct Unreachable final : OnlineServices {
        bool Initialised() const override { return true; }
        void Initialise() override {}
        void SignInAnonymously() override { throw std::runtime_error("no network"); }
        std::string PlayerId() const override { return {}; }
    } unreachable;
    LogWatch log;
    PlayerAuthentication::SignInAtStartup(unreachable);
    EXPECT_EQ(PlayerAuthentication::SignedIn(), false);
    EXPECT_TRUE(log.Warned("Anonymous sign-in failed: no network"));

    LocalOnlineServices local;
    // The shared state must turn from false to true: an earlier failure may not block a later
    // sign-in.
    PlayerAuthentication::SignInAtStartup(local);
    EXPECT_EQ(PlayerAuthentication::SignedIn(), true);
}

using UnreadBadges = EngineTest;

TEST_F(UnreadBadges, SkipAKeyWhosePageIsClosing) {
    Canvas& page = Kit::Screen(nullptr, "页", 0);
    Button::On(Kit::Node(page, "我的"), {});
    PaintFeedbackBadges(1);
    ASSERT_TRUE(robot.Shows("1"));

    page.Owner().Destroy();
    // No frame runs between the destruction and this paint, so the badge code meets the page while
    // it is closing.
    PaintFeedbackBadges(2);
    robot.Frames();
    EXPECT_FALSE(robot.Shows("2"));
}

}  // namespace
}  // namespace ludo
