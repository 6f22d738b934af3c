/*
 * Tests accounts, names, feedback and the catalogs of sounds and pictures, mostly by sending
 * requests to a running server through ScriptedPlayer and comparing the reply or its refusal.
 * State builds up within a test: names registered early decide which later ones are refused, so
 * the order of rows and statements matters. Tests that look into the store itself stop the server
 * first and, where they go on, restart it on the same folder. The Catalogs tests need no server
 * and work on a temporary folder directly.
 */
#include "engine/core/utf.h"
#include "look/languages.h"
#include "server/api/catalogs.h"
#include "server/fixture.h"
#include "server/names.h"
#include "server/store/accounts.h"
#include "server/store/database.h"
#include "support/log_watch.h"

namespace ludo::server {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The first bytes of a file of each kind, then `rest`.
std::string Wav(std::string_view rest = "") {
    // The `s` suffix keeps the NUL bytes, at the first of which a plain C string would end. The
    // "fmt " chunk announces 0x10 = 16 bytes, and 16 follow.
    return "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0"s + std::string(16, '\1') + std::string(rest);
}
std::string Mp3(std::string_view rest = "") {
    return "\xff\xfb\x90\x44"s + std::string(rest);
}
std::string Png(std::string_view rest = "") {
    return "\x89PNG\r\n\x1a\n"s + std::string(rest);
}

class AccountTest : public ServerTest {
protected:
    // The defaults make a valid registration, so a test names just what it checks. A test of
    // another password has to pass it twice, or the two would differ.
    ServerReply Register(std::string_view name, std::string_view phone = "13800138000",
                         std::string_view password = "secret-word", std::string_view again = "secret-word") {
        return Guest().Post("/api/register",
                            {{"username", name}, {"phone", phone}, {"password", password}, {"password2", again}});
    }

    ServerReply Login(std::string_view name, std::string_view password) {
        return Guest().Post("/api/login", {{"username", name}, {"password", password}});
    }

    /// Makes accounts of these names, with the password "secret-word", as a build of that version of the database
    /// stored them, and starts the server on that database. The first version kept no keys, the second no skeletons,
    /// and its keys told runs of spaces apart.
    void StoreAsOlderBuild(int version, const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) Register(fmt::format("old{}", i)).Json();
        // The server has to let go of the database before its tables are changed underneath it.
        server.reset();
        {
            // The block closes this handle before Restart opens the same database.
            Database database(folder.Path());
            // SQLite refuses to drop a column that an index still uses, so the index goes first.
            database.Run("DROP INDEX accounts_by_name_skeleton");
            database.Run("ALTER TABLE accounts DROP COLUMN name_skeleton");
            if (version == 1) {
                database.Run("DROP INDEX accounts_by_name_key");
                database.Run("ALTER TABLE accounts DROP COLUMN name_key");
            }
            for (std::size_t i = 0; i < names.size(); ++i) {
                database.Run("UPDATE accounts SET name = ? WHERE name = ?", names[i], fmt::format("old{}", i));
                if (version == 2)
                    database.Run("UPDATE accounts SET name_key = ? WHERE name = ?", SecondKey(names[i]), names[i]);
            }
            database.Run(fmt::format("PRAGMA user_version = {}", version).c_str());
        }
        Restart();
    }

    /// The key as the second version made it: each run of spaces as it was.
    static std::string SecondKey(std::string_view name) {
        std::string key;
        // "bob  smith" is cut into "bob", an empty piece and "smith", each keyed alone and joined
        // again by both spaces. For the last piece the count runs past the end, and substr clamps
        // it.
        for (std::size_t start = 0;;) {
            const std::size_t space = name.find(' ', start);
            key += NameKey(name.substr(start, space - start));
            if (space == std::string_view::npos) return key;
            key += ' ';
            start = space + 1;
        }
    }
};

TEST_F(AccountTest, AnAccountOutlivesTheServerButNoSecretIsStored) {
    // The quote and the dashes would end the string and comment out the rest in an SQL statement
    // pasted together from text.
    Register("小明'); --").Json();
    ScriptedPlayer player(server->Port(), "小明'); --", "secret-word");
    // About 1.5 MB with NUL bytes and, near the end, a line break and two dashes, the way a
    // multipart boundary starts: an upload that is cut at either would come back shorter.
    const std::string picture = std::string("\x89PNG\r\n\x1a\n") + std::string(1'499'000, '\0') + "\r\n--end";
    EXPECT_THAT(player.Get("/api/me/avatar"), IsRefused(Refusals::NotFound));
    player.Upload("/api/me/avatar", picture).Json();

    Restart();
    Connection connection(server->Port());
    // Sends the token from before the restart, so the session has to outlive the server as well.
    // Comparing inside EXPECT_TRUE keeps a failure from printing both pictures.
    EXPECT_TRUE(connection.Send("GET", "/api/me/avatar", "X-Player-Token: " + player.token + "\r\n").body == picture);
    EXPECT_EQ(Login(player.name, "secret-word").Json()["balance"].Int(), 1000);
    EXPECT_THAT(Login(player.name, "secret-ward"), IsRefused(Refusals::WrongLogin));

    // Stopped so that the file is read while no server is writing to it.
    server.reset();
    const std::string stored = ReadFile(folder.Path() / "ludo.db").value();
    // Finding the Argon2id hash shows that the accounts are in this file, without which the
    // absence of the secrets below would prove nothing.
    EXPECT_TRUE(Contains(stored, "$argon2id$"));
    EXPECT_FALSE(Contains(stored, "secret-word") || Contains(stored, player.token));
}

TEST_F(AccountTest, RegistrationIsChecked) {
    Register("Anna").Json();
    EXPECT_THAT(Register("aNNa"), IsRefused(Refusals::NameTaken));
    // Spaces alone count as no name, and 17 characters are too many.
    for (const char* name : {"", "  ", "12345678901234567"})
        EXPECT_THAT(Register(name), IsRefused(Refusals::NameLength));
    // Some of these stand in quotes in messages that tests await on the presence channel, such as
    // "ping" and "board-bg". Adding quotes to such a word does not get it through.
    for (const char* name : {"a@b", "ping", "board-bg", "我已在此", "入场券", "机器人", "\"ping\""}) {
        EXPECT_THAT(Register(name), IsRefused(Refusals::NameForbidden)) << name;
    }
    EXPECT_THAT(Register("Ben", "1380013800x"), IsRefused(Refusals::BadPhone));
    // Five characters are too short even when both entries agree; the pair below has six and is
    // refused for differing instead.
    EXPECT_THAT(Register("Ben", "13800138000", "12345", "12345"), IsRefused(Refusals::PasswordShort));
    EXPECT_THAT(Register("Ben", "13800138000", "123456", "654321"), IsRefused(Refusals::PasswordsDiffer));
}

TEST_F(AccountTest, ANameThatCouldPassForAnotherIsRefusedAndEveryScriptIsKept) {
    // Four letters and 15 marks. The first mark composes with the last letter, which still leaves
    // 18 characters, yet the refusal expected below is for the marks and not for the length.
    const std::string fifteenMarks = [] {
        std::string name = "Anna";
        for (int i = 0; i < 15; ++i) name += "\u0301";
        return name;
    }();
    // Direction controls, blanks without width or ink, and joiners or selectors where they have
    // nothing to act on. The same joiner is accepted further down inside a Devanagari half form
    // and between emoji. The flag here lacks the closing U+E007F that the accepted flags end with,
    // and the last name has tags with no flag before them.
    for (const char* name :
         {"\u202Eanna", "an\u2067na", "an\u200Bna", "\uFEFFanna", "an\u2028na", "\u3164", "an\u00ADna", "Anna\u200D",
          "An\u200Cna", "An\uFE0Fna", "\u200E", "An\u180Bna", "\u2800", "an\u2800na", "\u0915\u094D\u200D",
          "\u0915\u094D\u200C", "\u0915\u094D\u200D\u094D\u200D\u094D\u200D\u094D\u200D\u094D\u200D\u094D",
          "\U0001F3F4\U000E0067\U000E0062", "An\U000E0067\U000E007Fna"}) {
        EXPECT_THAT(Register(name), IsRefused(Refusals::NameHidden)) << name;
    }
    EXPECT_THAT(Register(fifteenMarks), IsRefused(Refusals::NameMarks));
    // Five marks on one letter are refused, while the two on the "e" of the decomposed Vietnamese
    // name below are accepted.
    EXPECT_THAT(Register("Ze\u0301\u0302\u0303\u0304\u0305"), IsRefused(Refusals::NameMarks));
    // A non-joiner that Persian allows does not start a new pile.
    EXPECT_THAT(Register("\u0628\u064E\u064F\u0650\u0651\u200C\u064E\u064F\u0650\u0651\u0628"),
                IsRefused(Refusals::NameMarks));
    // Spaces other than U+0020 are refused, not turned into it.
    for (const char* name : {"An\u2000na", "An\u00A0na", "\u5C0F\u3000\u660E", "An\u205Fna"})
        EXPECT_THAT(Register(name), IsRefused(Refusals::NameSpaces)) << name;
    // Latin, Greek and Cyrillic do not mix, nor does Cyrillic with Han. The last name has three
    // scripts; Latin beside Devanagari alone is accepted in
    // RealNamesOfEveryLanguageAreKeptSideBySide.
    for (const char* name :
         {"\u0410lice", "\u0391lice", "Ann\u0430", "\u5C0F\u660E\u0410", "Ravi \u0930\u0935\u093F \u0639\u0644\u064A"})
        EXPECT_THAT(Register(name), IsRefused(Refusals::NameScripts)) << name;

    // Names as people write them: composed and decomposed Vietnamese, Hebrew points, conjuncts and a half form, a
    // Persian non-joiner, Tibetan stacks, Burmese signs, Thai and Tamil, Mongolian with its vowel separator, emoji
    // made of several, the flags of England and Scotland, Latin beside Han, Kana and Hangul, a Malayalam chillu
    // spelt with a joiner at the end, and Cyrillic alone.
    for (const char* name : {"Nguyễn Thị",
                             "Nguye\u0302\u0303n",
                             "שָׁלוֹם",
                             "लक्ष्मी",
                             "क्\u200Dष",
                             "علی\u200Cرضا",
                             "བསྒྲུབས",
                             "ကျော့်",
                             "สมชาย",
                             "ᠬᠠᠷ\u180Eᠠ",
                             "தமிழ்செல்வி",
                             "\U0001F468\u200D\U0001F469\u200D\U0001F467",
                             "\u2764\uFE0FAnna",
                             "O'Brien",
                             "Zoë",
                             "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
                             "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
                             "Tom\u5C0F\u660E",
                             "Ken\u305F\u306A\u304B",
                             "Kim\uAE40",
                             "\u0D30\u0D3E\u0D2E\u0D28\u0D4D\u200D",
                             "\u0410\u043B\u0438\u0441\u0430"}) {
        EXPECT_TRUE(Register(name).Ok()) << name;
    }
    // An ordinary space stays as it is, and each hidden character is replaced by its code point.
    EXPECT_EQ(SpellHidden("Ann\u202Ea \u200Bb"), "Ann<U+202E>a <U+200B>b");
}

TEST_F(AccountTest, NamesThatDifferOnlyInWidthCompositionOrCaseAreOne) {
    // Typed decomposed, a name is kept composed, and counted so: decomposed it is 17 characters long.
    Register("Nguye\u0302\u0303n Hu\u031Bo\u031B\u0309ng").Json();
    // Composed, the name has 12 characters: three marks join their "e" and "o", with a fourth and
    // fifth on "u" and "o" doing likewise.
    EXPECT_EQ(Login("Nguy\u1EC5n H\u01B0\u1EDFng", "secret-word").Json()["id"].Text(), "Nguy\u1EC5n H\u01B0\u1EDFng");

    // The second of each is taken by the first, and signs in as the first.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"Nguy\u1EC5n H\u01B0\u1EDFng", "NGUY\u1EC4N H\u01AF\u1EDENG"},
        {"Jos\u00E9", "Jose\u0301"},
        {"\u00E9lodie", "\u00C9LODIE"},
        {"fred", "\uFF46\uFF52\uFF45\uFF44"},
        {"fin", "\uFB01n"},
        {"Stra\u00DFe", "STRASSE"},
        {"\u2764\uFE0FAnna", "\u2764anna"},
    };
    // The pairs cover composition, case, full-width letters, a ligature and the emoji selector.
    // "ß" folds to "ss", so "Straße" and "STRASSE" meet in one key.
    for (const auto& [first, second] : pairs) {
        // The first name of the first pair is already registered above, and a second attempt would
        // be refused.
        if (first != pairs[0].first) Register(first).Json();
        EXPECT_THAT(Register(second), IsRefused(Refusals::NameTaken)) << second;
        EXPECT_EQ(Login(second, "secret-word").Json()["id"].Text(), first) << second;
    }
    // The flags of England and Scotland differ in their tag characters alone. A key that dropped
    // those as invisible would make both the same black flag.
    EXPECT_NE(NameKey("\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"),
              NameKey("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"));
}

TEST_F(AccountTest, ANameThatDrawsAsOneInUseIsRefused) {
    // Each second name is refused once the first, where there is one, is registered.
    struct Case {
        std::string_view real;
        std::string_view other;
        // The rows that name another refusal are caught by a different rule than the one for
        // look-alikes.
        Refusal refusal = Refusals::NameLookAlike;
    };
    // A row with an empty `real` leans on a name registered by an earlier row: the Cyrillic one on
    // "ape", the Greek one and "b0b" on "BOB". Moving such a row above its partner breaks it.
    const Case cases[] = {
        // Latin letters that ICU finds confusable: the IPA's alpha, g and iota, a click for an l, small capitals.
        {"ape", "\u0251pe"},
        {"gina", "\u0261ina"},
        {"iris", "\u0269ris"},
        {"leo", "\u01C0eo"},
        {"oscar", "\u1D0F\uA731car"},
        {"ivy", "\u026A\u1D20\u028F"},
        // Cyrillic alone, beside "ape"; Cyrillic and Greek capitals and a zero for Latin ones; a capital I for a small
        // l; the look-alike first and the real name after it.
        {"", "\u0430\u0440\u0435"},
        {"BOB", "\u0412\u041E\u0412"},
        {"", "\u0392\u039F\u0392"},
        {"", "b0b"},
        {"lan", "Ian"},
        {"\u0251lex", "alex"},
        // A Malayalam chillu letter, and the same spelt with a virama and a joiner.
        {"\u0D05\u0D35\u0D7B", "\u0D05\u0D35\u0D28\u0D4D\u200D"},
        // Runs of spaces, the bot's name in traditional characters, and the stand-ins for what is missing.
        {"bob smith", "bob  smith", Refusals::NameTaken},
        {"", "Bob   Smith", Refusals::NameTaken},
        {"", "\u6A5F\u5668\u4EBA", Refusals::NameForbidden},
        {"", "Anna\uFFFC", Refusals::NameForbidden},
        {"", "\uFFFD", Refusals::NameForbidden},
    };
    for (const auto& [real, other, refusal] : cases) {
        if (!real.empty()) EXPECT_TRUE(Register(real).Ok()) << real;
        EXPECT_THAT(Register(other), IsRefused(refusal)) << other;
    }
    // A run of spaces counts as one space in the key, so this reaches the single account that has
    // it.
    EXPECT_EQ(Login("bob   smith", "secret-word").Json()["id"].Text(), "bob smith");
    // Drawing alike bars a registration but does not sign in: "ɑpe" is refused here though "ape"
    // exists with this very password.
    EXPECT_THAT(Login("\u0251pe", "secret-word"), IsRefused(Refusals::WrongLogin));
}

TEST_F(AccountTest, RealNamesOfEveryLanguageAreKeptSideBySide) {
    // Names of each of the game's languages, some beside their Latin spelling as people write them, all on one
    // server: none of them draws as another.
    const std::map<std::string_view, std::vector<std::string_view>> names = {
        {"zh-Hans", {"王小明", "李娜", "张伟"}},
        {"zh-Hant", {"陳美玲", "林志豪", "張偉"}},
        {"en", {"Emma Brown", "Oliver", "Liam"}},
        {"hi", {"राहुल शर्मा", "प्रिया", "Ravi रवि"}},
        {"id", {"Siti Nurhaliza", "Budi Santoso", "Dewi"}},
        {"ms", {"Ahmad Faizal", "Nurul Aina", "Aisyah"}},
        {"vi", {"Nguyễn Văn An", "Trần Thị Mai", "Lê Hoàng"}},
        {"th", {"สมชาย", "สุดารัตน์", "Somchai สมชาย"}},
        {"bn", {"রহিম", "সুমাইয়া", "Rahim রহিম"}},
        {"ar", {"محمد", "فاطمة الزهراء", "Ali علي"}},
        {"ur", {"عمران خان", "عائشہ", "Imran عمران"}},
        {"ta", {"முருகன்", "கயல்விழி", "Kumar குமார்"}},
        {"te", {"వెంకటేశ్", "లక్ష్మి", "Ravi రవి"}},
        {"mr", {"सचिन तेंडुलकर", "स्नेहा", "Sneha स्नेहा"}},
        {"pa", {"ਗੁਰਪ੍ਰੀਤ", "ਹਰਜੀਤ ਸਿੰਘ", "Harjit ਹਰਜੀਤ"}},
        {"kn", {"ಸುರೇಶ್", "ಅನಿತಾ", "Anita ಅನಿತಾ"}},
        {"fil", {"Juan dela Cruz", "Maria Clara", "Ma. Lourdes"}},
        {"es", {"José Ramírez", "Lucía", "Sofía Martínez"}},
        {"pt", {"João Silva", "Conceição", "Gonçalo"}},
        {"fr", {"Élodie", "François", "Chloé"}},
        {"de", {"Jürgen Müller", "Weiß", "Björn"}},
        {"tr", {"Çağla", "İsmail Yılmaz", "Şükrü"}},
        {"ru", {"Дмитрий", "Анна Петрова", "Наталья"}},
    };
    // Goes by the game's own list, so a language added there without names here fails the test
    // instead of passing unnoticed.
    for (const auto& language : LudoLang::Languages) {
        ASSERT_TRUE(names.contains(language.code)) << language.code;
        for (const std::string_view name : names.at(language.code)) EXPECT_TRUE(Register(name).Ok()) << name;
    }
}

TEST_F(AccountTest, NamesMadeBeforeKeysStayAsTheyAreAndStillSignIn) {
    // Names that the first version of the store let through, two of which now share a key with each other and one
    // with a name that could be registered today.
    const std::vector<std::string> old = {"Jos\u00E9", "\u00E9lodie", "\u00C9LODIE", "\uFF46\uFF52\uFF45\uFF44",
                                          "\u2800"};
    StoreAsOlderBuild(1, old);

    // "élodie" and "ÉLODIE" share a key, yet each signs in as itself, so a name spelt exactly as
    // stored has to win over a match by key. The blank U+2800 signs in too, though it could not be
    // registered today.
    for (const std::string& name : old) EXPECT_EQ(Login(name, "secret-word").Json()["id"].Text(), name) << name;
    for (const char* name : {"fred", "\u00C9lodie", "JOS\u00C9", "Jose\u0301"})
        EXPECT_THAT(Register(name), IsRefused(Refusals::NameTaken)) << name;
    // No stored name is spelt this way, but exactly one account has this key, so that one is
    // signed in.
    EXPECT_EQ(Login("FRED", "secret-word").Json()["id"].Text(), "\uFF46\uFF52\uFF45\uFF44");
    // Composed, this is "Élodie", which is neither stored spelling, and its key belongs to two
    // accounts. The login is refused and neither is picked.
    EXPECT_THAT(Login("E\u0301lodie", "secret-word"), IsRefused(Refusals::WrongLogin));

    // This time the server finds a database that it has already upgraded. The old names still have
    // to work, and new ones have to get their keys.
    Restart();
    EXPECT_EQ(Login("\u00C9LODIE", "secret-word").Json()["id"].Text(), "\u00C9LODIE");
    Register("Fran\u00E7ois").Json();
    EXPECT_THAT(Register("FRAN\u00C7OIS"), IsRefused(Refusals::NameTaken));
}

TEST_F(AccountTest, NamesMadeBeforeSkeletonsStayAsTheyAreAndStillSignIn) {
    // Names that the second version let through: two pairs that draw alike, and two that differ in their spaces only.
    const std::vector<std::string> old = {"ape", "\u0430\u0440\u0435", "leo", "\u01C0eo", "bob smith", "bob  smith"};
    StoreAsOlderBuild(2, old);

    // "ape" and its Cyrillic double stay two accounts, as do the names with one and two spaces.
    for (const std::string& name : old) EXPECT_EQ(Login(name, "secret-word").Json()["id"].Text(), name) << name;
    // A capital "I" and a digit "1" both draw like the "l" of "leo", an account made before
    // skeletons were stored, so the upgrade has to have given the old rows theirs.
    for (const char* name : {"\u0251pe", "Ieo", "1eo"})
        EXPECT_THAT(Register(name), IsRefused(Refusals::NameLookAlike)) << name;
    EXPECT_THAT(Register("bob   smith"), IsRefused(Refusals::NameTaken));
    // Two accounts now share this key, so it signs in to neither, unlike the same login in
    // ANameThatDrawsAsOneInUseIsRefused, where one account has it.
    EXPECT_THAT(Login("bob   smith", "secret-word"), IsRefused(Refusals::WrongLogin));

    Restart();
    EXPECT_EQ(Login("\u01C0eo", "secret-word").Json()["id"].Text(), "\u01C0eo");
    Register("gina").Json();
    EXPECT_THAT(Register("\u0261ina"), IsRefused(Refusals::NameLookAlike));
}

TEST_F(AccountTest, BindingAnEmailReplacesThePasswordAndSignsOutOtherDevices) {
    ScriptedPlayer player = Guest();
    // A second session of the same account, which binding from the first one has to end.
    ScriptedPlayer otherDevice(server->Port(), player.name, player.password);
    ScriptedChannel presence = otherDevice.Listen("/ws/presence?");
    const auto bind = [](ScriptedPlayer& who, std::string_view email) {
        return who.Post("/api/me/bind", {{"email", email}, {"password", "new-word"}, {"password2", "new-word"}});
    };
    EXPECT_THAT(bind(player, "nobody"), IsRefused(Refusals::BadEmail));
    bind(player, "Me@Example.org").Json();

    // The player that bound the address keeps its own session. The address is kept in lower case,
    // and the login below finds it in another mix of cases.
    EXPECT_EQ(player.Get("/api/me").Json()["email"].Text(), "me@example.org");
    EXPECT_EQ(Login("ME@example.org", "new-word").Json()["id"].Text(), player.name);
    EXPECT_THAT(Login(player.name, player.password), IsRefused(Refusals::WrongLogin));
    EXPECT_THAT(otherDevice.Get("/api/me"), IsRefused(Refusals::SignedOut));
    // Refusing the old token is not enough: a channel that was opened with it earlier has to be
    // closed as well.
    EXPECT_TRUE(presence.AwaitClose());

    ScriptedPlayer stranger = Guest();
    // The address is taken although the first player typed it with capitals.
    EXPECT_THAT(bind(stranger, "me@example.org"), IsRefused(Refusals::EmailTaken));
    stranger.Post("/api/logout").Json();
    EXPECT_THAT(stranger.Get("/api/me"), IsRefused(Refusals::SignedOut));
}

TEST_F(AccountTest, AnAccountKeepsItsLatestEightDevicesSignedInAndTheOldestIsSignedOut) {
    const ScriptedPlayer player = Guest();
    // Each device has been seen, so that the server holds its token in memory.
    std::vector<ScriptedPlayer> devices;
    // All eight sign in after the guest did, so they are the account's latest eight sessions.
    for (int device = 0; device < 8; ++device) {
        devices.emplace_back(server->Port(), player.name, player.password);
        devices.back().Get("/api/me").Json();
    }
    // Asked again once the last has signed in, which shows that none of the eight was pushed out
    // by a later one.
    for (std::size_t device = 0; device < devices.size(); ++device)
        EXPECT_EQ(devices[device].Get("/api/me").status, 200) << device;
    // A ninth signs in, and the first is signed out, though the server had its token in memory.
    ScriptedPlayer(server->Port(), player.name, player.password).Get("/api/me").Json();
    EXPECT_THAT(devices.front().Get("/api/me"), IsRefused(Refusals::SignedOut));
    // Just the oldest goes; the device that signed in right before the ninth stays.
    EXPECT_EQ(devices.back().Get("/api/me").status, 200);
}

TEST_F(AccountTest, AStoreThatNoServerHasOpenTellsWhichLoginsSignInToIt) {
    const ScriptedPlayer guest = Guest();
    ScriptedPlayer bound = Guest();
    bound.Post("/api/me/bind", {{"email", "Me@Example.org"}, {"password", "new-word"}, {"password2", "new-word"}})
        .Json();
    ScriptedPlayer deleted = Guest();
    deleted.Post("/api/me/delete", {{"password", deleted.password}}).Json();
    // HasAccount reads the folder itself, so the server is stopped before it is called.
    server.reset();

    // Binding an address leaves the user name valid as a login. The name of a deleted account is
    // no login any more, even though it stays taken for registration.
    const struct {
        std::string login;
        bool has;
    } cases[] = {
        {guest.name, true},    {"ME@example.org", true}, {bound.name, true},
        {deleted.name, false}, {"Pilot0000000", false},
    };
    for (const auto& [login, has] : cases) EXPECT_EQ(HasAccount(folder.Path(), login), has) << login;

    const TemporaryFolder empty;
    EXPECT_FALSE(HasAccount(empty.Path(), guest.name));
    // Asking about a folder without a database must not create one there.
    EXPECT_FALSE(std::filesystem::exists(Database::FileIn(empty.Path())));
}

TEST_F(AccountTest, DeletingInMidMatchLeavesABotAndKeepsTheNameTaken) {
    Guests players = Start(Texts::Classic, 4, 100);
    ScriptedPlayer& leaver = players[0];
    // A wrong password leaves the account as it is, and the deletion below still works with the
    // right one.
    EXPECT_THAT(leaver.Post("/api/me/delete", {{"password", "wrong"}}), IsRefused(Refusals::WrongPassword));
    leaver.Post("/api/me/delete", {{"password", leaver.password}}).Json();

    EXPECT_THAT(leaver.Get("/api/me"), IsRefused(Refusals::SignedOut));
    EXPECT_THAT(Login(leaver.name, leaver.password), IsRefused(Refusals::WrongLogin));
    EXPECT_THAT(Register(leaver.name), IsRefused(Refusals::NameTaken));
    // The first of the four flags belongs to the player that left; the other three are still
    // people.
    EXPECT_EQ(players[1].Room()["bot"].Text(), "1,0,0,0");
    // The match has to remain playable to its end for those who stayed.
    EXPECT_EQ(Win(players[1])["net1"].Int(), 100);
}

TEST_F(AccountTest, FeedbackHasADailyQuotaAndRepliesArePushed) {
    ScriptedPlayer player = Guest();
    ScriptedChannel presence = player.Listen("/ws/presence?");
    // Three messages a day: the replies count 2, 1 and 0 left. Quotes and a backslash in the text
    // check that it is escaped on the way into the JSON and comes back unchanged below.
    for (int left = 2; left >= 0; --left) {
        EXPECT_EQ(player.Post("/api/feedback", {{"text", "\"好\" \\"}}).Json()["left"].Int(), left);
    }
    // A reply to a name without an account is reported as not delivered.
    EXPECT_FALSE(server->Reply("nobody", "谢谢"));
    EXPECT_TRUE(server->Reply(player.name, "谢谢\n你"));
    EXPECT_EQ(presence.Await(), R"({"type":"feedback","unread":1,"text":"谢谢\u000a你"})");

    const ServerReply refused = player.Post("/api/feedback", {{"text", "more"}});
    // The refusal carries the conversation too, so its body is parsed and read like that of an
    // accepted message.
    const JsonView list(refused.body);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(list["message"].Text(), Refusals::FeedbackQuota.text);
    EXPECT_EQ(list["unread"].Int(), 1);
    EXPECT_EQ(list["items"][0]["text"].Text(), "\"好\" \\");
    // Items 0 to 2 are the player's own messages, which puts the reply at index 3.
    EXPECT_TRUE(list["items"][3]["admin"].Bool());
    EXPECT_EQ(player.Post("/api/feedback/read").Json()["unread"].Int(), 0);
    // Three messages and one reply; the refused "more" was not kept.
    EXPECT_EQ(server->FeedbackLines().size(), 4u);

    // The clock is set to another day, and the full quota of three is back.
    Restart(Wednesday + 12h);
    EXPECT_EQ(ScriptedPlayer(server->Port(), player.name, player.password).Get("/api/feedback").Json()["left"].Int(),
              3);
}

TEST_F(AccountTest, AReplyInAnotherEncodingLeavesTheConversationReadable) {
    ScriptedPlayer player = Guest();
    // 0xE9 is "é" in Latin-1 but no complete character in UTF-8. It has to become U+FFFD, or the
    // JSON that holds it could not be read.
    ASSERT_TRUE(server->Reply(player.name, "caf\xE9"));
    EXPECT_EQ(player.Get("/api/feedback").Json()["items"][0]["text"].Text(), "caf\uFFFD");
}

TEST(Catalogs, DownloadsOfOneFileShareOneCopyWhileTheyLast) {
    const TemporaryFolder folder;
    Catalogs catalogs(folder.Path());
    auto first = catalogs.Share("tune", "bytes");
    EXPECT_EQ(catalogs.Share("tune", "bytes"), first);
    EXPECT_EQ(catalogs.InTransit("tune"), first);
    EXPECT_FALSE(catalogs.InTransit("other"));
    // This was the last owner, so the catalogs must not keep the copy alive by themselves.
    first.reset();
    EXPECT_FALSE(catalogs.InTransit("tune"));
}

TEST(Catalogs, ListAndServeOnlyRegularFilesInsideTheirFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path sounds = folder.Path() / "sfx";
    // A folder whose name ends like that of a sound, which must not be listed.
    std::filesystem::create_directories(sounds / "loud.wav");
    WriteFile(sounds / "hop.wav", Wav("hop"));
    WriteFile(folder.Path() / "secret.wav", Wav("secret"));
    WriteFile(folder.Path() / "ludo.db", "accounts");
    // A link to a file in the same folder is listed, while the two links below lead out of it and
    // are not.
    std::filesystem::create_symlink("hop.wav", sounds / "jump.wav");
    std::filesystem::create_symlink("../ludo.db", sounds / "db.wav");
    std::filesystem::create_symlink(folder.Path() / "secret.wav", sounds / "secret.wav");
    Catalogs catalogs(folder.Path());

    const JsonView items = JsonView(catalogs.Describe(Catalogs::Shelf::Sounds, "h"))["items"];
    ASSERT_EQ(items.Size(), 2);
    EXPECT_EQ(items[0]["id"].Text(), "hop");
    EXPECT_EQ(items[1]["id"].Text(), "jump");
    // What follows the common start of the address is the key that Locate takes.
    const auto key = [&](int item) { return items[item]["url"].Text().substr(std::string("http://h/files/").size()); };
    // The link resolves to the file that it points to.
    EXPECT_EQ(catalogs.Locate(key(1)), std::filesystem::canonical(sounds / "hop.wav"));

    // A listed file that becomes a link out of the folder is not served before the next look.
    std::filesystem::remove(sounds / "hop.wav");
    std::filesystem::create_symlink(folder.Path() / "secret.wav", sounds / "hop.wav");
    // Locate looks at the file again when asked and does not rely on the list made earlier.
    EXPECT_FALSE(catalogs.Locate(key(0)));
}

TEST(Catalogs, LeaveOutAndLogOnceEachFileThatTheGameCannotUse) {
    const TemporaryFolder folder;
    // Set up before the catalogs, so that it also sees what they log while being constructed.
    const LogWatch log;
    // The two files with an ID3 tag differ in what follows it: the tag gives its length as 5, the
    // size of "tag..", and after it comes an MP3 frame in one and "RIFF" in the other. So the
    // check has to look past the tag.
    const struct {
        const char* file;
        std::string bytes;
        /// Why it is left out; empty when it is used.
        std::string_view why;
    } cases[] = {
        {"sfx/hop.wav", Wav(), ""},
        {"sfx/win.mp3", Mp3(), ""},
        {"sfx/turn.mp3", "ID3\x04\0\0\0\0\0\x05tag.."s + Mp3(), ""},
        {"sfx/tense.wav", Wav(), ""},
        {"music/soft.mp3", Mp3(), ""},
        {"background/sky.jpg", "\xff\xd8\xff\xe0"s, ""},
        {"sfx/boing.wav", Wav(), R"("boing" is none of the names ui, press, hop)"},
        {"sfx/Hop.wav", Wav(), R"("Hop" is none of the names)"},
        {"music/hop.wav", Wav(), R"("hop" is none of the names tense, soft)"},
        {"sfx/jump.wav", Mp3(), "it cannot be read as a WAV sound"},
        {"sfx/fly.mp3", Wav(), "it cannot be read as an MP3 sound"},
        {"sfx/sit.mp3", "ID3\x04\0\0\0\0\0\x05tag..RIFF"s, "it cannot be read as an MP3 sound"},
        {"sfx/coin.wav", "RIFF\x04\0\0\0WAVE"s, "it cannot be read as a WAV sound"},
        {"sfx/lose.ogg", "OggS", "it is not a WAV or MP3 sound"},
        {"background/dusk.png", "GIF89a", "it cannot be read as a PNG picture"},
    };
    for (const auto& item : cases) ASSERT_TRUE(WriteFile(folder.Path() / item.file, item.bytes));
    Catalogs catalogs(folder.Path());

    const JsonView items = JsonView(catalogs.Describe(Catalogs::Shelf::Sounds, "h"))["items"];
    std::vector<std::string> ids;
    for (int item = 0; item < items.Size(); ++item) ids.push_back(items[item]["id"].Text());
    EXPECT_THAT(ids, testing::ElementsAre("hop", "tense", "turn", "win"));
    EXPECT_NE(JsonView(catalogs.Describe(Catalogs::Shelf::Music, "h"))["soft"]["url"].Text(), "");
    EXPECT_EQ(JsonView(catalogs.Describe(Catalogs::Shelf::Background, "h"))["kind"].Text(), "image");
    const std::vector<std::string> warnings = log.Warnings();
    for (const auto& item : cases) {
        // For a file in use the reason is empty, so a warning with any reason at all would be
        // counted, and none is expected.
        const auto told = std::ranges::count_if(warnings, [&](const std::string& line) {
            return Contains(line, fmt::format("{} in the data folder is not used: {}", item.file, item.why));
        });
        EXPECT_EQ(told, item.why.empty() ? 0 : 1) << item.file;
    }

    // Told once, however often the folders are looked at; told again when a file that was used breaks again.
    catalogs.Rescan();
    EXPECT_EQ(log.Warnings().size(), warnings.size());
    ASSERT_TRUE(WriteFile(folder.Path() / "sfx/jump.wav", Wav("mended")));
    // Rescan returns the shelves that have changed, here the one with the mended sound.
    EXPECT_THAT(catalogs.Rescan(), testing::ElementsAre(Catalogs::Shelf::Sounds));
    ASSERT_TRUE(WriteFile(folder.Path() / "sfx/jump.wav", Mp3()));
    catalogs.Rescan();
    EXPECT_EQ(log.Warnings().size(), warnings.size() + 1);
    EXPECT_THAT(log.Warnings().back(), HasSubstr("sfx/jump.wav"));
}

TEST_F(AccountTest, CatalogsFollowTheirFolders) {
    ScriptedPlayer player = Guest();
    ScriptedChannel presence = player.Listen("/ws/presence?");
    EXPECT_EQ(player.Get("/api/board-bg?t=1").Json()["kind"].Text(), "builtin");
    // Writes the file, moves the server's clock on so that it looks at its folders, and waits for
    // the message that tells of the change.
    const auto publish = [&](const char* file, std::string_view bytes, std::string_view marker) {
        WriteFile(folder.Path() / file, bytes);
        server->Advance(3s);
        return JsonView(presence.Await(marker));
    };
    // `Get` takes a path, so the server's own address is cut off the front.
    const auto download = [&](const std::string& url) { return player.Get(url.substr(server->BaseUrl().size())); };

    // Written before the first look, so the size of 1 below shows that a text file is passed over.
    WriteFile(folder.Path() / "sfx/notes.txt", "no sound");
    const JsonView first = publish("sfx/hop.WAV", Wav("one"), "\"type\":\"sfx\"")["items"];
    ASSERT_EQ(first.Size(), 1);
    EXPECT_EQ(first[0]["id"].Text(), "hop");
    EXPECT_THAT(first[0]["url"].Text(), testing::EndsWith(".wav"));
    // New bytes under the same name get a new address, and the old one stops working, as the next
    // line checks.
    EXPECT_EQ(download(publish("sfx/hop.WAV", Wav("other"), "sfx")["items"][0]["url"].Text()).body, Wav("other"));
    EXPECT_THAT(download(first[0]["url"].Text()), IsRefused(Refusals::NotFound));

    EXPECT_EQ(download(publish("music/soft.mp3", Mp3("tune"), "\"board-music\"")["soft"]["url"].Text()).body,
              Mp3("tune"));
    EXPECT_EQ(publish("background/sky.png", Png("sky"), "\"board-bg\"")["kind"].Text(), "image");
    server->Advance(20s);
    // With no text to look for, Await takes the very next message, so nothing else may have been
    // sent before the ping.
    EXPECT_THAT(presence.Await(), HasSubstr("\"ping\""));
}

}  // namespace
}  // namespace ludo::server
