/*
 * Shows a real error box with a small shell script standing in for the desktop's dialog program,
 * then reads what environment and arguments that script was given. The box blocks its caller, so
 * it runs in a thread while the test watches for the script's files. Files carry the signals both
 * ways: one says that the dialog is up, another tells it to close.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/window.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Not;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives up after 20 seconds and returns false, so a dialog that never starts fails the test
// instead of hanging it.
bool AwaitFile(const fs::path& file) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// Sets a variable for as long as it lives, before any thread of the test reads it.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name(name) {
        // Copied into a string, because the pointer from getenv may go stale once the variable is
        // set.
        if (const char* was = std::getenv(name)) previous = was;
        Set(value);
    }
    ~Variable() { Set(previous); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // No value means that the variable is removed, which differs from setting it to nothing.
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    // Kept as a pointer, so the name must outlive the object; the tests pass literals.
    const char* name;
    std::optional<std::string> previous;
};

/// In place of the desktop's dialog program, one that writes down its environment and its arguments, then stays open
/// until the file "close" appears beside it.
class DialogStandIn {
public:
    DialogStandIn() {
        const fs::path program = folder.Path() / "zenity";
        // The arguments are written under another name and then moved, so whoever sees the file
        // "arguments" finds it complete. The environment is written before it and is complete by
        // then too. The stream closes at the end of this statement, before the script can be run.
        std::ofstream(program) << "#!/bin/sh\ncd '" << folder.Path().string() << "'\n"
                               << "env > environment\nprintf '%s\\n' \"$@\" > arguments.part\n"
                               << "mv arguments.part arguments\nwhile [ ! -e close ]; do sleep 0.02; done\n";
        fs::permissions(program, fs::perms::owner_all);
    }

    fs::path At(std::string_view name) const { return folder.Path() / name; }

private:
    TemporaryFolder folder;
};

TEST(ErrorBox, TheDialogRunsInAnInstalledLocaleWhileTheGamesOwnEnvironmentStaysAsItWas) {
    // Each case holds the game's LANG, its LC_ALL, and the line expected in the dialog's
    // environment. C.UTF-8 in the last case can be used as it is, so no LC_ALL is added there.
    const std::tuple<const char*, std::optional<std::string>, std::string_view> cases[]{
        {"xx_XX.UTF-8", std::nullopt, "LC_ALL=C.UTF-8"},
        {"xx_XX.UTF-8", "yy_YY.UTF-8", "LC_ALL=C.UTF-8"},
        {"C.UTF-8", std::nullopt, ""},
    };
    for (const auto& [language, all, dialogsAll] : cases) {
        const DialogStandIn dialog;
        // The script's folder goes in front, so its zenity is found first. The rest of the path
        // stays, as the script itself needs env, mv and sleep.
        const Variable path("PATH", dialog.At("").string() + ":" + std::getenv("PATH"));
        const Variable display("DISPLAY", ":99");
        const Variable lang("LANG", language);
        const Variable lcAll("LC_ALL", all);

        std::thread box([] { ShowErrorBox("飞行棋", "游戏已经在运行了", "知道了"); });
        // Kept for later instead of asserted here: leaving the loop before the join would destroy
        // a running thread and end the whole program.
        const bool opened = AwaitFile(dialog.At("arguments"));
        const char* gameAll = std::getenv("LC_ALL");
        // Checked while the box is up, since a change made for the dialog and undone afterwards
        // would not show later.
        EXPECT_EQ(gameAll ? std::optional<std::string>{gameAll} : std::nullopt, all) << "while the box is open";
        std::ofstream(dialog.At("close")).put('\n');
        box.join();

        ASSERT_TRUE(opened) << language;
        EXPECT_THAT(Lines(dialog.At("arguments")), Contains("--text=游戏已经在运行了"));
        const std::vector<std::string> environment = Lines(dialog.At("environment"));
        EXPECT_THAT(environment, Contains(std::string{"LANG="} + language));
        if (dialogsAll.empty()) {
            EXPECT_THAT(environment, Not(Contains(testing::StartsWith("LC_ALL="))));
        } else {
            EXPECT_THAT(environment, Contains(std::string{dialogsAll}));
            EXPECT_THAT(environment, Not(Contains(std::string{"LC_ALL="} + all.value_or(""))));
        }
    }
}

}  // namespace
}  // namespace ludo
