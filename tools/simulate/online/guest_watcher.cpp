#include "simulate/online/guest_watcher.h"

#include <algorithm>
#include <numeric>

#include "simulate/online/agreement.h"

namespace simulate {
namespace {

using enum core::GameState;

// Seconds.
constexpr double kTimeToRest = 0.95;
constexpr double kTimeToBet = 1.6;
// With less left of the server's wait, the user's own may be over, and the computer answers.
constexpr double kLongestWaitWithQuestion = 9;
constexpr double kMillisecond = 0.001;

}  // namespace

void GuestWatcher::Observe(double now) {
  const Table& table = *guest_.table();
  const double gameTime = guest_.app.runtime().clock().gameTime;
  const bool isRestored = std::exchange(restoreCount_, guest_.restoreCount) != restoreCount_;
  const bool hasStepped = std::exchange(state_, table.GameDataState()) != state_;
  const bool hasHeard = std::exchange(serial_, client_->LastRoomUpdateSerial()) != serial_;
  gameId_ = table.room->game.gameId;
  if (isRestored) {
    CheckRestore(table, now);
  } else if (hasStepped) {
    CheckStep(table);
  }
  if (hasStepped && state_ == GS_GAME_OVER) CheckGame(table);
  room_ = table.room;

  // A reconnection compares the pot itself. The bets may begin in the frame that brings the deal
  // too, when a late update comes with the one that it waited for: the pot leaving 0 tells.
  const bool haveBetsBegun = std::exchange(pot_, table.GetPot()) == 0 && pot_ > 0;
  if (isRestored) {
    betsCheckTime_.reset();
  } else if ((hasStepped && state_ == GS_BETTING) || haveBetsBegun) {
    betsCheckTime_ = gameTime + kTimeToBet;
  }
  if (betsCheckTime_ && gameTime >= *betsCheckTime_) {
    betsCheckTime_.reset();
    CheckBets();
  }

  if (isRestored || hasStepped || hasHeard) {
    const double restTime = gameTime + (state_ == GS_BETTING ? kTimeToBet : kTimeToRest);
    screenCheckTime_ = std::max(restTime, screenCheckTime_.value_or(0));
  }
  if (!screenCheckTime_ || gameTime < *screenCheckTime_) return;
  screenCheckTime_.reset();
  CheckScreen(guest_, !betsCheckTime_);
  CheckChoices(guest_);
}

// An app takes one message a frame, so the table's room is now the snapshot of the server's reply.
// A hostile server may have changed that reply: the table is held against it as the server wrote
// it. A table whose pot has gone to the winners has nothing left to restore.
void GuestWatcher::CheckRestore(const Table& table, double now) {
  const Room& snapshot = guest_.restoreAsSent ? *guest_.restoreAsSent : *table.room;
  const bool isSameRound = room_->game.gameData.roundCount == snapshot.game.gameData.roundCount;
  run_.Count(fmt::format("reconnections from game state {} to {}, {} round in state {:3}",
                         room_->GameState(), snapshot.GameState(), isSameRound ? "same" : " new",
                         snapshot.GameDataState()));
  Require(table.room != room_, "the table kept its old snapshot");
  Require(serial_ == snapshot.eventSerial, "the app counts updates from another serial");
  Require((state_ == GS_GAME_OVER) == (snapshot.GameState() == Game::STATE_COMPLETE),
          "the app is in state {} and the game in state {}", static_cast<int>(state_),
          snapshot.GameState());
  if (state_ == GS_GAME_OVER && table.GetPot() == 0) return;
  CheckTable(table, snapshot);
  if (now - static_cast<double>(snapshot.lastEventTime) * kMillisecond < kLongestWaitWithQuestion) {
    CheckUserIsAsked(guest_, snapshot);
  }
}

void GuestWatcher::CheckStep(const Table& table) {
  if (state_ == GS_WAITING_FOR_TAKING_CARD || state_ == GS_COMPARING) CheckTrick(table);
  if (state_ == GS_WAITING_FOR_NEW_ROUND) CheckRound(table);
}

// The round's score comes later in the app than at the server.
void GuestWatcher::CheckTrick(const Table& table) {
  const int cardsPlayed = std::reduce(table.playedCard.begin(), table.playedCard.end());
  const Ledger::Trick& trick = ledger_.TrickAt(gameId_, table.roundCount, cardsPlayed);
  CheckTable(table, trick.after, !betsCheckTime_);
  Require(table.GetLastTrickWinner() == trick.winner, "seat {} won the trick, not seat {}",
          trick.winner, table.GetLastTrickWinner());
  if (gameId_ == kFirstGame) ++tricksChecked_;
  run_.Count("tricks compared with the server's");
}

// The acknowledgement of a skip can overtake a lost update, and then only the score is sure.
void GuestWatcher::CheckRound(const Table& table) {
  const int index = table.roundCount - 1;
  const RoundRecord& round = ledger_.RoundAt(gameId_, index);
  Require(BySide{table.topDownScoreValue, table.leftRightScoreValue} == round.scores,
          "round {} was scored differently", table.roundCount);
  const bool isSame = table.bidValue == round.finalBid &&
                      BySide{table.topDownPoint, table.leftRightPoint} == round.points;
  Require(isSame || (round.skipped && run_.options().hasFaults),
          "round {} ended with another contract or other points", table.roundCount);
  if (isSame && gameId_ == kFirstGame) scoredRounds_.insert(index);
}

void GuestWatcher::CheckGame(const Table& table) {
  const Ledger::Result& result = ledger_.ResultOf(gameId_);
  const std::int64_t chips = result.chips.at(guest_.profile().UserId());
  Require(BySide{table.topDownScoreValue, table.leftRightScoreValue} == result.scores,
          "the game ended with other scores than the server's");
  Require(guest_.profile().CurrentChips() == chips, "the app has {} chips and the server {}",
          guest_.profile().CurrentChips(), chips);
  Require(guest_.app.IsShown("gameOverAlert"), "the game's result is not shown");
  hasSeenFirstEnd_ = true;
  run_.Count("game results compared with the server's");
}

// The pot stays as the bets left it until the game is over; a game the server has moved on from
// is no longer the app's to show.
void GuestWatcher::CheckBets() {
  const lobby_server::Table* servers = guest_.serverTable();
  if (!servers || state_ == GS_GAME_OVER) return;
  const Room room = servers->Snapshot();
  if (room.game.gameId != gameId_ || room.GameState() != Game::STATE_RUNNING) return;
  CheckPot(guest_, room.pot);
  run_.Count("pots compared with the server's");
}

}  // namespace simulate
