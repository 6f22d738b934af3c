#include <fmt/format.h>

#include "server/api/call.h"

namespace ludo::server {
namespace {

constexpr std::string_view Head = R"(<!doctype html>
<html lang="zh-Hans">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>澜岛飞行棋 · Landao Flight Chess</title>
<style>body{font-family:sans-serif;line-height:1.6;max-width:42em;margin:2em auto;padding:0 1em}
pre{background:#eef1f5;padding:.8em;overflow-x:auto}</style>
<h1>澜岛飞行棋 · Landao Flight Chess</h1>
)";

constexpr std::string_view RoomText = R"(<p>好友邀请你进房间 {0}。在游戏的文件夹里运行下面这行，就能进去。</p>
<p lang="en">A friend invites you to room {0}. To join, run this line in the game's folder.</p>
<pre>./play --server {1} '{1}/?room={0}'</pre>
<p>房间有密码的话，还要向发链接的好友要密码。</p>
<p lang="en">If the room has a code, ask the friend who sent the link for it too.</p>
)";

constexpr std::string_view ServerText = R"(<p>这是游戏的服务器。在游戏的文件夹里运行下面这行，就能连上它。</p>
<p lang="en">This is a server of the game. To play on it, run this line in the game's folder.</p>
<pre>./play --server {0}</pre>
)";

/// What a browser shows at an invite link: how to follow it with the game. Every request's host has been checked to
/// hold only what host names and ports are made of, so it may go into a command line as it is.
Answer InvitePage(const Call& call) {
    const std::string server = "http://" + call.request.host;
    const int room = ParseInt(call.fields.Text("room")).value_or(0);
    std::string page(Head);
    page += room > 0 ? fmt::format(RoomText, room, server) : fmt::format(ServerText, server);
    return Response{.contentType = "text/html; charset=utf-8", .body = std::move(page)};
}

}  // namespace

std::span<const Route> PageRoutes() {
    static constexpr Route Routes[] = {{Request::Method::Get, InvitePath, InvitePage}};
    return Routes;
}

}  // namespace ludo::server
