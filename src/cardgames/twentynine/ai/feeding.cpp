// Putting points into a trick that the partner is winning, without giving up a later trick.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

using PointsBySuit = std::array<int, core::kSuitCount>;
// Being below any real point value, it is the maximum over the suits just when no suit has a spare
// card. Test for it before asking DearestSpareCard, which would otherwise look for a card worth
// -1.
constexpr int kNothingToSpare = -1;

// An honour can be spared when the seat holds the card that takes its place, or nobody else holds
// the suit any more.
bool CanSpareNine(const Situation& seen, int suit) {
  return seen.holdsNextBelow(Nine(suit), Queen(suit)) || seen.out(suit) == 0;
}

bool CanSpareAce(const Situation& seen, int suit) {
  // Exactly three cards do not qualify. With gone at 0, an Ace from two or four goes, while one
  // from three needs the next card below it or nobody else left in the suit.
  const bool isFreshDoubletonOrLong =
      seen.gone(suit) == 0 && (seen.held(suit) == 2 || seen.held(suit) >= 4);
  return seen.holdsNextBelow(Ace(suit), Eight(suit)) || seen.out(suit) == 0 ||
         isFreshDoubletonOrLong;
}

bool CanSpareTen(const Situation& seen, int suit) {
  // The Ten goes more readily than the Ace: one other card of the suit is enough, whatever its
  // rank.
  return seen.holdsNextBelow(Ten(suit), Eight(suit)) || seen.held(suit) > 1 || seen.out(suit) == 1;
}

// It does not check that the hand holds an Ace or Ten, so callers must settle that beforehand or
// within `gives`.
int AceOrTenIf(const Situation& seen, int suit, bool gives) {
  return gives ? seen.aceOrTen(suit) : kNoChoice;
}

// The highest of Nine, Ace and Ten in hand decides, with no falling through to the next branch. A
// Nine that must stay lets a smaller point go only if the Ten is held, so Nine and Ace without the
// Ten give no choice.
int FeedLedSideSuit(const Situation& seen, int suit) {
  const bool pointReachesTarget = seen.pointsMissing() <= core::kAceOrTenPoints;
  if (seen.holds(Nine(suit))) {
    // Reaching the target comes before saving the Nine, since the card is then worth more now than
    // in a later trick.
    if (seen.pointsMissing() <= core::kNinePoints || CanSpareNine(seen, suit)) {
      return seen.nine(suit);
    }
    return AceOrTenIf(seen, suit, seen.holds(Ten(suit)));
  }
  if (seen.holds(Ace(suit))) {
    return AceOrTenIf(seen, suit, pointReachesTarget || CanSpareAce(seen, suit));
  }
  return AceOrTenIf(seen, suit,
                    seen.holds(Ten(suit)) && (pointReachesTarget || CanSpareTen(seen, suit)));
}

// Under the partner's Jack goes the point that the Nine would catch next.
int FeedLedTrump(const Situation& seen, int suit) {
  // It must be exactly two trumps: playing the other one would leave the Ace or Ten alone, forced
  // to follow when trumps are led again.
  return AceOrTenIf(seen, suit,
                    seen.bestOfLedSuit() == Jack(suit) && seen.isOut(Nine(suit)) &&
                        seen.held(suit) == 2 && seen.holdsAceOrTen(suit));
}

// With most trumps still in play its Nine may well be ruffed, so now and then it goes anyway.
bool DrawsToGiveUpNine(const Situation& seen) {
  // The roll stands last, so a number is drawn only when it decides the answer.
  return seen.gone(seen.trump()) <= 3 && !seen.isBidder() && Roll(3) == 1;
}

Verdict FeedNineUnderRuff(const Situation& seen, int suit) {
  // The Jack is leaving play with this trick, which makes the Nine the next master. It is
  // therefore kept unless it can be spared, the Ten is offered in its place, and the gamble comes
  // last.
  if (seen.isOnTable(Jack(suit))) {
    if (CanSpareNine(seen, suit)) return seen.nine(suit);
    if (seen.holds(Ten(suit))) return seen.aceOrTen(suit);
    if (DrawsToGiveUpNine(seen)) return seen.nine(suit);
    return kGoOn;
  }
  // The Nine is already master and stays. Going on, rather than answering kNoChoice, lets the
  // caller still consider the Ace or Ten.
  if (seen.isGone(Jack(suit))) return kGoOn;

  // Holding three with three out meets none of these tests, so that Nine stays unless it can be
  // spared or the draw gives it up.
  const bool isUnlikelyToWin = seen.held(suit) == 2 || seen.held(suit) > 3 || seen.out(suit) < 2;
  if (CanSpareNine(seen, suit) || isUnlikelyToWin || DrawsToGiveUpNine(seen)) {
    return seen.nine(suit);
  }
  return AceOrTenIf(seen, suit, seen.holds(Ten(suit)));
}

bool GivesAceUnderRuff(const Situation& seen, int suit) {
  if (CanSpareAce(seen, suit)) return true;
  // A higher card on the table is about to leave play, which lifts the Ace just as higher cards
  // already gone do. Such an Ace goes only if CanSpareAce allows it.
  const bool mayYetWin = seen.isAnyOnTableAbove(Ace(suit)) || seen.areAllGoneAbove(Ace(suit));
  return !mayYetWin && (seen.held(suit) >= 4 || seen.out(suit) <= 2 || Roll(2) == 1);
}

bool GivesTenUnderRuff(const Situation& seen, int suit) {
  // The roll matters only for a lone Ten with a higher card on the table, as any companion already
  // satisfies CanSpareTen.
  return seen.holds(Ten(suit)) &&
         (!seen.isAnyOnTableAbove(Ten(suit)) || CanSpareTen(seen, suit) || Roll(2) == 1);
}

// The predicate keeps a reference to `seen` and must not outlive it. A trump the seat does not
// know yet passes as an ordinary discard.
auto DiscardWorthAtLeast(const Situation& seen, int points) {
  return [&seen, points](const Card& card) {
    return !seen.isKnownTrump(card.type) && card.pointValue >= points;
  };
}

int CheapestDiscardWorth(const Situation& seen, int points) {
  return LeastWhere(
      seen.hand(), [](const Card& card) { return card.pointValue; },
      DiscardWorthAtLeast(seen, points));
}

bool IsTrickSafeFromNext(const Situation& seen) {
  const TrumpCensus trumps(seen);
  if (!trumps.nextMayTrump()) return true;
  // A side suit counts as unlikely to be ruffed while it has been led less than twice and fewer
  // than five trumps are gone.
  const bool isUnlikelyToRuff =
      seen.isTrumpLed() || (seen.timesLed(seen.led()) < 2 && trumps.gone < 5);
  // For the user's own seat the bidder sitting next brings no extra caution. For other seats that
  // bidder must still possibly hold the led suit, or the trick counts as unsafe.
  const bool fearsBidder = seen.isNextBidder() && seen.seat != seen.table.userSeatNo;
  return isUnlikelyToRuff && (!fearsBidder || seen.nextMayHold(seen.led()));
}

using SparePoints = int (Player::*)(const AbstractGameData&, int) const;

// The member pointer lets the strict and the loose sparing rules share this loop. `spare` starts
// uninitialised, so kSuits must cover every index before the maximum is taken.
PointsBySuit SparePointsOfSideSuits(const Situation& seen, SparePoints sparePoints) {
  PointsBySuit spare;
  for (const int suit : kSuits) {
    spare[suit] =
        seen.isKnownTrump(suit) ? kNothingToSpare : (seen.me.*sparePoints)(seen.table, suit);
  }
  return spare;
}

// The dearest spare card, of the first suit in `order` that has one and `qualifies`.
int DearestSpareCard(const Situation& seen, const PointsBySuit& spare, const SuitOrder& order,
                     const auto& qualifies) {
  const int most = std::ranges::max(spare);
  return FirstVerdict(order, [&](int suit) -> Verdict {
    if (spare[suit] != most || !qualifies(suit)) return kGoOn;
    return seen.worth(suit, most);
  });
}

int AnyDearestSpareCard(const Situation& seen, const PointsBySuit& spare) {
  if (std::ranges::max(spare) == kNothingToSpare) return kNoChoice;
  // Ties go to the first suit in the order, so a random direction varies the choice. With points
  // 1, -1, 2 and 2, the two directions pick different suits worth 2.
  const SuitOrder& order = Roll(2) != 0 ? kSuitsReversed : kSuits;
  return DearestSpareCard(seen, spare, order, [](int /*suit*/) { return true; });
}

// A master of this suit would probably be ruffed if it were kept.
bool IsLikelyToBeRuffed(const Situation& seen, int suit, int points) {
  const TrumpCensus trumps(seen);
  // While the trump is unknown, an opponent void in the suit is assumed able to ruff.
  const bool previousMayRuff =
      !seen.previousMayHold(suit) && (!seen.knowsTrump() || trumps.previousMayHold);
  const bool nextMayRuff = !seen.nextMayHold(suit) && (!seen.knowsTrump() || trumps.nextMayHold);
  // The longer the holding, the fewer cards the others have to follow with. A Jack needs four
  // cards to count as long, other masters three.
  const bool isLong = seen.held(suit) >= (points == core::kJackPoints ? 4 : 3);
  return previousMayRuff || nextMayRuff || isLong || seen.gone(suit) > 3;
}

}  // namespace

int Player::giveLeadToPartner(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.partnerHeadsTrick() || !seen.isKnownTrumpLed()) return kNoChoice;
  // In both cases no later card can take the trick from the partner, so a low trump is enough.
  return seen.playsLast() || seen.partnerPlayedMaster() ? seen.lowestTrumpKeepingPair() : kNoChoice;
}

int Player::playTopSuitPointIfPartnerWillGainer(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand() || seen.isOwnHiddenSuitLed() || !seen.partnerWins()) return kNoChoice;
  // A trump suit the seat does not know yet is fed by the side suit rules.
  return seen.isKnownTrumpLed() ? FeedLedTrump(seen, seen.led())
                                : FeedLedSideSuit(seen, seen.led());
}

int Player::playSuitPointIfPartnerWillGainerByTrump(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isOwnHiddenSuitLed() || !seen.partnerWins() || !seen.isBestRuffPartners()) {
    return kNoChoice;
  }

  const int suit = seen.led();
  const bool holdsNine = seen.holds(Nine(suit));
  // The Nine is tried first even when one point would do, unlike the off-suit discard, which looks
  // for the cheapest sufficient card if others have yet to play.
  if (holdsNine && seen.pointsMissing() <= core::kNinePoints) return seen.nine(suit);
  if (seen.holdsAceOrTen(suit) && seen.pointsMissing() <= core::kAceOrTenPoints) {
    return seen.aceOrTen(suit);
  }
  if (const Verdict card = holdsNine ? FeedNineUnderRuff(seen, suit) : kGoOn) return *card;
  const bool givesPoint =
      seen.holds(Ace(suit)) ? GivesAceUnderRuff(seen, suit) : GivesTenUnderRuff(seen, suit);
  return AceOrTenIf(seen, suit, givesPoint);
}

// A discard that brings the side to its target.
int Player::checkTargetPointIfSuitNotAvailable(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand() || !seen.partnerWins()) return kNoChoice;
  const int missing = seen.pointsMissing();
  // Nobody can take the trick any more, so the first card worth enough will do and the ruff check
  // is skipped.
  if (seen.playsLast()) {
    const int card = FirstWhere(seen.hand(), DiscardWorthAtLeast(seen, missing));
    if (card != kNoChoice) return card;
  }

  if (!IsTrickSafeFromNext(seen)) return kNoChoice;
  if (const Verdict card = IfFound(CheapestDiscardWorth(seen, missing))) return *card;
  // With two cards in hand one trick remains after this one, which may bring the last point. If 3
  // are missing, a discard worth 2 is then accepted on half of the draws.
  const bool hopesForOneMorePoint = seen.handSize() == 2 && Roll(2) == 0;
  return hopesForOneMorePoint ? CheapestDiscardWorth(seen, missing - 1) : kNoChoice;
}

int Player::playTopPointIfPartnerWillGainer(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand() || !seen.partnerWins()) return kNoChoice;
  // This comes before the bidder test, so a bidder also gives up a bare Nine but never goes on to
  // spare its masters.
  if (const Verdict nine = IfFound(playSingle9(gameValue, seat))) return *nine;
  return seen.isBidder() ? kNoChoice : findUseLessTopPoint(gameValue, seat);
}

// A bare Nine would only fall to its Jack.
int Player::playSingle9(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    if (seen.held(suit) != 1 || !seen.holds(Nine(suit)) || seen.hasFallen(Jack(suit))) return kGoOn;
    return seen.indexOf(Nine(suit));
  });
}

// The points of the suit's master, when the seat also holds the next master.
int Player::findUseLessPointOfType(const AbstractGameData& gameValue, int type) const {
  const CardsSeen seen(*this, gameValue);
  const auto canSpare = [&](int card, int downTo) {
    return seen.holds(card) && seen.areAllGoneAbove(card) && seen.holdsNextBelow(card, downTo);
  };
  // A Jack held without its next card ends in kNothingToSpare, because the Nine and Ace tests
  // require every higher card to be gone.
  if (canSpare(Jack(type), Ten(type))) return core::kJackPoints;
  if (canSpare(Nine(type), Queen(type))) return core::kNinePoints;
  if (canSpare(Ace(type), Eight(type))) return core::kAceOrTenPoints;
  return kNothingToSpare;
}

int Player::findUseLessTopPoint(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const PointsBySuit spare = SparePointsOfSideSuits(seen, &Player::findUseLessPointOfType);
  const int most = std::ranges::max(spare);
  // A choice exists only when two or more suits tie for the most points. If none of them looks
  // likely to be ruffed, the random pick below decides.
  if (seen.isStrong() && most != kNothingToSpare && std::ranges::count(spare, most) >= 2) {
    const int card = DearestSpareCard(
        seen, spare, kSuits, [&](int suit) { return IsLikelyToBeRuffed(seen, suit, most); });
    if (card != kNoChoice) return card;
  }
  return AnyDearestSpareCard(seen, spare);
}

// The points of a Nine, Ace or Ten that the suit is long enough, or safe enough, to spare.
int Player::findUseLessSmallPointOfType(const AbstractGameData& gameValue, int type) const {
  const CardsSeen seen(*this, gameValue);
  const int length = seen.held(type);
  const bool ownsSuit = length >= 2 && seen.out(type) == 0;
  // A doomed Nine goes from four cards, any other from five, unless the seat owns the suit.
  const bool isNineDoomed =
      !seen.holds(Jack(type)) && seen.isTrumpShown() && !seen.isPartnerBidder();
  if (seen.holds(Nine(type)) && (ownsSuit || length > (isNineDoomed ? 3 : 4))) {
    return core::kNinePoints;
  }
  if (!seen.holdsAceOrTen(type)) return kNothingToSpare;

  const bool holdsSmallCard =
      seen.holdsKingOrQueen(type) || seen.holds(Eight(type)) || seen.holds(Seven(type));
  // Ace and Eight with two cards gone qualify. Ace and Ten do not, as neither is a small card, and
  // they go only if nobody else holds the suit.
  const bool isWeakDoubleton = length == 2 && seen.gone(type) <= 3 && holdsSmallCard;
  return length > 2 || isWeakDoubleton || ownsSuit ? core::kAceOrTenPoints : kNothingToSpare;
}

int Player::givePartnerNonSuitSmallPoint(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.partnerWins()) return kNoChoice;
  // These rules do not require a master, so they can find a point where findUseLessTopPoint finds
  // none.
  return AnyDearestSpareCard(seen,
                             SparePointsOfSideSuits(seen, &Player::findUseLessSmallPointOfType));
}

// Rather than be left with a bare Nine, or with the Jack alone, it gives the partner the top card.
int Player::checkMinCardValidity(AbstractGameData& gameValue, int seat, int selectedIndex) const {
  const Situation seen(*this, gameValue, seat);
  // `selectedIndex` is used before any test, so it must name a card in the hand and not be
  // kNoChoice.
  const int suit = seen.cardAt(selectedIndex).type;
  if (seen.held(suit) != 2 || !seen.partnerWins() || !seen.holds(Nine(suit))) return selectedIndex;
  // Once the Jack is played, the Nine left behind is the master of the suit.
  if (seen.holds(Jack(suit))) return seen.jack(suit);
  // With the Jack fallen the Nine is master even when bare, so the selected card stands.
  return seen.hasFallen(Jack(suit)) ? selectedIndex : seen.nine(suit);
}

}  // namespace com::quarnel::cardgames::twentynine
