/*
 * Judges one round, from the auction to the score, as a state machine. Each move first checks that
 * it is allowed, then updates the round and settles whose turn or which state comes next; steps
 * such as opening the next trick come from outside through `SetState`. Two accounts run side by
 * side: `data_` is the snapshot that changes during play, while `record_` keeps the hands as dealt
 * and the cards played, from which the current hands are worked out anew. Bids come first, then
 * the trump, the answers to multipliers and the cards.
 */
#include "lobby_server/round.h"

#include <algorithm>
#include <utility>

#include "lobby_server/refusal.h"

namespace lobby_server {
namespace {

constexpr int kSuitSize = 8;
constexpr int kSeventhIndex = 6;
constexpr int kNoSuit = -1;
constexpr int kNoBidYet = -1;
constexpr int kMarriageShift = 4;
constexpr int kOutOfReach = 29;  // One more than all the card points.

// The ranks run 7, 8, Q, K, 10, A, 9, J.
constexpr int kQueen = 2;
constexpr int kKing = 3;
constexpr int kPointsByRank[kSuitSize] = {0, 0, 0, 0, 1, 1, 2, 3};

// Cards count from 1, hence the shift: card 17 is suit 16 / 8 = 2 at rank 0, and `CardOf(2, 0)`
// gives 17 back. Within a suit a higher number is a stronger card.
int SuitOf(int card) { return (card - 1) / kSuitSize; }
int PointsOf(int card) { return kPointsByRank[(card - 1) % kSuitSize]; }
int CardOf(int suit, int rank) { return suit * kSuitSize + rank + 1; }

bool Holds(const std::vector<int>& cards, int card) { return std::ranges::count(cards, card) > 0; }

std::vector<int> OfSuit(std::vector<int> cards, int suit) {
  std::erase_if(cards, [suit](int card) { return SuitOf(card) != suit; });
  return cards;
}

// Who has answered the offer of a multiplier.
auto& AnswersTo(auto& data, int multiplier) {
  if (multiplier == kDouble) return data.isDoubleComplete;
  return multiplier == kRedouble ? data.isRedoubleComplete : data.isSinglehandComplete;
}

}  // namespace

Round::Round(int dealer, std::vector<int> cards) : record_{.dealer = dealer} {
  const std::vector<bool> noSeat(kSeats);
  const int first = NextSeat(dealer);
  data_ = {.cards = std::move(cards),
           .isCardPlayed = std::vector<bool>(kDeckSize + 1),
           .bids = std::vector(kSeats, kNoBidYet),
           .isBidComplete = noSeat,
           .currentMaxBidder = kNobody,
           .currentMaxBid = kLowestBid - 1,
           .biddedPlayerNo = kNobody,
           .scoreMultiplier = 1,
           .multiplierCaller = kNobody,
           .isDoubleComplete = noSeat,
           .isRedoubleComplete = noSeat,
           .isSinglehandComplete = noSeat,
           .trumpSuit = kNoSuit,
           .dealer = dealer,
           .baseBidder = first,
           .nextBidder = first,
           .firstPlayingParticipant = first,
           .nextPlayer = first,
           .points = {0, 0}};
  for (int index = 0; index < kDeckSize; ++index) {
    record_.hands[index / kHandSize].push_back(data_.cards.at(index));
  }
}

// The multiplier, final bid and points are kept up in `data_` while the round runs, so `record_`
// alone is out of date in these three.
RoundRecord Round::Record() const {
  RoundRecord record = record_;
  record.factor = data_.scoreMultiplier;
  record.finalBid = data_.bidValue;
  record.points = data_.points;
  return record;
}

std::vector<int> Round::Hand(int seat) const {
  std::vector<int> hand = record_.hands[seat];
  for (const TurnData& play : record_.plays) std::erase(hand, play.rawValue);
  return hand;
}

bool Round::Awaits(int seat) const {
  const bool isInTurns = state() == GameData::WAITING_PARTICIPANT_BID_POINTS ||
                         state() == GameData::WAITING_PARTICIPANT_SET_TRUMP ||
                         state() == GameData::WAITING_TURN_COMPLETE;
  return isInTurns ? seat == data_.nextPlayer : IsOffered(seat);
}

void Round::RequireTurn(int seat, int expectedState) const {
  Require(state() == expectedState && seat == data_.nextPlayer, "It is not your turn for that");
}

// The auction. The base bidder need only match the highest bid; a challenger must exceed it.

int Round::LowestBid(int seat) const {
  // With 18 as the highest bid, the base bidder may say 18 and a challenger 19. Once it is 28 a
  // challenger would need 29, and can only pass.
  return std::max(kLowestBid, data_.currentMaxBid + (seat == data_.baseBidder ? 0 : 1));
}

void Round::Bid(int seat, int bid) {
  RequireTurn(seat, GameData::WAITING_PARTICIPANT_BID_POINTS);
  Require(bid == kPass || (bid >= LowestBid(seat) && bid <= kHighestBid), "The bid is not allowed");
  data_.bids[seat] = bid;
  // Even a pass lifts the maximum from 15 to 16, which `Pass` relies on to see that no bid has
  // gone above the minimum.
  data_.currentMaxBid = std::max({kLowestBid, data_.currentMaxBid, bid});
  if (bid == kPass) return Pass(seat);
  data_.currentMaxBidder = seat;
  AskToBid(seat == data_.baseBidder ? NextSeat(seat) : data_.baseBidder);
}

void Round::Pass(int seat) {
  data_.isBidComplete[seat] = true;
  ++data_.bidCompleteCount;
  if (seat != data_.baseBidder) {
    AskToBid(NextSeat(seat));
  } else if (data_.currentMaxBid == kLowestBid) {
    // Still at 16, so no challenge stands against this seat: the next one takes over as base
    // bidder and may itself bid 16 or pass.
    data_.baseBidder = data_.currentMaxBidder = NextSeat(seat);
    AskToBid(data_.baseBidder);
  } else {
    data_.baseBidder = data_.currentMaxBidder;
    AskToBid(NextSeat(data_.baseBidder));
  }
  // Checked last, since `AskToBid` has by then settled on the one seat that has not passed.
  if (data_.bidCompleteCount == kSeats - 1) CloseAuction();
}

// The loop ends because the auction closes at the third pass, so there is a seat left to find.
void Round::AskToBid(int seat) {
  while (data_.isBidComplete[seat]) seat = NextSeat(seat);
  data_.nextBidder = data_.nextPlayer = seat;
}

void Round::CloseAuction() {
  const int bidder = data_.nextBidder;
  record_.bidder = data_.biddedPlayerNo = bidder;
  // After three opening passes the last seat has not bid at all; it is held to 16 here.
  record_.bid = data_.bidValue = data_.bids[bidder] = data_.currentMaxBid;
  SetState(GameData::WAITING_PARTICIPANT_SET_TRUMP);
}

void Round::SetTrump(int seat, int choice) {
  RequireTurn(seat, GameData::WAITING_PARTICIPANT_SET_TRUMP);
  Require(choice >= 0 && choice <= kSeventhCard, "There is no such suit");
  data_.is7thCardTrump = choice == kSeventhCard;
  // Reads the hand as dealt, in which index 6 falls among the second four cards. The suit of that
  // card then becomes the trump.
  if (data_.is7thCardTrump) record_.seventh = data_.trump7th = record_.hands[seat][kSeventhIndex];
  record_.trump = data_.trumpSuit = data_.is7thCardTrump ? SuitOf(data_.trump7th) : choice;
  data_.nextPlayer = data_.firstPlayingParticipant;
  SetState(GameData::WAITING_PARTICIPANT_DOUBLE);
}

// The multipliers. An offer ends with the first yes, or when all who were asked have declined.

int Round::Offer() const {
  switch (state()) {
    case GameData::WAITING_PARTICIPANT_DOUBLE:
      return kDouble;
    case GameData::WAITING_PARTICIPANT_REDOUBLE:
      return kRedouble;
    case GameData::WAITING_PARTICIPANT_SINGLE_HAND:
      return kSingleHand;
    case GameData::DISTRIBUTING_CARD_TWO:  // Each app asks its user as soon as it has dealt.
      return data_.scoreMultiplier != kRedouble && DealFlaw().empty() ? kSingleHand : 0;
    default:
      return 0;
  }
}

bool Round::IsOffered(int seat) const {
  const int offer = Offer();
  if (offer == 0 || AnswersTo(data_, offer)[seat]) return false;
  const bool isBiddersSide = SideOf(seat) == SideOf(data_.biddedPlayerNo);
  // For a double this holds for the bidder's opponents, for a redouble for the bidder and partner,
  // and for a single hand for every seat.
  return offer == kSingleHand || isBiddersSide == (offer == kRedouble);
}

void Round::Answer(int seat, int multiplier) {
  const int offer = Offer();
  Require(IsOffered(seat) && (multiplier == offer || multiplier == -offer), "That is not on offer");
  AnswersTo(data_, offer)[seat] = true;
  if (multiplier == offer) return Accept(seat, multiplier);
  // A decline closes the offer only when no seat still has it open. If one opponent declines a
  // double, the state stays as it is and the other may yet double.
  for (int other = 0; other < kSeats; ++other) {
    if (IsOffered(other)) return;
  }
  CloseOffer(offer);
}

void Round::Accept(int seat, int multiplier) {
  data_.scoreMultiplier = multiplier;
  data_.multiplierCaller = seat;
  if (multiplier == kDouble) return SetState(GameData::WAITING_PARTICIPANT_REDOUBLE);
  if (multiplier == kSingleHand) {
    record_.singleHand = data_.nextPlayer = data_.firstPlayingParticipant = seat;
    // Without a trump suit no card can ruff. Marking the trump as shown makes the seventh card an
    // ordinary one and rules out a reveal, and a bid of 0 counts as made until a lost trick raises
    // it.
    data_.trumpSuit = kNoSuit;
    data_.isTrumpShowed = true;
    data_.bidValue = 0;
  }
  CloseOffer(multiplier);
}

void Round::CloseOffer(int multiplier) {
  SetState(multiplier == kSingleHand ? GameData::COMPLETE_BIDDING
                                     : GameData::DISTRIBUTING_CARD_TWO);
}

std::string_view Round::DealFlaw() const {
  const auto trumpsOf = [this](int seat) { return OfSuit(record_.hands[seat], record_.trump); };
  const std::vector<int> trumps = trumpsOf(record_.bidder);
  if (data_.is7thCardTrump) {
    if (std::ranges::none_of(trumps, PointsOf)) return "7th trump & No trump point";
    if (trumps.size() == 1) return "7th trump & only 1 trump card";
  }
  const int opponent = NextSeat(record_.bidder);
  const bool isOneSided = trumpsOf(opponent).empty() && trumpsOf(PartnerOf(opponent)).empty();
  return isOneSided ? "All trump cards in one side" : "";
}

// The tricks.

// The face-down seventh card does not count.
std::vector<int> Round::CardsToFollowWith(int seat) const {
  if (data_.turnDatas.empty()) return {};
  std::vector<int> cards = OfSuit(Hand(seat), SuitOf(data_.turnDatas.front().rawValue));
  std::erase(cards, HiddenCard());
  return cards;
}

// Only a bidder who wants to lead the face-down card reveals before the first card of a trick.
bool Round::CanReveal(int seat) const {
  if (data_.isTrumpShowed) return false;
  return data_.turnDatas.empty() ? Holds(Hand(seat), HiddenCard())
                                 : CardsToFollowWith(seat).empty();
}

void Round::Reveal(int seat) {
  RequireTurn(seat, GameData::WAITING_TURN_COMPLETE);
  Require(CanReveal(seat), "The trump cannot be revealed now");
  data_.isTrumpShowed = true;
  // `LegalCards` compares this with the number of plays, so the duty to play a trump lasts for the
  // very next card only.
  record_.revealedAt = static_cast<int>(record_.plays.size());
  ApplyMarriage();
}

// The king and queen of trump, still in one hand, move the bid in their holder's favour.
void Round::ApplyMarriage() {
  for (int seat = 0; seat < kSeats; ++seat) {
    const std::vector<int> hand = Hand(seat);
    if (!Holds(hand, CardOf(data_.trumpSuit, kKing))) continue;
    if (!Holds(hand, CardOf(data_.trumpSuit, kQueen))) continue;
    const int shift = SideOf(seat) == SideOf(record_.bidder) ? -kMarriageShift : kMarriageShift;
    // A bid of 20 becomes 16 or 24. One of 18, lowered for the bidder's side, stops at 16, so the
    // extra value is -2 and not -4.
    data_.bidValue = std::max(kLowestBid, record_.bid + shift);
    data_.bidExtraValue = data_.bidValue - record_.bid;
  }
}

std::vector<int> Round::LegalCards(int seat) const {
  std::vector<int> hand = Hand(seat);
  // The last card can be played even if it is the face-down one, which would otherwise be removed
  // below and leave no move.
  if (hand.size() == 1) return hand;
  const bool hasJustRevealed = record_.revealedAt == std::ssize(record_.plays);
  const std::vector<int> owed =
      hasJustRevealed ? OfSuit(hand, data_.trumpSuit) : CardsToFollowWith(seat);
  std::erase(hand, HiddenCard());
  return owed.empty() ? WithoutLowerTrumps(hand) : owed;
}

// Nobody ruffs below another ruff while holding anything else.
std::vector<int> Round::WithoutLowerTrumps(std::vector<int> cards) const {
  std::vector<int> others = cards;
  for (const TurnData& play : data_.turnDatas) {
    // Only a ruff has a value above 100. Against card 20 played as a ruff, worth 120, card 18
    // would make 118 and is dropped, while 22 stays.
    std::erase_if(others, [&](int card) {
      return SuitOf(card) == data_.trumpSuit && card + kRuffBonus < play.playValue;
    });
  }
  return others.empty() ? cards : others;
}

// Raw values rank the cards of the suit led. A ruff is worth at least 101 and so beats them all;
// any other card is worth 0, as is a trump thrown while the trump is still hidden.
int Round::ValueInTrick(int card) const {
  if (data_.turnDatas.empty() || SuitOf(card) == SuitOf(data_.turnDatas.front().rawValue)) {
    return card;
  }
  return data_.isTrumpShowed && SuitOf(card) == data_.trumpSuit ? card + kRuffBonus : 0;
}

void Round::Play(int seat, int card) {
  RequireTurn(seat, GameData::WAITING_TURN_COMPLETE);
  Require(Holds(LegalCards(seat), card), "That card cannot be played");
  // The value is worked out before the card joins the trick, so a leading card finds the trick
  // empty and counts at its raw value.
  const TurnData play{data_.turnCompleteCount++, seat, card, ValueInTrick(card), PointsOf(card)};
  data_.turnDatas.push_back(play);
  record_.plays.push_back(play);
  data_.nextPlayer = NextSeat(seat);
  if (IsSingleHand() && data_.nextPlayer == PartnerOf(record_.singleHand)) {
    data_.nextPlayer = NextSeat(data_.nextPlayer);
  }
  if (data_.turnCompleteCount == TrickSize()) CloseTrick();
}

void Round::CloseTrick() {
  // A tie cannot win: the leading card is worth at least 1, and only discards share a value, which
  // is 0.
  const int winner = std::ranges::max(data_.turnDatas, {}, &TurnData::playValue).seat;
  for (const TurnData& play : std::exchange(data_.turnDatas, {})) {
    data_.points[SideOf(winner)] += play.pointValue;
    data_.isCardPlayed[play.rawValue] = true;
  }
  data_.turnCompleteCount = 0;
  data_.nextPlayer = data_.lastTrickRoundWinner = winner;
  const bool isSingleHandLost = IsSingleHand() && winner != record_.singleHand;
  if (isSingleHandLost) data_.bidValue = kOutOfReach;
  // The count goes up in the first operand, so it also includes the trick that loses a single
  // hand.
  const bool isLast = ++data_.trickRoundCount == kHandSize || isSingleHandLost;
  SetState(isLast ? GameData::COMPLETE : GameData::TRICK_ROUND_COMPLETE);
}

std::vector<TurnData> Round::LastTrick() const {
  // Steps back over the unfinished trick: after ten plays with two on the table, the result is
  // plays 4 to 7, counted from 0.
  const auto end = record_.plays.end() - data_.turnCompleteCount;
  return {data_.trickRoundCount > 0 ? end - TrickSize() : end, end};
}

// The result.

bool Round::IsDecided() const {
  if (data_.trickRoundCount == 0 || IsSingleHand()) return false;
  const int side = ScoringSide();
  const int lost = data_.points[1 - side];
  if (data_.isTrumpShowed) {
    // With a bid of 20, the round is won at 20 points and lost once the others hold 9, as 28 - 9 =
    // 19. While the trump is hidden the bid might fall to 16, so there the others need 13.
    return data_.points[side] >= data_.bidValue || lost >= kOutOfReach - data_.bidValue;
  }
  // A marriage may yet move the bid either way, so only a defeat can be certain.
  return lost >= kOutOfReach - std::max(kLowestBid, data_.bidValue - kMarriageShift);
}

void Round::Skip() {
  Require(!IsOver() && IsDecided(), "The round cannot be skipped now");
  record_.skipped = true;
  SetState(GameData::SKIPING_ROUND);
}

int Round::ScoringSide() const {
  return SideOf(IsSingleHand() ? record_.singleHand : record_.bidder);
}

int Round::ScoreChange() const {
  // This also holds for a skipped round: `IsDecided` has made sure that the points so far fall on
  // the same side of the bid as the final ones would.
  const bool isMade = data_.points[ScoringSide()] >= data_.bidValue;
  return isMade ? data_.scoreMultiplier : -data_.scoreMultiplier;
}

}  // namespace lobby_server
