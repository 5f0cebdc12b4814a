// Follows one app's online table frame by frame and holds it to the server's ledger: after the
// bets, every trick, round, game and reconnection. Whenever the table is still, it is held to the
// screen too.
#pragma once

#include <set>

#include "simulate/common/run.h"
#include "simulate/online/guest.h"
#include "simulate/online/ledger.h"

namespace simulate {

class GuestWatcher {
 public:
  static constexpr int kFirstGame = 1;  // The server's id for it.

  GuestWatcher(Run& run, Guest& guest, const Ledger& ledger)
      : run_(run), guest_(guest), ledger_(ledger) {}

  // For a guest at the table; `now` is on the server's clock. Raises `Failure`.
  void Observe(double now);

  // The first game has been shown to its end, or the app has found itself in a later one.
  bool HasLeftFirstGame() const { return hasSeenFirstEnd_ || gameId_ > kFirstGame; }
  int tricksChecked() const { return tricksChecked_; }
  // Whether the app itself scored that round of the first game, as the server did.
  bool HasScored(int round) const { return scoredRounds_.contains(round); }

 private:
  using Table = twentynine::GameDataOnline;

  void CheckRestore(const Table& table, double now);
  void CheckStep(const Table& table);
  void CheckTrick(const Table& table);
  void CheckRound(const Table& table);
  void CheckGame(const Table& table);
  void CheckBets();

  Run& run_;
  Guest& guest_;
  const Ledger& ledger_;
  util::Ref<com::quarnel::multiplayer::MultiPlayerClient> client_ = &guest_.client();

  // As of the last frame.
  core::GameState state_ = core::GameState::GS_WAITING_FOR_START;
  std::shared_ptr<Room> room_;
  int serial_ = 0;
  int restoreCount_ = 0;
  std::int64_t pot_ = 0;

  int gameId_ = 0;
  std::optional<double> screenCheckTime_;  // In the app's game time.
  std::optional<double> betsCheckTime_;    // The same.
  bool hasSeenFirstEnd_ = false;
  int tricksChecked_ = 0;
  std::set<int> scoredRounds_;
};

}  // namespace simulate
