#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "lobby/league_records.h"
#include "look/kit.h"

/// How the league looks. Its texts are not translated: they are Chinese for Chinese, and English for everyone else.
namespace ludo {

std::string CupText(std::string_view chinese, std::string_view english);
inline std::string CupTitle() {
    return CupText("双棋周联赛", "Weekly League");
}

enum class CupKey { Gold, Plain };

Label& CupLabel(UiObject parent, std::string_view text, const Place& place, int size, Color color = Color::White);
/// `action` runs after the click. While `ignoresTaps` holds, neither happens.
KeyWidget CupButton(UiObject parent, std::string_view title, const Place& place, CupKey kind, Kit::Action action,
                    std::function<bool()> ignoresTaps = {});

/// What the keys of the league's panel do.
class CupCommands {
public:
    /// A request is out whose reply will change the panel.
    virtual bool Busy() const = 0;

    virtual void Back() = 0;
    /// Posts "enroll", "queue", "accept", "cancel", "quit" or "claim", with these fields after the week's.
    virtual void Send(std::string action, Form fields = {}) = 0;
    virtual void Resume() = 0;
    virtual void AskForfeit() = 0;

protected:
    ~CupCommands() = default;
};

/// What the player has just done, which the record does not tell.
enum class CupMood { Plain, Claimed, Quitting };

/// The league's panel under `page`. `commands` outlives it.
void DrawCup(UiObject page, const CupInfo& info, CupMood mood, CupCommands& commands);

}  // namespace ludo
