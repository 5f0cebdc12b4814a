/*
 * Judges an auction and the play of a round by keeping its own account of them and raising
 * `Failure` at the first illegal step. `AuctionReferee` follows the bids. `PlayReferee` starts
 * from a `RoundRecord` and is fed each reveal and card, with `CollectTrick` due after every full
 * trick before the next card. Both rest on the numbering of cards from 1 to 32, eight to a suit
 * and rising in strength, so sets are bit masks and cards of one suit compare as plain numbers.
 */
#include "simulate/common/referee.h"

#include <algorithm>

namespace simulate {
namespace {

// From weakest to strongest. The position is the rank, so the jack of spades is 3 * 8 + 7 + 1 =
// 32.
constexpr std::string_view kRanks = "78QKTA9J";
constexpr std::string_view kSuits = "DCHS";
// In the order of `kRanks`. A suit adds up to 7 and four suits to `kPointsInDeck`.
constexpr std::array kPointsByRank{0, 0, 0, 0, 1, 1, 2, 3};
constexpr int kPointsInDeck = 28;
constexpr int kHighestBid = 28;
constexpr int kMarriage = 4;

int RankOf(int card) { return (card - 1) % kHandSize; }

int CardOf(int suit, char rank) {
  return suit * kHandSize + static_cast<int>(kRanks.find(rank)) + 1;
}

// From `lowest` to `highest`, both included.
CardSet Span(int lowest, int highest) {
  // Sets the bits from `lowest` to `highest`: for 9 to 16 it is 2^17 - 2^9. A `highest` of 32
  // shifts by 33, hence the 64-bit constant.
  return CardSet((1ull << (highest + 1)) - (1ull << lowest));
}

CardSet Suit(int suit) { return Span(CardOf(suit, '7'), CardOf(suit, 'J')); }

// `wanted`, unless the hand has none of them.
CardSet Preferring(const CardSet& hand, const CardSet& wanted) {
  return (hand & wanted).any() ? hand & wanted : hand;
}

}  // namespace

CardSet SetOf(const std::vector<int>& cards) {
  CardSet set;
  for (const int card : cards) set.set(card);
  return set;
}

std::string Describe(const CardSet& cards) {
  std::string text;
  for (int card = kDeckSize; card > 0; --card) {
    if (!cards[card]) continue;
    text +=
        fmt::format("{}{}{}", text.empty() ? "" : " ", kRanks[RankOf(card)], kSuits[SuitOf(card)]);
  }
  return text;
}

void RoundRecord::Fields(util::Archive& field) {
  field("game", game);
  field("dealer", dealer);
  field("hands", hands);
  field("bidder", bidder);
  field("bid", bid);
  field("trump", trump);
  field("seventh", seventh);
  field("factor", factor);
  field("singleHand", singleHand);
  field("plays", plays);
  field("revealedAt", revealedAt);
  field("skipped", skipped);
  field("finalBid", finalBid);
  field("points", points);
  field("scores", scores);
}

// With a seventh card, the deal is void if the bidder holds just one trump or none from the ten
// up. In any case it is void if neither opponent has a trump.
bool IsVoidDeal(const RoundRecord& round) {
  const auto trumpsOf = [&](int seat) {
    return SetOf(round.hands[seat % kSeats]) & Suit(round.trump);
  };
  const CardSet own = trumpsOf(round.bidder);
  const CardSet honours = Span(CardOf(round.trump, 'T'), CardOf(round.trump, 'J'));
  if (round.seventh != 0 && (own.count() == 1 || (own & honours).none())) return true;
  return (trumpsOf(round.bidder + 1) | trumpsOf(round.bidder + 3)).none();
}

// With dealer 1 the order is 2, 3, 0, 1: seat 2 opens and seat 3 is its first challenger.
AuctionReferee::AuctionReferee(int dealer) {
  for (int seat = dealer + 1; seat <= dealer + kSeats; ++seat) waiting_.push_back(seat % kSeats);
}

void AuctionReferee::Take(int bid) {
  Require(!IsOver(), "a bid after the end of the auction");
  if (bid == kPass) {
    // Removing the holder moves the challenger to the front, which makes it the holder. If the
    // first three seats pass, the last one holds at 16 without being asked.
    std::erase(waiting_, turn());
    // A new holder that has not bid yet opens; otherwise the next challenger speaks.
    isHoldersTurn_ = isHoldersTurn_ && !isChallenged_;
    return;
  }
  // The holder need only match: at 18 it may bid from 18, the challenger from 19.
  const int lowest = highestBid_ + (isHoldersTurn_ ? 0 : 1);
  Require(bid >= lowest && bid <= kHighestBid, "seat {} bid {} from {}", turn(), bid, lowest);
  highestBid_ = bid;
  isChallenged_ |= !isHoldersTurn_;
  isHoldersTurn_ = !isHoldersTurn_;
}

PlayReferee::PlayReferee(const RoundRecord& round)
    : lonePlayer_(round.singleHand),
      declarer_(IsSingleHand() ? lonePlayer_ : round.bidder),
      contract_(round.bid),
      trump_(round.trump),
      faceDownCard_(IsSingleHand() ? 0 : round.seventh),
      factor_(round.factor),
      turn_(IsSingleHand() ? lonePlayer_ : NextSeat(round.dealer)) {
  std::ranges::transform(round.hands, hands_.begin(), SetOf);
}

// Without a face-down card this resets bit 0, which stands for no card. For a seat that does not
// hold the face-down card, nothing changes either.
CardSet PlayReferee::FreeCards() const { return CardSet(hands_[turn_]).reset(faceDownCard_); }

// Empty both for a leader and for a seat that cannot follow; callers tell them apart by the trick.
CardSet PlayReferee::FollowingCards() const {
  return trick_.empty() ? CardSet() : FreeCards() & Suit(SuitOf(trick_.front()[1]));
}

// The face-down card is playable only when it is the last one or is owed after a reveal. A seat
// that cannot follow must beat an earlier ruff or discard: against a ruff of 28 in spades, 25 to
// 28 are barred unless nothing else is left.
CardSet PlayReferee::LegalCards() const {
  if (owedCards_.any()) return owedCards_;
  const CardSet free = FreeCards();
  if (free.none()) return hands_[turn_];
  if (FollowingCards().any()) return FollowingCards();
  if (highestRuff_ == 0) return free;
  return Preferring(free, ~Span(CardOf(trump_, '7'), highestRuff_));
}

bool PlayReferee::MayAskForTrump() const { return !trick_.empty() && MayReveal(); }

bool PlayReferee::MayReveal() const {
  if (isRevealed_ || IsSingleHand() || IsTrickFull()) return false;
  // A leader may reveal only if it holds the face-down card itself.
  return trick_.empty() ? FreeCards() != hands_[turn_] : FollowingCards().none();
}

void PlayReferee::Reveal() {
  Require(MayReveal(), "seat {} revealed the trump after {} cards of the trick, holding {}", turn_,
          trick_.size(), Describe(hands_[turn_]));
  isRevealed_ = true;
  // Reads `faceDownCard_`, so it must run before that is cleared. A seat that could not follow
  // owes any trump it holds, the face-down one included.
  owedCards_ = trick_.empty() ? SetOf({faceDownCard_}) : Preferring(hands_[turn_], Suit(trump_));
  faceDownCard_ = 0;
  ApplyMarriage();
}

// Counts only a king and queen still in one hand at the reveal. A contract of 18 falls to 16, not
// 14, for the declarer's side, or rises to 22 for the other.
void PlayReferee::ApplyMarriage() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!hands_[seat][CardOf(trump_, 'K')] || !hands_[seat][CardOf(trump_, 'Q')]) continue;
    contract_ = SideOf(seat) == SideOf(declarer_) ? std::max(contract_ - kMarriage, kLowestBid)
                                                  : contract_ + kMarriage;
  }
}

void PlayReferee::Take(int seat, int card) {
  Require(!IsOver() && !IsTrickFull() && seat == turn_, "seat {} played out of turn", seat);
  Require(LegalCards().test(card), "seat {} played {} but may play only {}", seat,
          Describe(SetOf({card})), Describe(LegalCards()));
  hands_[seat].reset(card);
  trick_.push_back({seat, card});
  owedCards_.reset();

  const bool follows = SuitOf(card) == SuitOf(trick_.front()[1]);
  // When trump is led, trumps follow suit and are not ruffs, so `highestRuff_` stays 0 and the
  // highest card wins.
  const bool outruffs = !follows && isRevealed_ && SuitOf(card) == trump_ && card > highestRuff_;
  if (outruffs) highestRuff_ = card;
  if (trick_.size() == 1 || outruffs || (follows && highestRuff_ == 0 && card > best_[1])) {
    best_ = trick_.back();
  }

  turn_ = NextSeat(seat);
  const bool sitsOut = IsSingleHand() && turn_ == NextSeat(NextSeat(lonePlayer_));
  if (sitsOut) turn_ = NextSeat(turn_);
}

bool PlayReferee::IsTrickFull() const { return std::ssize(trick_) == kSeats - IsSingleHand(); }

void PlayReferee::CollectTrick() {
  Require(IsTrickFull(), "a trick of {} cards was collected", trick_.size());
  // The winner must be set first, as the points go to the side of `turn_`.
  turn_ = best_[0];
  for (const auto& [seat, card] : trick_) points_[SideOf(turn_)] += kPointsByRank[RankOf(card)];
  isSingleHandBeaten_ = IsSingleHand() && turn_ != lonePlayer_;
  trick_.clear();
  highestRuff_ = 0;
  ++trickCount_;
}

// Compares the declarer's points so far, and the most still reachable, with the contract. Before
// the reveal a marriage may yet move it by 4: a contract of 20 is surely made at 24 points and
// surely lost once fewer than 16 are reachable.
bool PlayReferee::IsDecided() const {
  if (IsOver() || IsSingleHand()) return IsOver();
  const int least = points_[SideOf(declarer_)];
  const int most = kPointsInDeck - points_[SideOf(NextSeat(declarer_))];
  const int swing = isRevealed_ ? 0 : kMarriage;
  return least >= contract_ + swing || most < std::max(contract_ - swing, kLowestBid);
}

BySide PlayReferee::ScoresAfter(BySide before) const {
  const int side = SideOf(declarer_);
  const bool isWon = IsSingleHand() ? !isSingleHandBeaten_ : points_[side] >= contract_;
  // Only the declarer's side gains or loses; the other score stays.
  before[side] += isWon ? factor_ : -factor_;
  return before;
}

}  // namespace simulate
