#pragma once

#include <string>
#include <string_view>

namespace ludo {

/// Where the address that the game was opened with leads. A room goes before the league.
struct LaunchLink {
    static LaunchLink Parse(std::string_view address);

    /// 0 when it names none.
    int room = 0;
    bool league = false;
    /// Who the league's website takes the player for, as it stands in the address.
    std::string cupAlias;
};

/// The address that leads a friend into the room.
std::string InviteLink(int roomId);

}  // namespace ludo
