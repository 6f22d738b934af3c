#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "match/records.h"
#include "match/steps/server_act.h"

/// Works out what the server did from what it reports, and squares the local rules with it.
namespace ludo::Inference {

/// A seat's legal moves for a face, on the planes that the board shows.
using MoveLister = std::function<std::vector<LudoMove>(int seat, int face)>;

/// The throw, the move, or the throw and the move that lead from `shown` at `stepWas` to the snapshot, whose checked
/// planes are `after`. Empty when nothing explains it.
std::vector<ServerAct> ExplainStep(const Planes& shown, const Planes& after, const MatchSnapshot& snapshot, int stepWas,
                                   const MoveLister& movesHere);

/// The first move, with its shot, that turns `before` into `after`.
std::optional<LudoMove> TryInfer(const Planes& before, const Planes& after, const MoveLister& movesHere);
/// The enemy of `seat` whose hit points fell, else the friend whose hit points rose, else -1.
int ShotFromHp(const Planes& before, const Planes& after, int seat);

/// Where the mover started, when a catch-up has already put it where its move ends; none when it need not go back.
std::optional<PlaneState> RewindCaughtUp(PlaneState mover, const LudoMove& move);
/// Undoes the `local` captures that the server does not list, and makes those that it does.
void ReconcileCaptures(Planes& planes, const Planes& before, std::span<const int> local, std::span<const int> server);

}  // namespace ludo::Inference
