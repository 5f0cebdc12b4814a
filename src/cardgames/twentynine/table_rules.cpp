/*
 * Marks the cards a seat may play, gives each card of a trick the value that decides its winner,
 * and applies the reveal of the trump to the contract. SetPlayedCard takes the led suit from the
 * first card and fills the seats' active values, which getCurrentLeaderPlayer compares.
 * showTrumpCard sets isTrumpShowed, and from then on a trump can ruff and a seat that cannot
 * follow may have to beat trumpValue.
 */
#include <algorithm>

#include "cardgames/twentynine/abstract_game_data.h"

namespace com::quarnel::cardgames::twentynine {
namespace {

using core::Card;
using core::CardList;
using core::CardPtr;

void AllowAll(const CardList& hand) {
  for (const CardPtr& card : hand) card->isPlayable = true;
}

// Only takes permission away, so AllowAll has to run first or marks from an earlier turn would
// survive.
void ForbidAllBut(const CardList& hand, int suit) {
  for (const CardPtr& card : hand) {
    if (card->type != suit) card->isPlayable = false;
  }
}

// The hidden seventh card does not count, so a hand whose one card of the suit is that card is
// treated as unable to follow.
bool CanFollow(const CardList& hand, int suit) {
  return std::ranges::any_of(
      hand, [suit](const CardPtr& card) { return card->type == suit && !card->is7thCard; });
}

bool HoldsPair(const CardList& hand, int suit) {
  const auto holds = [&](core::Rank rank) {
    return std::ranges::any_of(hand, [&](const CardPtr& card) {
      return card->type == suit && CardUtil::GetCardRank(*card) == rank;
    });
  };
  return holds(core::kQueen) && holds(core::kKing);
}

}  // namespace

void AbstractGameData::checkPlayerCardValidity(const CardList& hand) {
  AllowAll(hand);
  // Has to come after AllowAll, which would undo it. ForbidAllBut sets no mark to true, so the
  // card stays barred even when its own suit is led.
  if (is7thCardTrump && !isTrumpShowed && card7thTrump) card7thTrump->isPlayable = false;

  const bool canFollow = CanFollow(hand, playType);
  isTrumpEnable = !canFollow;
  if (canFollow) {
    ForbidAllBut(hand, playType);
  } else if (isTrumpShowed && trumpValue > 0) {
    ForbidUndertrumping(hand);
  }
}

void AbstractGameData::ForbidUndertrumping(const CardList& hand) const {
  const auto isLowerTrump = [this](const CardPtr& card) {
    return card->type == trumpType && card->rawValue < trumpValue;
  };
  // A hand of nothing but lower trumps keeps them playable, since barring them would leave no card
  // to play.
  if (std::ranges::all_of(hand, isLowerTrump)) return;
  for (const CardPtr& card : hand) {
    if (isLowerTrump(card)) card->isPlayable = false;
  }
}

void AbstractGameData::checkPlayerCardValidityAfterShowTrump(const CardList& hand) {
  AllowAll(hand);
  if (GetNoOfTrumpCard(hand) > 0) ForbidAllBut(hand, trumpType);
}

void AbstractGameData::checkUserCardValidityAfterShowTrump(const CardList& hand) {
  checkPlayerCardValidityAfterShowTrump(hand);
}

void AbstractGameData::SetPlayedCard(int seat, const Card& card) {
  SetPlayedRawValue(seat, card.rawValue);
  if (trickCompleteCount == 0) playType = card.type;

  if (leadPlayedValue == 0 || card.type == playType) {
    leadPlayedValue = std::max(leadPlayedValue, card.rawValue);
    SetPlayedActiveValue(seat, card.rawValue);
  } else {
    // Judged as the card is played: a trump thrown on another suit before the reveal is worth 0
    // and stays so afterwards. When trump is led, its cards take the branch above and get no
    // bonus.
    const bool ruffs = isTrumpShowed && card.type == trumpType;
    SetPlayedActiveValue(seat, ruffs ? card.rawValue + kRuffBonus : 0);
  }
}

void AbstractGameData::RaiseTrumpValue(int rawValue) {
  const bool ruffs =
      isTrumpShowed && playType != trumpType && CardUtil::GetCardSuit(rawValue) == trumpType;
  if (ruffs) trumpValue = std::max(trumpValue, rawValue);
}

int AbstractGameData::getCurrentLeaderPlayer() const {
  const std::array values{downPlayedActiveValue, rightPlayedActiveValue, topPlayedActiveValue,
                          leftPlayedActiveValue};
  // The position is the seat number, so the array must keep seat order. Of equal values the first
  // wins, which gives seat 0 while all are 0.
  return static_cast<int>(std::ranges::max_element(values) - values.begin());
}

void AbstractGameData::updateSomeValueBeforeCompare() {
  isUserTrumpShowedNow = false;
  if (playType == DIAMOND) ++diamondPlayTypeTime;
  if (playType == CLUB) ++clubPlayTypeTime;
  if (playType == HEART) ++heartPlayTypeTime;
  if (playType == SPADE) ++spadePlayTypeTime;
}

// The defenders win with one point more than the contract leaves them.
int AbstractGameData::getTargetPoint(int player) const {
  const bool isBiddingSide = player == biddedPlayerNo || GetPartnerSeat(player) == biddedPlayerNo;
  return isBiddingSide ? bidValue : core::kPointsPerRound + 1 - bidValue;
}

void AbstractGameData::showTrumpCard(int player) {
  possibleTrumpType = possibleSubTrumpType = NONE;
  isTrumpShowed = true;
  if (isSingleHandPlaying) return;

  // Comes before the target is recorded, because getTargetPoint reads the bidValue that this call
  // may change.
  CheckPair();
  if (is7thCardTrump && card7thTrump) {
    card7thTrump->is7thCard = false;
    UpdateIs7thSelectedOfPlayer();
    card7thTrump = nullptr;
  }
  if (Player* record = GetParticipantInSeat(player)) record->targetPoint = getTargetPoint(player);
}

int AbstractGameData::FindPairHolder() const {
  for (int seat = seatCount - 1; seat >= 0; --seat) {
    if (HoldsPair(playerCards[seat], trumpType)) return seat;
  }
  return NONE;
}

// Each call that finds a pair shifts bidValue again, so it belongs to a single reveal. With a bid
// of 18, a pair on the bidding side gives max(14, 16) = 16 and an extra of -2; a pair on the other
// side gives 22 and an extra of 4.
int AbstractGameData::CheckPair() {
  const int holder = FindPairHolder();
  if (holder == NONE) return NONE;

  const int contract = IsSameTeam(holder, biddedPlayerNo)
                           ? std::max(bidValue - kMarriagePoints, BID_MIN)
                           : bidValue + kMarriagePoints;
  bidExtraValue = contract - bidValue;
  bidValue = contract;
  return holder;
}

bool AbstractGameData::HasTrumpPoint(const CardList& cards) const {
  return card7thTrump && std::ranges::any_of(cards, [this](const CardPtr& card) {
           return card->type == trumpType && card->pointValue > 0;
         });
}

int AbstractGameData::GetNoOfTrumpCard(const CardList& cards) const {
  return static_cast<int>(std::ranges::count(cards, trumpType, &Card::type));
}

}  // namespace com::quarnel::cardgames::twentynine
