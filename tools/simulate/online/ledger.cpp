/*
 * Records what one table of the server settles, through callbacks that file each trick, round and
 * game under its game id as it ends. The lookups then hand these records out by reference, and
 * raise a failure when the server has not settled what is asked for. Follow must come first, since
 * nothing else fills the maps.
 */
#include "simulate/online/ledger.h"

#include <algorithm>

namespace simulate {
namespace {

using lobby_server::Table;

BySide SidesOf(const std::vector<int>& values) { return {values.at(0), values.at(1)}; }

// The points are the round's own, while the scores come from the room as it stands once the round
// is settled.
RoundRecord RecordOf(const lobby_server::RoundRecord& round, const Room& after) {
  RoundRecord record{.dealer = round.dealer,
                     .hands = round.hands,
                     .bidder = round.bidder,
                     .bid = round.bid,
                     .trump = round.trump,
                     .seventh = round.seventh,
                     .factor = round.factor,
                     .singleHand = round.singleHand,
                     .revealedAt = round.revealedAt,
                     .skipped = round.skipped,
                     .finalBid = round.finalBid,
                     .points = SidesOf(round.points),
                     .scores = SidesOf(after.game.gameData.scores)};
  for (const auto& turn : round.plays) record.plays.push_back({turn.seat, turn.rawValue});
  return record;
}

}  // namespace

// The callbacks hold this ledger's address, so it must outlive any call that the server makes to
// them.
void Ledger::Follow(lobby_server::Server& server, int roomId) {
  lobby_server::Observer& observer = server.tables().observer;
  observer.onTrick = [this, roomId](const Table& table, const auto&, int winner) {
    if (table.roomId() != roomId) return;
    const Room room = table.Snapshot();
    const auto played = static_cast<int>(table.round().Record().plays.size());
    tricks_[{room.game.gameId, room.game.gameData.roundCount, played}] = {room, winner};
  };
  observer.onRound = [this, roomId](const Table& table, const lobby_server::RoundRecord& round) {
    if (table.roomId() != roomId) return;
    const Room room = table.Snapshot();
    // The position in the list serves as the round number in RoundAt, so this relies on one call
    // per round, in order.
    rounds_[room.game.gameId].push_back(RecordOf(round, room));
  };
  observer.onGame = [this, roomId](const Table& table, const lobby_server::GameRecord& game) {
    if (table.roomId() != roomId) return;
    const Room room = table.Snapshot();
    Result& result = results_[room.game.gameId];
    // Assigning the whole result also empties the chips, so a repeated game id keeps none from
    // before.
    result = {SidesOf(room.game.gameData.scores), game.isForfeit};
    for (const auto& seated : room.game.participants) {
      if (seated.IsActive()) result.chips[seated.participantId] = seated.GetChips();
    }
  };
}

const Ledger::Trick& Ledger::TrickAt(int gameId, int round, int cardsPlayed) const {
  const auto trick = tricks_.find({gameId, round, cardsPlayed});
  Require(trick != tricks_.end(), "the server has no trick that ends with card {}", cardsPlayed);
  return trick->second;
}

const RoundRecord& Ledger::RoundAt(int gameId, int round) const {
  const auto rounds = rounds_.find(gameId);
  Require(rounds != rounds_.end() && round < std::ssize(rounds->second),
          "the app scored a round that the server has not");
  return rounds->second[round];
}

const Ledger::Result& Ledger::ResultOf(int gameId) const {
  Require(IsOver(gameId), "the app ended a game that the server has not");
  return results_.at(gameId);
}

int Ledger::TrickCount(int gameId) const {
  // Scans the tricks of all games: keys {1, 0, 4}, {1, 0, 8} and {2, 0, 4} give 2 for game 1.
  return static_cast<int>(
      std::ranges::count(tricks_, gameId, [](const auto& trick) { return trick.first[0]; }));
}

}  // namespace simulate
