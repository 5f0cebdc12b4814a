// Follows the app's table through one offline game, frame by frame and across restarts of the app,
// and has the referees judge every change. Whatever a resumed game loses, repeats or takes out of
// turn shows as a breach of the rules.
#pragma once

#include "cardgames/twentynine/game_data_offline.h"
#include "simulate/common/run.h"

namespace simulate {

class TableWatcher {
 public:
  using Table = twentynine::GameDataOffline;

  static constexpr int kGameLength = 6;

  explicit TableWatcher(Run& run) : run_(run) {}

  // Raises `Failure`.
  void Observe(const Table& table);
  // A game resumed during its first deal opens its auction as if the first holder had held at the
  // lowest bid, unless that holder is the user, who is asked first.
  void HoldOpeningBid(int userSeat);

  // Rises with every move, and with nothing else.
  int moveCount() const { return moveCount_; }
  const BySide& scores() const { return scores_; }
  // `kNone` until the trump is chosen.
  int bidder() const { return round_.bidder; }
  // `kNone` while the game goes on.
  int WinningSide() const;
  // The user's, as far as it has been dealt and not played.
  CardSet UserHand() const { return play_ ? play_->hand(0) : SetOf(round_.hands[0]); }
  // Null before the first trick.
  const PlayReferee* play() const { return play_ ? &*play_ : nullptr; }

 private:
  void BeginRound(const Table& table);
  void FollowAuction(const Table& table);
  void FollowTrumpChoice(const Table& table);
  void FollowFactor(const Table& table);
  void FollowSecondDeal(const Table& table);
  void FollowCards(const Table& table);
  void CheckTricks(const Table& table) const;
  void ScoreRound(const Table& table);

  Run& run_;
  int moveCount_ = 0;
  int roundCount_ = 0;
  int nextDealer_ = 0;
  BySide scores_{};

  RoundRecord round_;
  std::optional<AuctionReferee> auction_;
  std::array<int, kSeats> bids_{};
  int lastBidder_ = kNone;
  std::optional<int> trumpChoice_;
  bool isVoid_ = false;
  std::optional<PlayReferee> play_;
  bool isScored_ = false;
};

}  // namespace simulate
