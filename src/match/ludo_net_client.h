#pragma once

#include "engine/core/object.h"
#include "session/channel.h"

namespace ludo {

/// The client of the match channel. It hands throws and moves to the classic board, and the other pushes to the feed,
/// the guess panel, the voice notes and the catalogs. A lost connection stays closed until the next Begin or Connect.
class LudoNetClient final : public Component {
public:
    /// Makes the board server-driven and connects to the match's channel, in place of any earlier one.
    void Begin(int id);
    void Connect();
    void Disconnect() { channel.Close(); }

private:
    void Update() override;
    void OnDestroy() override;

    int matchId = 0;
    Channel channel{{.logTag = "[LudoNet] "}};
};

}  // namespace ludo
