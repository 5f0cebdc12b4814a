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
  field("status", status, kIdentifies);  // An empty seat is no default for a taken one.
  field("participantId", participantId, kIdentifies);
  field("displayName", displayName);
  field("loginMethod", loginMethod, kUnread);
  field("displayImage", displayImage);
  field("country", country);
  field("currentChips", currentChips);
}

void Game::GameSettings::Fields(util::Archive& field) {
  field("maxParticipants", maxParticipants);
  field("cardsPerHand", cardsPerHand);
  field("roundPerGame", roundPerGame);
}

// The table rebuilds a round from every field that it reads, so no default may stand in for any
// of them: a state, like a code, chooses its path, and a flag or a count that reads as false or 0
// would be taken for the server's. The others are the server's own and concern nobody here. The
// highest bidder, the multiplier and its caller are among them: the restore takes them only where
// they agree with what it reads, and otherwise derives them by the rules of the game.
void Game::GameData::Fields(util::Archive& field) {
  field("state", state, kIdentifies);
  field("cards", cards, kIdentifies);
  field("isCardPlayed", isCardPlayed, kIdentifies);
  field("bids", bids, kIdentifies);
  field("isBidComplete", isBidComplete, kIdentifies);
  field("bidCompleteCount", bidCompleteCount, kIdentifies);
  field("currentMaxBidder", currentMaxBidder, kUnread);
  field("currentMaxBid", currentMaxBid, kIdentifies);
  field("bidValue", bidValue, kIdentifies);
  field("biddedPlayerNo", biddedPlayerNo, kIdentifies);
  field("scoreMultiplier", scoreMultiplier, kUnread);
  field("multiplierCaller", multiplierCaller, kUnread);
  field("doubleBidCompletedCount", doubleBidCompletedCount, kUnread);
  field("isDoubleComplete", isDoubleComplete, kIdentifies);
  field("redoubleBidCompletedCount", redoubleBidCompletedCount, kUnread);
  field("isRedoubleComplete", isRedoubleComplete, kIdentifies);
  field("singleHandBidCompletedCount", singleHandBidCompletedCount, kUnread);
  field("isSinglehandComplete", isSinglehandComplete, kIdentifies);
  field("trumpSuit", trumpSuit, kIdentifies);
  field("trump7th", trump7th, kIdentifies);
  field("isTrumpShowed", isTrumpShowed, kIdentifies);
  field("is7thCardTrump", is7thCardTrump, kIdentifies);
  field("trickWinCounts", trickWinCounts, kUnread);
  field("turnDatas", turnDatas, kIdentifies);
  field("isTurnComplete", isTurnComplete, kUnread);
  field("turnCompleteCount", turnCompleteCount, kIdentifies);
  field("dealer", dealer, kIdentifies);
  field("baseBidder", baseBidder, kIdentifies);
  field("nextBidder", nextBidder, kIdentifies);
  field("firstPlayingParticipant", firstPlayingParticipant, kIdentifies);
  field("nextPlayer", nextPlayer, kIdentifies);
  field("lastTrickRoundWinner", lastTrickRoundWinner, kUnread);
  field("lastRoundWinner", lastRoundWinner);  // Only logged.
  field("trickRoundCount", trickRoundCount, kIdentifies);
  field("roundCount", roundCount, kIdentifies);
  field("scores", scores, kIdentifies);
  field("points", points, kIdentifies);
  field("gameLength", gameLength, kIdentifies);
  field("roundLength", roundLength, kIdentifies);
  field("bidExtraValue", bidExtraValue, kIdentifies);
}

void Game::Fields(util::Archive& field) {
  field("gameId", gameId, kIdentifies);
  field("roundId", roundId, kIdentifies);
  field("state", state, kIdentifies);
  field("activeParticipantCount", activeParticipantCount, kIdentifies);
  field("pendingParticipantCount", pendingParticipantCount, kIdentifies);
  field("botParticipantCount", botParticipantCount, kUnread);
  field("participants", participants, kIdentifies);
  field("gameSettings", gameSettings, kUnread);
  field("gameData", gameData, kIdentifies);
}

void Room::Fields(util::Archive& field) {
  field("eventSerial", eventSerial, kIdentifies);
  field("lastEventTime", lastEventTime);
  field("accessType", accessType, kIdentifies);
  field("roomId", roomId, kIdentifies);
  field("tableId", tableId, kIdentifies);
  field("bet", bet, kIdentifies);  // The stakes move the user's chips.
  field("pot", pot, kIdentifies);
  field("seatCount", seatCount, kIdentifies);
  field("initialParticipantCount", initialParticipantCount, kUnread);
  field("game", game, kIdentifies);
  field("isSkipEnabled", isSkipEnabled, kIdentifies);
  field("isBidForAFKUser", isBidForAFKUser, kIdentifies);
}
