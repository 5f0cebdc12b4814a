/*
 * Replays the offline game in referees of its own by turning each difference between two looks at
 * the table into moves. Within one look the steps follow the course of a round: auction, trump,
 * factor, second deal, cards, score. Several of them may happen between two looks, so each step
 * relies on the earlier ones having brought round_ up to date. What the referees then hold must
 * equal the table, or the run fails.
 */
#include "simulate/offline/table_watcher.h"

#include <algorithm>
#include <span>

namespace simulate {
namespace {

using enum core::GameState;
using Table = TableWatcher::Table;

constexpr int kFirstSetSize = 4;
// Counted from zero, so this is the third card of the second set.
constexpr int kSeventhCardIndex = 6;
// Stands beside the suits as a choice of its own, since the table tells it by a flag and not by
// trumpType.
constexpr int kSeventhCardChoice = 4;
constexpr int kSingleHandFactor = 3;

CardSet SetOf(const core::CardList& cards) {
  CardSet set;
  for (const core::CardPtr& card : cards) set.set(card->rawValue);
  return set;
}

// Keeps the order of the cards, which a set would lose: the second deal is checked against it, and
// the seventh card is found by its place.
std::vector<int> ValuesOf(const core::CardList& cards) {
  std::vector<int> values;
  for (const core::CardPtr& card : cards) values.push_back(card->rawValue);
  return values;
}

// Both numbers are needed: one card held twice while another is missing leaves the count right but
// the set one short. Cards of collected tricks must be back in the deck to be counted.
void CheckEveryCardIsThereOnce(const Table& table) {
  CardSet seen = SetOf(table.deck->allCards) | SetOf(table.middleCards);
  std::size_t count = table.deck->allCards.size() + table.middleCards.size();
  for (const core::CardList& hand : table.playerCards) {
    seen |= SetOf(hand);
    count += hand.size();
  }
  Require(count == kDeckSize && seen.count() == kDeckSize, "the table has {} cards, {} different",
          count, seen.count());
}

}  // namespace

void TableWatcher::Observe(const Table& table) {
  const core::GameState state = table.GameDataState();
  if (state == GS_WAITING_FOR_START) return;
  CheckEveryCardIsThereOnce(table);
  if (table.roundCount != roundCount_) BeginRound(table);

  FollowAuction(table);
  FollowTrumpChoice(table);
  FollowFactor(table);
  // An empty deck tells that the second set is out. This runs once for each round, as it sets the
  // trump.
  if (round_.trump == kNone && table.deck->allCards.empty()) FollowSecondDeal(table);
  if (!play_ && state >= START_TRICK_ROUND) {
    Require(round_.trump != kNone && !isVoid_, "a void or unfinished deal is being played");
    play_.emplace(round_);
  }
  if (play_) {
    FollowCards(table);
    CheckTricks(table);
    if (!isScored_ && state >= ROUND_OVER_ALERT) ScoreRound(table);
  }
  // Compared at every look, so a score that changes anywhere but at the end of a round is caught
  // too.
  const BySide shown{table.topDownScoreValue, table.leftRightScoreValue};
  Require(shown == scores_, "the score is {}:{}, not {}:{}", shown[0], shown[1], scores_[0],
          scores_[1]);
}

// A side wins at 6 or when the other falls to -6: a score of 2 to -6 is won by side 0.
int TableWatcher::WinningSide() const {
  if (scores_[0] >= kGameLength || scores_[1] <= -kGameLength) return 0;
  return scores_[1] >= kGameLength || scores_[0] <= -kGameLength ? 1 : kNone;
}

void TableWatcher::BeginRound(const Table& table) {
  Require(roundCount_ == 0 || isScored_ || isVoid_, "a round was dropped without a result");
  // The count must rise by exactly one, so a round that is repeated or left out after a restart
  // fails here.
  Require(table.roundCount == ++roundCount_ && WinningSide() == kNone, "round {} is not due",
          table.roundCount);
  // Only a scored round moves nextDealer_ on, so after a void deal the same seat must deal again.
  Require(table.dealer == nextDealer_, "seat {} deals, not seat {}", table.dealer, nextDealer_);
  if (isVoid_) run_.Count("void deals");

  round_ = {.dealer = table.dealer};
  std::ranges::transform(table.playerCards, round_.hands.begin(), ValuesOf);
  auction_.emplace(table.dealer);
  bids_.fill(kLowestBid);
  lastBidder_ = kNone;
  trumpChoice_.reset();
  play_.reset();
  isVoid_ = isScored_ = false;
  ++moveCount_;
}

void TableWatcher::HoldOpeningBid(int userSeat) {
  const int holder = auction_->holder();
  // Does nothing once the opening bid has been taken, as the turn has then left the holder.
  if (holder == userSeat || auction_->turn() != holder) return;
  // Marks the holder as the leader already followed, or FollowAuction would take the same bid a
  // second time.
  lastBidder_ = holder;
  auction_->Take(kLowestBid);
  ++moveCount_;
}

// Every seat stands at the lowest bid from the start, so an opening bid shows only in who leads.
void TableWatcher::FollowAuction(const Table& table) {
  const auto hasSpoken = [&](int seat) {
    return table.GetCurrentBid(seat) != bids_[seat] ||
           (table.currentMaxBiddedPlayerNo == seat && lastBidder_ != seat);
  };
  // Takes as many bids as were made since the last look, in the order of turns. A change that is
  // left afterwards belongs to a seat that was not due.
  while (!auction_->IsOver() && hasSpoken(auction_->turn())) {
    const int seat = auction_->turn();
    bids_[seat] = table.GetCurrentBid(seat);
    if (bids_[seat] != kPass) lastBidder_ = seat;
    auction_->Take(bids_[seat]);
    ++moveCount_;
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    Require(!hasSpoken(seat), "seat {} bid out of turn", seat);
  }
}

void TableWatcher::FollowTrumpChoice(const Table& table) {
  // A single hand is left out, and so is the time before the choice. Otherwise the choice is
  // compared again at every look.
  if (table.isSingleHandPlaying || (!trumpChoice_ && !table.isTrumpSettingComplete)) return;
  const int choice = table.is7thCardTrump ? kSeventhCardChoice : table.trumpType;
  if (trumpChoice_) return Require(choice == *trumpChoice_, "the trump was chosen twice");

  Require(auction_->IsOver(), "the trump was chosen during the auction");
  trumpChoice_ = choice;
  round_.bidder = auction_->holder();
  round_.bid = auction_->highestBid();
  if (round_.bidder == 0) run_.Count(fmt::format("trumps of kind {} chosen by the user", choice));
  Require(table.biddedPlayerNo == round_.bidder && table.bidValue == round_.bid,
          "the contract is seat {}'s {}, not seat {}'s {}", table.biddedPlayerNo, table.bidValue,
          round_.bidder, round_.bid);
  ++moveCount_;
}

// A double and a redouble come before the second deal; a single hand after it, unless redoubled.
void TableWatcher::FollowFactor(const Table& table) {
  if (table.scoreFactor == round_.factor) return;
  const bool isDealt = round_.trump != kNone;
  const bool isSingleHand = table.scoreFactor == kSingleHandFactor;
  // The factor has to rise, so one already above 3 leaves no room for a single hand. Judged before
  // the second deal is followed, a double still counts as early when both show in the same look.
  Require(trumpChoice_ && !play_ && table.scoreFactor > round_.factor && isDealt == isSingleHand,
          "the factor went from {} to {}", round_.factor, table.scoreFactor);
  round_.factor = table.scoreFactor;
  if (isSingleHand) round_.singleHand = table.singleHandPlayingPlayer;
  ++moveCount_;
}

void TableWatcher::FollowSecondDeal(const Table& table) {
  Require(trumpChoice_.has_value(), "the second set was dealt before the trump was chosen");
  for (int seat = 0; seat < kSeats; ++seat) {
    const std::vector<int> hand = ValuesOf(table.playerCards[seat]);
    // The first four must keep their order as well, or index 6 would not be the seventh card
    // dealt.
    Require(hand.size() == kHandSize &&
                std::ranges::equal(round_.hands[seat], std::span(hand).first(kFirstSetSize)),
            "seat {} did not keep its first cards and get four more", seat);
    round_.hands[seat] = hand;
  }
  const bool isSeventh = trumpChoice_ == kSeventhCardChoice;
  round_.seventh = isSeventh ? round_.hands[round_.bidder][kSeventhCardIndex] : 0;
  // With choice 4 the suit is known only now, from the bidder's seventh card; any other choice is
  // the suit itself.
  round_.trump = isSeventh ? SuitOf(round_.seventh) : *trumpChoice_;
  isVoid_ = IsVoidDeal(round_);
  ++moveCount_;
}

void TableWatcher::FollowCards(const Table& table) {
  // The reveal goes ahead of the cards, so that a card played in the same look is judged with the
  // trump known.
  if (round_.singleHand == kNone && table.isTrumpShowed != play_->IsRevealed()) {
    const bool isUsers = play_->turn() == 0;
    Require(!isUsers || play_->MayAskForTrump(), "the user revealed the trump without the right");
    play_->Reveal();
    // The number of cards played before the reveal: 5 means that it came ahead of the sixth card.
    round_.revealedAt = static_cast<int>(round_.plays.size());
    if (isUsers) run_.Count("reveals by the user");
    ++moveCount_;
  }
  // By the hands, as a resumed trick may be completed and awarded within one frame.
  const int seat = play_->turn();
  // What the referee's hand still has and the table's has not. A card gone from any other seat is
  // not taken here, and shows in CheckTricks as a hand that differs.
  const CardSet played = play_->hand(seat) & ~SetOf(table.playerCards[seat]);
  for (int card = 1; played.any() && card <= kDeckSize; ++card) {
    if (!played[card]) continue;
    play_->Take(seat, card);
    round_.plays.push_back({seat, card});
    ++moveCount_;
  }
  // Runs after the card is taken: with the fourth card the referee's trick has 4 cards, and an
  // already cleared table has 0, so the trick is collected.
  if (table.middleCards.size() < play_->trick().size()) {
    play_->CollectTrick();
    ++moveCount_;
  }
}

void TableWatcher::CheckTricks(const Table& table) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    Require(SetOf(table.playerCards[seat]) == play_->hand(seat), "seat {} holds other cards", seat);
  }
  Require(table.middleCards.size() == play_->trick().size(), "the trick has other cards");
  const BySide points{table.topDownPoint, table.leftRightPoint};
  Require(points == play_->points(), "the points are {}:{}, not {}:{}", points[0], points[1],
          play_->points()[0], play_->points()[1]);
  if (round_.singleHand != kNone) return;
  Require(table.bidValue == play_->contract() && table.trumpType == round_.trump,
          "the contract is {} in suit {}, not {} in suit {}", table.bidValue, table.trumpType,
          play_->contract(), round_.trump);
}

void TableWatcher::ScoreRound(const Table& table) {
  Require(play_->IsDecided(), "the round ended after {} tricks, undecided", play_->trickCount());
  isScored_ = true;
  nextDealer_ = NextSeat(round_.dealer);
  // Worked out by the referee from the scores before the round; Observe compares them with the
  // table's straight afterwards.
  scores_ = play_->ScoresAfter(scores_);
  // A round may end as soon as it is decided, with tricks left to play.
  round_.skipped = !play_->IsOver();
  round_.finalBid = table.bidValue;
  round_.points = {table.topDownPoint, table.leftRightPoint};
  round_.scores = {table.topDownScoreValue, table.leftRightScoreValue};
  run_.AddRound(round_);
  ++moveCount_;
}

}  // namespace simulate
