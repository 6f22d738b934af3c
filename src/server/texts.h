#pragma once

#include <array>
#include <string_view>

#include "server/refusal.h"

/// Every text of the server that a player may read. The client translates them, so each has a line in the language
/// files. The client also looks for some words in them:
/// - "密码" in a refused room entry asks for the room's code again;
/// - "不是你" and "房间不存在" close the India board;
/// - "已拒绝", "已在", "积分不够" and "入场" make any reply count as a refusal.
namespace ludo::server {

/// One line each, of at most 40 characters.
namespace Refusals {

constexpr Refusal Malformed{400, "请求格式不对"};
constexpr Refusal TooLarge{413, "内容太大了"};
/// A body in a coding that the server cannot read, such as gzip. No game sends one.
constexpr Refusal CodingUnknown{501, Malformed.text};
constexpr Refusal NotFound{404, "没有找到"};
constexpr Refusal SignedOut{401, "请先登录"};
constexpr Refusal OtherPlayer{403, "这不是你的账号"};
constexpr Refusal Busy{503, "服务器正忙，请稍后再试"};
/// An address or an account that has had too many passwords hashed of late: to the player, as busy as the server.
constexpr Refusal HashingSpent{429, Busy.text};
constexpr Refusal Failed{500, "服务器出错了，请稍后再试"};

constexpr Refusal WrongLogin{401, "账号或密码错误"};
constexpr Refusal WrongPassword{403, "密码不对"};
/// For passwords and room codes alike; a room's refusal with "密码" in it asks for the code again.
constexpr Refusal TooManyTries{429, "密码错了太多次，请稍后再试"};
constexpr Refusal TooManyAccounts{429, "这个网络新建的账号太多了，请稍后再试"};
constexpr Refusal NameLength{400, "用户名应为1到16个字"};
constexpr Refusal NameForbidden{400, "这个用户名不能用"};
constexpr Refusal NameHidden{400, "用户名里不能有看不见的字符"};
constexpr Refusal NameMarks{400, "用户名里有的字叠了太多符号"};
constexpr Refusal NameSpaces{400, "用户名里只能用普通的空格"};
constexpr Refusal NameScripts{400, "用户名里的几种文字不能这样混用"};
constexpr Refusal NameTaken{409, "这个用户名有人用了"};
constexpr Refusal NameLookAlike{409, "这个用户名和别人的太像了"};
constexpr Refusal BadPhone{400, "手机号应为11位数字"};
constexpr Refusal PasswordShort{400, "密码至少6位"};
constexpr Refusal PasswordLong{400, "密码太长了"};
constexpr Refusal PasswordsDiffer{400, "两次密码不一致"};
constexpr Refusal BadEmail{400, "邮箱格式不对"};
constexpr Refusal EmailTaken{409, "这个邮箱有人用了"};
constexpr Refusal BadPicture{400, "头像应为图片"};
constexpr Refusal FeedbackEmpty{400, "写一点再发"};
constexpr Refusal FeedbackLong{400, "最多写 500 个字"};
constexpr Refusal FeedbackQuota{429, "今日已反馈 3 次，明天再来"};

constexpr Refusal NoSuchGame{400, "没有这个玩法"};
constexpr Refusal NoSuchRoom{404, "房间不存在"};
constexpr Refusal BadRoomCode{400, "房间密码应为4到8位数字"};
constexpr Refusal WrongRoomCode{403, "房间密码不对"};
/// A knock without a code, as an invite link's first.
constexpr Refusal CodeNeeded{403, "这个房间要密码"};
constexpr Refusal RoomFull{409, "房间满了"};
constexpr Refusal NotMember{403, "你不在这间房里"};
constexpr Refusal NotOwner{403, "只有房主可以这样做"};
constexpr Refusal NotSeated{409, "请先坐下"};
constexpr Refusal SeatTaken{409, "这个座位有人了"};
constexpr Refusal CannotKick{409, "只能请离没准备的玩家"};
constexpr Refusal BadStake{400, "每场积分应为0到10000"};
constexpr Refusal TooPoor{409, "积分不够"};
constexpr Refusal StillPlaying{409, "这局还没结束"};

constexpr Refusal NotYourMatch{403, "这不是你的对局"};
constexpr Refusal MatchOver{409, "这局结束了"};
constexpr Refusal NotYourTurn{409, "还没轮到你"};
constexpr Refusal PickFirst{409, "请先选棋子"};
constexpr Refusal ThrowFirst{409, "请先掷骰子"};
constexpr Refusal CannotMove{409, "这枚棋子现在不能走"};
constexpr Refusal CannotShoot{409, "打不到这个目标"};

constexpr Refusal BadBet{400, "没有这种报法"};
constexpr Refusal BadBetStake{400, "最少 5，最多 500"};
constexpr Refusal TooManyBets{409, "待开的报点太多了"};
constexpr Refusal NoPracticeCards{409, "练习房不能换技能"};
constexpr Refusal NothingToDraw{409, "现在没有可以摸的技能"};
constexpr Refusal CardGone{409, "这张已经用过"};
constexpr Refusal CardBound{409, "已经指定了"};
constexpr Refusal PieceFull{409, "一枚最多三张"};
constexpr Refusal PieceHome{409, "这枚棋子已经到达"};

constexpr Refusal NotInLeague{409, "联赛里不能这样做"};
constexpr Refusal OtherWeek{409, "赛周已经更新"};
constexpr Refusal NotEnrolled{409, "请先报名"};
constexpr Refusal GamesUsed{409, "本周的局数用完了"};
constexpr Refusal TicketGone{409, "这次匹配已经过期"};
constexpr Refusal NoHonours{409, "还没有可以领取的荣誉"};

}  // namespace Refusals

/// Words that the client shows and also compares.
namespace Texts {

constexpr std::string_view Classic = "飞行棋";
constexpr std::string_view India = "印度棋";
constexpr std::string_view Bot = "机器人";
/// A number follows each of these two.
constexpr std::string_view RoomName = "房间 ";
constexpr std::string_view GuestName = "Pilot";

constexpr std::string_view Waiting = "等待中";
constexpr std::string_view Running = "进行中";
constexpr std::string_view Ended = "已结束";
constexpr std::string_view AwaitThrow = "待掷骰";
constexpr std::string_view AwaitPick = "待选棋";

/// In the order of `Bet::Kind` and of `Bet::Status`.
constexpr std::array<std::string_view, 3> BetKinds = {"猜点", "猜单双", "猜和"};
constexpr std::array<std::string_view, 4> BetStatuses = {"待开", "已中", "未中", "退回"};
/// The pieces of a history row, as in "猜黄 单" and "掷出 3".
constexpr std::string_view Guess = "猜";
constexpr std::string_view Odd = "单";
constexpr std::string_view Even = "双";
constexpr std::string_view Thrown = "掷出";

constexpr std::string_view ClassicHonour = "飞行棋完赛";
constexpr std::string_view IndiaHonour = "印度棋完赛";
constexpr std::string_view DualHonour = "双棋完赛";

/// What the client would mistake for something else, were it part of a name, or the whole name.
constexpr std::array<std::string_view, 8> ReservedParts = {"@",      "密码", "不是你",   "房间不存在",
                                                           "已拒绝", "已在", "积分不够", "入场"};
constexpr std::array<std::string_view, 4> ReservedNames = {"ping", "board-music", "board-bg", Bot};

}  // namespace Texts
}  // namespace ludo::server
