// The server has no computer player. It moves for computer seats, and for users whose time is up,
// by what the apps upload; without that it passes, takes the seventh card or plays any legal card.
#pragma once

#include <vector>

#include "lobby_server/round.h"
#include "multiplayer/messages.h"

namespace lobby_server {

using com::quarnel::multiplayer::ProxyBidData;

class Advice {
 public:
  // Every app uploads the same: the first counts, and one that comes too late is ignored.
  void TakeBidFacts(const Round& round, const std::vector<ProxyBidData>& facts);
  void TakeTrickPlan(const Round& round, const std::vector<TurnData>& plan);
  // For the rest of the trick after a user's card, or for a new trick.
  void ReplacePlan(std::vector<TurnData> plan) { plan_ = std::move(plan); }

  // Whether there is advice for the move that the round waits for.
  bool Covers(const Round& round) const;

  // Each for the seat whose turn it is.
  int Bid(const Round& round) const;
  int Trump(const Round& round) const;
  bool Reveals(const Round& round) const;
  int Card(const Round& round) const;

 private:
  const TurnData* PlannedPlay(const Round& round) const;

  std::vector<ProxyBidData> facts_;  // By seat.
  std::vector<TurnData> plan_;
};

}  // namespace lobby_server
