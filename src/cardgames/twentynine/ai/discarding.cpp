// Getting rid of a card: a "gap card" from a short side suit, which opens a void to ruff in later,
// and the cheapest card of all when no rule has a better one.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

bool CanAffordToLoseTrick(const Situation& seen) {
  const int opponentsStillNeed = seen.opponentsNeedAfterTrick();
  if (opponentsStillNeed < (seen.playsLast() ? 2 : 4)) return false;
  const bool everyPointCounts =
      seen.playsLast() && opponentsStillNeed <= 3 && seen.isPartnerBidder();
  return seen.pointsOnTable() <= (everyPointCounts ? 0 : 1);
}

// Second to play, the bidder's partner ruffs any point, and often asks for the trump for nothing.
bool PartnerPrefersToRuff(const Situation& seen) {
  if (!seen.playsSecond() || !seen.isPartnerBidder()) return false;
  return seen.pointsOnTable() > 0 || (!seen.isTrumpShown() && Roll(2) == 1);
}

bool IsFreshSideSuitOfLength(const Situation& seen, int suit, int length) {
  return !seen.isKnownTrump(suit) && seen.gone(suit) <= 1 && seen.held(suit) == length;
}

bool MayAnOpponentRuff(const Situation& seen, int suit) {
  const TrumpCensus trumps(seen);
  return (trumps.previousMayHold && !seen.previousMayHold(suit)) ||
         (trumps.nextMayHold && !seen.nextMayHold(suit));
}

bool IsDiscardTooDear(const Situation& seen, int points) {
  if (seen.isPartnerBidder() && (seen.timesLed(seen.led()) == 0 || points > 1)) return true;

  // The user's partner takes more care than the others not to give a Nine away.
  const bool isUsersPartner = seen.seat == seen.table.GetPartnerSeat(seen.table.userSeatNo);
  const bool isCarefulSeat =
      seen.isBidder() ? seen.playsThird() || seen.playsLast() : seen.playsSecond();
  if (isUsersPartner && isCarefulSeat && points == core::kNinePoints) return true;
  return seen.isDefender() && seen.playsThird() && points > 1;
}

// The suit's lowest card, unless the suit is better left alone.
int SpareLowCard(const Situation& seen, int suit) {
  const int lowest = seen.lowest(suit);
  if (lowest == kNoChoice || seen.isKnownTrump(suit)) return kNoChoice;

  const bool underleadsJack = seen.leads() && seen.holds(Jack(suit));
  const bool isBareNine =
      seen.held(suit) == 1 && seen.holds(Nine(suit)) && seen.isElsewhere(Jack(suit));
  const bool breaksPair =
      !seen.isTrumpShown() && seen.cardAt(lowest).rawValue == Queen(suit) && seen.holds(King(suit));
  return underleadsJack || isBareNine || breaksPair ? kNoChoice : lowest;
}

}  // namespace

int Player::skipTrumpPlayGapCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand()) return kNoChoice;
  const bool partnerWins = seen.partnerWins();
  if (!partnerWins && !CanAffordToLoseTrick(seen)) return kNoChoice;
  if (PartnerPrefersToRuff(seen)) return kNoChoice;
  if (!seen.knowsTrump()) return getSingleGapCard(gameValue, seat);

  if (seen.held(seen.trump()) == 0 || seen.holdsOnly(seen.trump())) return kNoChoice;
  const int singleton = getSingleGapCard(gameValue, seat);
  return singleton != kNoChoice ? singleton : getOneOfTwoCards(gameValue, seat, partnerWins);
}

int Player::getSingleGapCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    if (!IsFreshSideSuitOfLength(seen, suit, 1)) return kGoOn;
    if (seen.holdsNineWithJackGone(suit) && !MayAnOpponentRuff(seen, suit)) return kNoChoice;
    if (seen.holds(Jack(suit)) || seen.areAllGoneAbove(Ace(suit))) return kGoOn;
    return seen.lowest(suit);
  });
}

int Player::getOneOfTwoCards(AbstractGameData& gameValue, int seat, bool max) const {
  const Situation seen(*this, gameValue, seat);
  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    if (!IsFreshSideSuitOfLength(seen, suit, 2) || seen.holdsJackOrNine(suit)) return kGoOn;
    return max ? seen.highest(suit) : seen.lowest(suit);
  });
}

int Player::checkGapCardValidity(AbstractGameData& gameValue, int seat, int selectedIndex) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.partnerWins()) return selectedIndex;
  const int points = seen.cardAt(selectedIndex).pointValue;
  const bool fattensOpenTrick = seen.playsSecond() && seen.pointsOnTable() > 0 && points > 0;
  return fattensOpenTrick || IsDiscardTooDear(seen, points) ? kNoChoice : selectedIndex;
}

// The low card that is worth least; chance decides between suits.
int Player::minPointCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  std::array<int, core::kSuitCount> candidates;
  for (const int suit : kSuits) {
    if (seen.holdsOnly(suit)) return seen.lowest(suit);
    candidates[suit] = SpareLowCard(seen, suit);
  }
  if (std::ranges::max(candidates) == kNoChoice) return kNoChoice;

  const auto cost = [&](int suit) {
    return candidates[suit] == kNoChoice ? core::kPointsPerRound
                                         : seen.cardAt(candidates[suit]).pointValue;
  };
  return candidates[std::ranges::min(DrawSuitOrder(), {}, cost)];
}

// The lowest card of the longest side suit. On the lead, a suit with its Jack does not count.
int Player::minOfmaxCards(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  std::array<int, core::kSuitCount> lengths;
  for (const int suit : kSuits) {
    lengths[suit] = seen.leads() && seen.holds(Jack(suit)) ? 0 : seen.held(suit);
  }
  const int longest = std::ranges::max(lengths);
  for (const int suit : kSuits) {
    if (longest > 0 && lengths[suit] == longest && !seen.isKnownTrump(suit)) {
      return seen.lowest(suit);
    }
  }
  return seen.leads() ? IfFound(playJack(gameValue, seat)).value_or(0) : 0;
}

}  // namespace com::quarnel::cardgames::twentynine
