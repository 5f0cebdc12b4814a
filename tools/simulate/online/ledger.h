// What the server has settled at a table: every trick, round and game, for the apps to be held to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lobby_server/server.h"
#include "simulate/common/referee.h"

namespace simulate {

class Ledger {
 public:
  struct Trick {
    Room after;
    int winner;
  };
  struct Result {
    BySide scores;
    bool isForfeit;
    std::map<std::string, std::int64_t> chips;  // By user id, of those who sat there.
  };

  Ledger() = default;
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // Takes the server's observer over. Other tables, to which a user may switch, do not count.
  void Follow(lobby_server::Server& server, int roomId);

  // These raise `Failure` for what the server has not settled. Rounds count from 0.
  const Trick& TrickAt(int gameId, int round, int cardsPlayed) const;
  const RoundRecord& RoundAt(int gameId, int round) const;
  const Result& ResultOf(int gameId) const;

  int TrickCount(int gameId) const;
  const std::vector<RoundRecord>& RoundsOf(int gameId) { return rounds_[gameId]; }
  bool IsOver(int gameId) const { return results_.contains(gameId); }
  // A forfeit closes the table, so only its last game can have one.
  bool HasForfeit() const { return !results_.empty() && results_.rbegin()->second.isForfeit; }

 private:
  std::map<std::array<int, 3>, Trick> tricks_;
  std::map<int, std::vector<RoundRecord>> rounds_;
  std::map<int, Result> results_;
};

}  // namespace simulate
