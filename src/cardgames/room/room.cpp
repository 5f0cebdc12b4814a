#include "cardgames/room/room.h"

#include <utility>

#include "util/log.h"

using enum util::Role;

namespace {

using Participant = Game::GameParticipant;

bool HasSeat(const Game& game, int seat) {
  return seat >= 0 && std::cmp_less(seat, game.participants.size());
}

bool HasStatus(const Game& game, int seat, std::string_view status) {
  return HasSeat(game, seat) && game.participants[seat].status == status;
}

bool HasStatusOrLog(const Game& game, int seat, std::string_view status) {
  if (!HasSeat(game, seat)) util::LogInfo("seat does not exist");
  return HasStatus(game, seat, status);
}

}  // namespace

const Participant* Game::GetParticipantInSeat(int seat) const {
  if (HasSeat(*this, seat)) return &participants[seat];
  util::LogInfo("no such seat exists");
  return nullptr;
}

Participant* Game::GetParticipantInSeat(int seat) {
  return const_cast<Participant*>(std::as_const(*this).GetParticipantInSeat(seat));
}

bool Game::IsSeatEmpty(int seat) const {
  return HasStatusOrLog(*this, seat, Participant::GameParticipantStatusNull);
}

bool Game::IsParticipantActive(int seat) const {
  return HasStatusOrLog(*this, seat, Participant::GameParticipantStatusActive);
}

bool Game::IsParticipantDisconnected(int seat) const {
  return HasStatus(*this, seat, Participant::GameParticipantStatusDisconnected);
}

int Room::TotalParticipantCount() const {
  // Added wide: both counts come from the server.
  return static_cast<int>(std::int64_t{ActiveParticipantCount()} + PendingParticipantCount());
}

bool Room::IsSeatEmpty(int seat) const {
  return HasStatus(game, seat, Participant::GameParticipantStatusNull);
}

bool Room::IsParticipantActive(int seat) const {
  return HasStatus(game, seat, Participant::GameParticipantStatusActive);
}

bool Room::IsParticipantBot(int seat) const {
  return HasStatus(game, seat, Participant::GameParticipantStatusBOT);
}

bool Room::IsParticipantLeft(int seat) const {
  return HasStatus(game, seat, Participant::GameParticipantStatusLeft);
}

void Game::GameParticipant::Fields(util::Archive& field) {
  field("status", status);
  field("participantId", participantId, kIdentifies);
  field("displayName", displayName);
  field("loginMethod", loginMethod);
  field("displayImage", displayImage);
  field("country", country);
  field("currentChips", currentChips);
}

void Game::GameSettings::Fields(util::Archive& field) {
  field("maxParticipants", maxParticipants);
  field("cardsPerHand", cardsPerHand);
  field("roundPerGame", roundPerGame);
}

// The state, like a code, chooses what the table does with the message: no default may stand in.
// Of the counters and seats, only those that the table reads identify; the others, such as
// `lastTrickRoundWinner`, are the server's and keep their defaults whatever they hold. The highest
// bidder, the multiplier and its caller are among them: the restore checks them against what it
// reads, or derives them by the rules of the game.
void Game::GameData::Fields(util::Archive& field) {
  field("state", state, kIdentifies);
  field("cards", cards, kIdentifies);
  field("isCardPlayed", isCardPlayed);
  field("bids", bids);
  field("isBidComplete", isBidComplete);
  field("bidCompleteCount", bidCompleteCount, kIdentifies);
  field("currentMaxBidder", currentMaxBidder);
  field("currentMaxBid", currentMaxBid);
  field("bidValue", bidValue);
  field("biddedPlayerNo", biddedPlayerNo, kIdentifies);
  field("scoreMultiplier", scoreMultiplier);
  field("multiplierCaller", multiplierCaller);
  field("doubleBidCompletedCount", doubleBidCompletedCount);
  field("isDoubleComplete", isDoubleComplete);
  field("redoubleBidCompletedCount", redoubleBidCompletedCount);
  field("isRedoubleComplete", isRedoubleComplete);
  field("singleHandBidCompletedCount", singleHandBidCompletedCount);
  field("isSinglehandComplete", isSinglehandComplete);
  field("trumpSuit", trumpSuit, kIdentifies);
  field("trump7th", trump7th, kIdentifies);
  field("isTrumpShowed", isTrumpShowed);
  field("is7thCardTrump", is7thCardTrump);
  field("trickWinCounts", trickWinCounts);
  field("turnDatas", turnDatas, kIdentifies);
  field("isTurnComplete", isTurnComplete);
  field("turnCompleteCount", turnCompleteCount, kIdentifies);
  field("dealer", dealer, kIdentifies);
  field("baseBidder", baseBidder, kIdentifies);
  field("nextBidder", nextBidder, kIdentifies);
  field("firstPlayingParticipant", firstPlayingParticipant, kIdentifies);
  field("nextPlayer", nextPlayer, kIdentifies);
  field("lastTrickRoundWinner", lastTrickRoundWinner);
  field("lastRoundWinner", lastRoundWinner, kIdentifies);
  field("trickRoundCount", trickRoundCount, kIdentifies);
  field("roundCount", roundCount, kIdentifies);
  field("scores", scores);
  field("points", points);
  field("gameLength", gameLength);
  field("roundLength", roundLength);
  field("bidExtraValue", bidExtraValue);
}

void Game::Fields(util::Archive& field) {
  field("gameId", gameId, kIdentifies);
  field("roundId", roundId, kIdentifies);
  field("state", state, kIdentifies);
  field("activeParticipantCount", activeParticipantCount);
  field("pendingParticipantCount", pendingParticipantCount);
  field("botParticipantCount", botParticipantCount);
  field("participants", participants, kIdentifies);
  field("gameSettings", gameSettings);
  field("gameData", gameData, kIdentifies);
}

void Room::Fields(util::Archive& field) {
  field("eventSerial", eventSerial, kIdentifies);
  field("lastEventTime", lastEventTime);
  field("accessType", accessType, kIdentifies);
  field("roomId", roomId, kIdentifies);
  field("tableId", tableId, kIdentifies);
  field("bet", bet);
  field("pot", pot);
  field("seatCount", seatCount);
  field("initialParticipantCount", initialParticipantCount);
  field("game", game, kIdentifies);
  field("isSkipEnabled", isSkipEnabled);
  field("isBidForAFKUser", isBidForAFKUser);
}
