// The rules of Twenty-nine, written a second time so that they can judge the app: nothing here uses
// its cards or its table. A card is its raw value. A breach of the rules raises `Failure`.
#pragma once

#include <fmt/core.h>

#include <array>
#include <bitset>
#include <optional>
#include <stdexcept>
#include <vector>

#include "util/record.h"

namespace simulate {

// The game is stuck or inconsistent.
class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
  if (!holds) throw Failure(fmt::format(problem, std::forward<Args>(args)...));
}

inline constexpr int kSeats = 4;
inline constexpr int kDeckSize = 32;
inline constexpr int kHandSize = 8;
inline constexpr int kNone = -1;
inline constexpr int kPass = 0;
inline constexpr int kLowestBid = 16;

using CardSet = std::bitset<kDeckSize + 1>;  // By raw value.
using BySide = std::array<int, 2>;           // Seats 0 and 2, then seats 1 and 3.
using Play = std::array<int, 2>;             // A seat and its card.

constexpr int NextSeat(int seat) { return (seat + 1) % kSeats; }
constexpr int SideOf(int seat) { return seat % 2; }
constexpr int SuitOf(int card) { return (card - 1) / kHandSize; }
CardSet SetOf(const std::vector<int>& cards);
// "JS 9S 7D"
std::string Describe(const CardSet& cards);

// One line of the round log.
struct RoundRecord {
  void Fields(util::Archive& field);

  int game = 0;
  int dealer = 0;
  std::array<std::vector<int>, kSeats> hands;  // As dealt.
  int bidder = kNone;
  int bid = 0;  // Before any marriage.
  int trump = kNone;
  int seventh = 0;  // The card that names the trump; 0 when the bidder named it.
  int factor = 1;
  int singleHand = kNone;
  std::vector<Play> plays;
  int revealedAt = kNone;  // Cards played before the reveal.
  bool skipped = false;
  std::optional<int> finalBid;
  std::optional<BySide> points;
  BySide scores{};  // After the round.
};

// Whether the hands and the trump call for a new deal.
bool IsVoidDeal(const RoundRecord& round);

class AuctionReferee {
 public:
  explicit AuctionReferee(int dealer);

  bool IsOver() const { return waiting_.size() == 1; }
  int turn() const { return waiting_[isHoldersTurn_ ? 0 : 1]; }
  // The bid of the seat whose turn it is, or `kPass`.
  void Take(int bid);

  // The holder, who in the end is the bidder.
  int holder() const { return waiting_.front(); }
  int highestBid() const { return highestBid_; }

 private:
  std::vector<int> waiting_;  // The holder, the challenger, then the others that have not passed.
  bool isHoldersTurn_ = true;
  bool isChallenged_ = false;
  int highestBid_ = kLowestBid;
};

class PlayReferee {
 public:
  // Reads the deal and the contract.
  explicit PlayReferee(const RoundRecord& round);

  // By the seat whose turn it is.
  void Reveal();
  void Take(int seat, int card);
  bool IsTrickFull() const;
  void CollectTrick();

  int turn() const { return turn_; }
  const CardSet& hand(int seat) const { return hands_[seat]; }
  const std::vector<Play>& trick() const { return trick_; }
  int trickCount() const { return trickCount_; }
  const BySide& points() const { return points_; }
  int contract() const { return contract_; }
  int trump() const { return trump_; }
  bool IsRevealed() const { return isRevealed_; }
  bool IsSingleHand() const { return lonePlayer_ != kNone; }

  // Of the seat whose turn it is.
  CardSet LegalCards() const;
  // It cannot follow. This is the only way to the trump for a user.
  bool MayAskForTrump() const;
  // A computer bidder may also turn the seventh card over to lead it.
  bool MayReveal() const;

  bool IsOver() const { return trickCount_ == kHandSize || isSingleHandBeaten_; }
  // Whatever else is played or revealed, the result stands.
  bool IsDecided() const;
  BySide ScoresAfter(BySide before) const;

 private:
  CardSet FreeCards() const;
  CardSet FollowingCards() const;
  void ApplyMarriage();

  std::array<CardSet, kSeats> hands_;
  int lonePlayer_;
  int declarer_;
  int contract_;
  int trump_;
  int faceDownCard_;
  int factor_;

  int turn_;
  std::vector<Play> trick_;
  Play best_{};
  int highestRuff_ = 0;
  int trickCount_ = 0;
  BySide points_{};
  bool isRevealed_ = false;
  CardSet owedCards_;  // The seat that has just revealed must play one of them.
  bool isSingleHandBeaten_ = false;
};

}  // namespace simulate
