#pragma once

#include "lobby/league_view.h"
#include "lobby/lobby_shell.h"

namespace ludo {

class LudoLobby;

/// The page of the weekly league. Every reply draws it anew, and a new request drops the one that is out.
class LeaguePage final : public LobbyPage, private CupCommands {
public:
    /// An `expectedAlias` that is not the player's blocks the page: the link was meant for another account.
    LeaguePage(LudoLobby& owner, std::string expectedAlias) : lobby(owner), cupAlias(std::move(expectedAlias)) {}

private:
    void Wake() override;

    bool Busy() const override { return cupBusy; }
    void Back() override;
    void Send(std::string action, Form fields) override;
    void Resume() override;
    void AskForfeit() override;

    void CupRequest(Task task);
    /// One request, then one more every little while for as long as the player is queued.
    Task CupLoad(std::string action, Form form);
    Task CupResume();
    /// Keeps the reply's record. When it cannot be shown, draws why and gives false.
    bool Take(const Reply& reply);

    void Reload();
    /// An empty layer in place of what was drawn.
    Object& Clean();
    void CupError();
    void AliasError();

    LudoLobby& lobby;
    std::string cupAlias;
    CupInfo info;
    TaskHandle request;
    bool cupBusy = false;
    OwnedObject drawn;
};

}  // namespace ludo
