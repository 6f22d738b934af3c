#pragma once

#include "lobby/lobby_shell.h"

namespace ludo {

class LudoLobby;

/// The first page: a card for each of the two games, and the way to the league.
class HomePage final : public LobbyPage {
public:
    explicit HomePage(LudoLobby& owner) : lobby(owner) {}

private:
    void Wake() override;
    void Refit() override;

    void AddHomeCard(std::string_view title, std::string_view kind, Vec2 center, float width);

    LudoLobby& lobby;
};

}  // namespace ludo
