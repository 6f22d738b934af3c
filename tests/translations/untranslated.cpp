#include "translations/untranslated.h"

#include <algorithm>

#include "engine/core/utf.h"

namespace ludo::Untranslated {
namespace {

/// Beginnings of paths.
constexpr std::string_view Files[] = {
    // They put no words on the screen.
    "engine/", "board/", "match/stage/", "match/golden_button", "india/india_board", "india/rules/india_self_test",
    // The league has its own English, and the languages go by their own names.
    "lobby/league_", "guess/league_card", "look/languages.h",
    // A page for the browser, in Chinese and English.
    "server/api/invite_page"};
constexpr std::string_view OrbitGuide = "board/effects/ludo_orbit_guide";

// The lists below are separated by bars.

/// They take the names of objects, lines for the log, or lines for the seats' feed, which is never shown.
constexpr std::string_view Receivers =
    "|.name|Create|AddChild|SetName|Find|FindDeep|AddMesh|Node|Screen|Card|Sheet|Plate|Icon|Picture|Shade|List"
    "|SquarePicture|GamePicture|ObjectName|AddRow|NewPage|BuildKey|SeatChip|Warn|Error|Feed|NoteFeed|";

constexpr std::string_view Names =
    "|喊话|前|后|名|数|掷骰按钮|飞行光点|玻璃左|玻璃中|玻璃右|玻璃整|青蛙|狐狸|兔子|仓鼠|未读|字段图标|";

/// Compared with what the server sends.
constexpr std::string_view WireWords =
    "|等待中|进行中|已结束|待掷骰|待选棋|猜点|猜单双|不是你|已在|飞行棋完赛|印度棋完赛|双棋完赛|";

constexpr std::string_view FeedLines =
    "|补了{}格，现在{}格|打了{}格，还剩{}格|这一下被挡住了|血光了，打回机场|{}再掷 {}| · 过|";

/// The texts that these go into have entries of their own.
constexpr std::string_view Fragments =
    "|你|无|点|和|注|架|枚| 枚|第{}{}|给了| 给了第 "
    "|中了！{}|黄蓝红绿|还在{}里。练习局会让出座位；积分局要先结束或退出|";

bool Lists(std::string_view list, const std::string& word) {
    return Contains(list, '|' + word + '|');
}

}  // namespace

bool File(std::string_view path) {
    return !path.starts_with(OrbitGuide) &&
           std::ranges::any_of(Files, [&](std::string_view start) { return path.starts_with(start); });
}

bool Literal(const StringLiteral& literal) {
    return Lists(Receivers, literal.receiver) ||
           std::ranges::any_of(std::array{Names, WireWords, FeedLines, Fragments},
                               [&](std::string_view list) { return Lists(list, literal.text); });
}

}  // namespace ludo::Untranslated
