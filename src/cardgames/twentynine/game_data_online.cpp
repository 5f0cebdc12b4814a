/*
 * Keeps the seats, scores and bids of a table whose players come from a room. `Init` empties the
 * seats and `AddParticipant` fills them one by one, so lookups have to cope with a null seat and,
 * until `room` is set, with no room. `Clone` builds a separate table with copied cards and
 * players, on which moves can be tried without touching this one.
 */
#include "cardgames/twentynine/game_data_online.h"

#include <algorithm>
#include <utility>

#include "util/log.h"

namespace com::quarnel::cardgames::twentynine {

GameDataOnline::GameDataOnline(int seats)
    : GameDataOnline(seats, std::make_unique<TwentyNineDeck>()) {}

GameDataOnline::GameDataOnline(int seats, std::unique_ptr<core::Deck> cards)
    : AbstractGameData(seats, std::move(cards)), hasAdvancedData(seats), advancedRawData(seats) {}

void GameDataOnline::Init() {
  AbstractGameData::Init();
  // Without this, `resize` would keep the players of an earlier game in their seats.
  players.clear();
  players.resize(seatCount);
}

bool GameDataOnline::HasSeat(int seat) const {
  return seat >= 0 && std::cmp_less(seat, players.size());
}

void GameDataOnline::AddParticipant(int seat, const Game::GameParticipant& participant) {
  if (HasSeat(seat)) players[seat] = std::make_unique<PlayerOnline>(&participant);
}

void GameDataOnline::ResetValueBeforeBidStart() {
  OpenBids();
  // Starts at 0, unlike the offline table, which counts the auction's winner from the start.
  bidCompleteCount = 0;
}

PlayerOnline* GameDataOnline::GetParticipantInSeat(int seat) const {
  return HasSeat(seat) ? players[seat].get() : nullptr;
}

int GameDataOnline::GetActiveParticipantCount() const {
  if (!room) return 0;
  return static_cast<int>(
      std::ranges::count_if(room->game.participants, &Game::GameParticipant::IsActive));
}

bool GameDataOnline::IsParticipantInSeatActive(int seat) const {
  return room && GetParticipantInSeat(seat);
}

bool GameDataOnline::IsParticipantInSeatBot(int seat) const {
  // The left side has already ruled out a bad index and a null seat, so the element can be used
  // directly.
  return IsParticipantInSeatActive(seat) && players[seat]->IsBot();
}

bool GameDataOnline::IsSeatEmpty(int seat) const {
  if (room) return room->game.IsSeatEmpty(seat);
  util::LogInfo("Room is null");
  return false;
}

void GameDataOnline::SetCurrentBid(int seat, int value) {
  if (Player* player = GetParticipantInSeat(seat)) {
    // Keeps the highest value: after a bid of 18, a later 17 leaves 18 on the record, while the
    // table is still told 17.
    player->maxBidded = std::max(player->maxBidded, value);
  }
  AbstractGameData::SetCurrentBid(seat, value);
}

void GameDataOnline::UpdateScore(int seat, int delta) {
  // `SetFinalScore` takes a total, so the change is added first: a team score of 3 and a delta of
  // -1 store 2.
  SetFinalScore(seat, GetTeamScore(seat) + delta);
}

void GameDataOnline::UpdatePoints(int seat, int delta) {
  (IsTopDown(seat) ? topDownPoint : leftRightPoint) += delta;
}

bool GameDataOnline::IsGameOver() const {
  // The count is compared with `>=`, so with a `roundLength` of 5 the game is over as soon as
  // `roundCount` reaches 5.
  return AbstractGameData::IsGameOver() || roundCount >= roundLength;
}

std::unique_ptr<GameDataOnline> GameDataOnline::Clone() const {
  std::unique_ptr<GameDataOnline> clone(new GameDataOnline(seatCount, deck->Clone()));
  // Assigns the `TableValues` part alone. Players and cards are copied one by one below, and the
  // room is left null.
  static_cast<TableValues&>(*clone) = *this;
  clone->score1 = clone->score2 = 0;
  clone->gain1 = clone->gain2 = clone->gain3 = clone->gain4 = 0;

  // The clone's list is still empty, as `Init` has not run on it. Empty seats are pushed as null
  // so that every index still matches its seat.
  for (const auto& player : players) clone->players.push_back(player ? player->Clone() : nullptr);
  for (const auto& hand : playerCards) clone->playerCards.push_back(core::CloneCards(hand));
  clone->middleCards = core::CloneCards(middleCards);
  // Must follow the copying of the hands: the clone's note has to point at the card in its own
  // hand, not at this table's card or a second copy. It stays null if no hand holds that card.
  if (card7thTrump) clone->card7thTrump = clone->FindHeldCard(card7thTrump->rawValue);
  return clone;
}

core::CardPtr GameDataOnline::FindHeldCard(int rawValue) const {
  for (const core::CardList& hand : playerCards) {
    if (core::CardPtr card = core::FindCard(hand, rawValue)) return card;
  }
  return nullptr;
}

}  // namespace com::quarnel::cardgames::twentynine
