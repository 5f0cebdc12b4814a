/*
 * Adds the seated players and the opening of the auction to the shared table of a local game.
 * `Init` must come first, since it creates the records that the seat lookups and bids use.
 */
#include "cardgames/twentynine/game_data_offline.h"

#include <utility>

namespace com::quarnel::cardgames::twentynine {

GameDataOffline::GameDataOffline(int seats)
    : AbstractGameData(seats, std::make_unique<TwentyNineDeck>()) {}

void GameDataOffline::Init() {
  AbstractGameData::Init();
  players.resize(seatCount);
  for (auto& player : players) player = std::make_unique<Player>();
  activePlayerCount = seatCount;
  deck = TwentyNineDeck::LoadOrCreate();
}

void GameDataOffline::ResetValueForNewRound() {
  AbstractGameData::ResetValueForNewRound();
  // Has to precede `OpenAuction`, which copies `nextPlayer` into `baseBiddingPlayer`.
  firstPlayingPlayer = nextPlayer = GetNextSeat(dealer);
  OpenAuction();
  ++roundCount;
}

void GameDataOffline::OpenAuction() {
  OpenBids();
  bidCompleteCount = 1;  // The winner never passes, and is counted from the start.
  baseBiddingPlayer = nextPlayer;
}

Player* GameDataOffline::GetParticipantInSeat(int seat) const {
  return seat >= 0 && std::cmp_less(seat, players.size()) ? players[seat].get() : nullptr;
}

void GameDataOffline::SetCurrentBid(int seat, int value) {
  Player* player = GetParticipantInSeat(seat);
  // The latest bid replaces the earlier one without a comparison. A pass leaves the record alone
  // but still reaches the table below.
  if (player && value != BID_PASS) player->maxBidded = value;
  AbstractGameData::SetCurrentBid(seat, value);
}

}  // namespace com::quarnel::cardgames::twentynine
