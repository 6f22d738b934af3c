/*
 * Runs settings, the device identifier, sealed secrets and resource lookup against real files in a
 * temporary folder. The fixture opens one profile there before a test starts, and tests call
 * UserProfile::Open to switch to another or to reload the same one. The static calls on Settings,
 * Device and KeyStore then work on whichever profile is open, so the order of opening, writing and
 * flushing decides what a check sees.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/key_store.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_profile.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    // The open profile is state of the whole process. TearDown runs before the members are
    // destroyed, so the profile has left this folder by the time TemporaryFolder goes.
    void SetUp() override { UserProfile::Open(first); }
    void TearDown() override { UserProfile::OpenTemporary(); }

    // Members are initialised in the order of declaration, so this one has to stand before the two
    // paths built from it.
    TemporaryFolder folder;
    fs::path first = folder.Path() / "first";
    fs::path second = folder.Path() / "second";
};

TEST_F(StorageTest, SettingsAndTheIdentifierBelongToTheProfile) {
    Settings::SetInt("count", -7);
    Settings::SetString("name", "红\n\"");
    Settings::SetString("gone", "x");
    Settings::Delete("gone");
    const std::string identifier = Device::Identifier();

    UserProfile::Open(second);
    EXPECT_FALSE(Settings::Has("count"));
    EXPECT_NE(Device::Identifier(), identifier);

    UserProfile::Open(first);
    EXPECT_EQ(Settings::GetInt("count"), -7);
    EXPECT_EQ(Settings::GetString("name"), "红\n\"");
    // The stored value is text, so asking for a number yields the fallback.
    EXPECT_EQ(Settings::GetInt("name", 1), 1);
    EXPECT_FALSE(Settings::Has("gone"));
    EXPECT_EQ(Device::Identifier(), identifier);
}

TEST_F(StorageTest, ChangesMadeTogetherReachTheDiskInOneWrite) {
    Settings::SetString("user", "guest");
    Settings::SetString("pass", "old");
    const auto stored = [&] {
        Settings::Flush();
        return ReadFile(first / "settings.json").value_or("");
    };
    Settings::Together([&] {
        Settings::SetString("user", "amy@example.org");
        Settings::Delete("pass");
        // A crash here must find the old name with its own password.
        EXPECT_THAT(stored(), testing::AllOf(testing::HasSubstr("guest"), testing::HasSubstr("old")));
        Settings::SetString("pass", "new");
    });

    UserProfile::Open(first);
    EXPECT_EQ(Settings::GetString("user"), "amy@example.org");
    EXPECT_EQ(Settings::GetString("pass"), "new");
}

TEST_F(StorageTest, ABurstOfChangesEndsOnTheDiskAsTheLastOne) {
    for (int i = 0; i < 500; ++i) Settings::SetInt("count", i);
    Settings::Flush();
    EXPECT_THAT(ReadFile(first / "settings.json").value_or(""), testing::HasSubstr(R"("count": 499)"));
}

TEST_F(StorageTest, ABrokenSettingsFileIsSetAsideAndNotOverwritten) {
    // The brackets balance, but they nest 200,000 deep. A parser that recursed without a limit
    // would run out of stack here instead of reporting an error.
    const std::string nested = R"({"count":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& broken : {std::string(R"({"count": 3, "na)"), std::string("[]"), nested}) {
        // The previous round left a change to "other" that may still be waiting. Flushing it now
        // keeps it from landing on top of the broken text written next.
        Settings::Flush();
        WriteFile(first / "settings.json", broken);
        UserProfile::Open(first);
        EXPECT_EQ(Settings::GetInt("count", 1), 1);
        Settings::SetInt("other", 2);
        EXPECT_TRUE(ReadFile(first / "settings.json.broken") == broken);
    }
}

TEST_F(StorageTest, AProfileThatCannotBeMadeIsRefusedAndTheOpenOneKept) {
    WriteFile(second, "a file");
    EXPECT_THROW(UserProfile::Open(second), std::runtime_error);
    EXPECT_EQ(UserProfile::ConfigFolder(), first);
}

TEST_F(StorageTest, OnlyTheProfilesPrivateKeyUnsealsASecret) {
    const std::string sealed = KeyStore::Seal("密码 123456").value();
    EXPECT_NE(KeyStore::Seal("密码 123456"), sealed);
    EXPECT_TRUE(KeyStore::IsSealed(sealed));
    EXPECT_FALSE(KeyStore::IsSealed("123456"));
    EXPECT_EQ(fs::status(first / "data/secret.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    UserProfile::Open(second);
    EXPECT_FALSE(KeyStore::Unseal(sealed));
    EXPECT_EQ(KeyStore::Unseal(KeyStore::Seal("").value()), "");
    EXPECT_FALSE(KeyStore::Unseal(sealed));

    UserProfile::Open(first);
    EXPECT_EQ(KeyStore::Unseal(sealed), "密码 123456");
    std::string altered = sealed;
    // Whatever character stands at this place, the choice between A and B is sure to change it.
    altered[20] = altered[20] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(KeyStore::Unseal(altered));
    EXPECT_FALSE(KeyStore::Unseal(sealed.substr(0, 17)));
}

TEST_F(StorageTest, AnUnusableKeyIsKeptAsideWhenANewOneIsMade) {
    UserProfile::Open(first);
    WriteFile(first / "data/secret.key", "damaged");
    // The round trip also shows that both calls use the same replacement key.
    EXPECT_EQ(KeyStore::Unseal(KeyStore::Seal("new").value()), "new");
    EXPECT_EQ(ReadFile(first / "data/secret.key.broken"), "damaged");
}

TEST_F(StorageTest, AResourceNameCannotLeaveItsFolder) {
    // The three leading bytes are a UTF-8 byte order mark, which the text handed back no longer
    // has.
    WriteFile(first / "A/B.txt", "\xEF\xBB\xBFinside");
    WriteFile(folder.Path() / "outside.txt", "outside");
    const ResourceOverlay overlay(first);

    EXPECT_EQ(Resources::Text("A/B"), "inside");
    // The last name carries a zero byte as its eighth character. With the extension appended
    // behind it, a C file call would stop at the zero and find A/B.txt, which does exist.
    for (const std::string& name : {std::string("../outside"), std::string("A/../../outside"),
                                    (folder.Path() / "outside").string(), std::string("A/B.txt\0", 8)}) {
        EXPECT_FALSE(Resources::Text(name)) << name;
    }
    const ResourceOverlay nothing(second, ResourceOverlay::Mode::Instead);
    EXPECT_FALSE(Resources::Text("A/B"));
}

// Variables are set from the weakest to the strongest without clearing the earlier ones, so each
// new one has to win: LANG, LC_MESSAGES, then LANGUAGE, whose first entry counts.
TEST(Device, TheLocaleComesFromTheEnvironment) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(Device::Locale(), "");
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Device::Locale(), "zh-TW");
    setenv("LANGUAGE", "ur:en", 1);
    EXPECT_EQ(Device::Locale(), "ur");
}

}  // namespace
}  // namespace ludo
