// Following suit with its best card in hand: the Jack, or the Nine once the Jack is gone. The seat
// may put it up, win with less, or duck and keep it, above all when the suit may be the trump.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

bool JackReachesTarget(const Situation& seen) { return seen.pointsMissing() <= core::kJackPoints; }
bool NineReachesTarget(const Situation& seen) { return seen.pointsMissing() <= core::kNinePoints; }

// The first card other than `kept` that heads the led suit.
int WinWithout(const Situation& seen, int kept) {
  return FirstWhere(seen.hand(), [&](const Card& card) {
    return card.type == seen.led() && card.rawValue != kept &&
           card.rawValue > seen.table.leadPlayedValue;
  });
}

int WinWithoutOrDuck(const Situation& seen, int kept) {
  const int winner = WinWithout(seen, kept);
  return winner != kNoChoice ? winner : seen.followLow();
}

// The bidder's partner has shown out, so the rest of the suit may well lie with the bidder.
bool SitsOverBidderIn(const Situation& seen, int suit) {
  return seen.isPreviousBidder() && !seen.nextMayHold(suit);
}

// A high bid suggests a marriage, which can lie in this suit.
bool SuspectsMarriageIn(const Situation& seen, int suit) {
  return seen.isLikelyTrump(suit) && seen.contract() >= 19 && !seen.holdsKingOrQueen(suit);
}

// The higher the bid, the more often it holds the Jack of the likely trump suit back.
bool DrawsToHoldUpJack(const Situation& seen, int suit) {
  if (!seen.isLikelyTrump(suit) || seen.timesLed(suit) != 0) return false;
  if (seen.contract() >= 18) return Roll(2) == 1;
  return seen.contract() == 17 && Roll(3) == 1;
}

// With the Nine gone and the seat long in the suit, a later round has nothing more to offer.
bool HasJackNothingToWaitFor(const Situation& seen, int suit) {
  return seen.held(suit) > 2 && seen.pointsGone(suit) > 2 && seen.isGone(Nine(suit));
}

// Asked of the table only where a rule needs the answer, since asking settles for good that a
// seat shown void in trumps has none.
bool PreviousMayTrump(const Situation& seen) {
  return seen.elsewhere(seen.trump()) > 0 && seen.table.hasOpponent1TrumpCard(seen.seat);
}

bool NextMayTrump(const Situation& seen) {
  return seen.elsewhere(seen.trump()) > 0 && seen.table.hasOpponent2TrumpCard(seen.seat);
}

// A defender sitting over the bidder keeps its Jack for the bidder's Nine.
Verdict KeepJackOverBidder(const Situation& seen, int suit) {
  if (!SitsOverBidderIn(seen, suit)) return kGoOn;
  const bool isPartnerVoid = !seen.partnerMayHold(suit);
  if (isPartnerVoid && !NextMayTrump(seen) && seen.elsewhere(suit) >= 2) {
    return WinWithoutOrDuck(seen, Jack(suit));
  }
  if (seen.gone(suit) <= (isPartnerVoid ? 4 : 3) && seen.held(suit) < 4) return seen.followLow();
  return kGoOn;
}

// The next seat has shown out of a suit that was led before, and may still ruff.
bool NextThreatensToRuff(const Situation& seen, const TrumpCensus& trumps, int suit) {
  return seen.timesLed(suit) >= 1 && trumps.nextMayRuff(suit) &&
         (seen.playsSecond() || seen.playsThird());
}

bool PartnerMayOverruff(const Situation& seen, const TrumpCensus& trumps, int suit) {
  return seen.playsSecond() && trumps.partnerMayRuff(suit);
}

// In the suit that it would have named, the third seat fears a ruff until trumps have been drawn:
// it ducks from great length. Otherwise it plays `whenSafe`.
int FollowInOwnSuit(const Situation& seen, const TrumpCensus& trumps, int suit, int whenSafe) {
  if (!seen.wouldHaveNamed(suit) || !seen.playsThird()) return kNoChoice;
  const bool areTrumpsUndrawn =
      trumps.timesLed == 0 && trumps.gone <= (seen.isPartnerBidder() ? 3 : 2);
  if (seen.isTrumpShown() && !areTrumpsUndrawn) return whenSafe;
  return seen.held(suit) >= 5 ? seen.followLow() : kNoChoice;
}

// The Jack, second or third to play.

// The bidder leads a fresh suit after drawing trumps, and holds whatever trumps are left.
bool IsAloneWithBidder(const Situation& seen, const TrumpCensus& trumps, int suit) {
  const bool haveTrumpsFallenFast = trumps.gone + seen.handSize() - TableValues::CARD_PER_HAND >= 2;
  return seen.playsSecond() && seen.isDefender() && seen.isPreviousBidder() &&
         seen.isTrumpShown() && seen.timesLed(suit) == 0 && haveTrumpsFallenFast &&
         trumps.held == 0 && !trumps.partnerMayTrump() && !trumps.nextMayTrump();
}

Verdict JackAsBlindDefender(const Situation& seen, int suit) {
  if (!seen.isBlindDefenderIn(suit)) return kGoOn;
  if (seen.pointsOnTable() > 1 || seen.holds(Nine(suit)) || JackReachesTarget(seen)) {
    return seen.jack(suit);
  }
  if (SuspectsMarriageIn(seen, suit) || DrawsToHoldUpJack(seen, suit)) {
    return seen.followLowKeepingPair();
  }
  return kGoOn;
}

Verdict JackInFreshSuit(const Situation& seen, const TrumpCensus& trumps, int suit) {
  if (trumps.timesLed <= 1 && trumps.held == 4 && seen.held(suit) >= 4) {
    return seen.followLowKeepingPair();
  }
  if (trumps.bothOpponentsMayTrump()) return kGoOn;
  if (JackReachesTarget(seen) || seen.isOnTable(Nine(suit))) return seen.jack(suit);
  const bool mayFinesse = seen.playsThird() && seen.isNextBidder() && seen.holds(Ace(suit));
  if (mayFinesse && Roll(3) != 1) return seen.aceOrTen(suit);
  return kGoOn;
}

Verdict JackAsBiddersPartner(const Situation& seen, const TrumpCensus& trumps, int suit) {
  if (seen.isOnTable(Nine(suit))) return seen.jack(suit);
  if (!seen.playsThird()) return kGoOn;
  if (JackReachesTarget(seen)) return seen.jack(suit);
  const bool mayFinesse = trumps.gone > 1 && seen.holds(Ace(suit));
  if (mayFinesse && Roll(3) != 2) return seen.aceOrTen(suit);
  return kGoOn;
}

Verdict JackAsDefender(const Situation& seen, int suit) {
  if (JackReachesTarget(seen) || Roll(6) == 3 || HasJackNothingToWaitFor(seen, suit)) {
    return seen.jack(suit);
  }
  return KeepJackOverBidder(seen, suit);
}

int JackBeforeARuff(const Situation& seen, const TrumpCensus& trumps, int suit) {
  const bool isWorthTheRisk = seen.isPartnerBidder() || PartnerMayOverruff(seen, trumps, suit) ||
                              trumps.timesLed > 1 || trumps.held >= 5;
  const bool canSpareJack = trumps.timesLed != 0 && seen.holds(Nine(suit));
  return isWorthTheRisk || canSpareJack ? seen.jack(suit) : seen.followLow();
}

Verdict JackKnowingTheTrump(const Situation& seen, const TrumpCensus& trumps, int suit) {
  const bool isFresh = seen.timesLed(suit) == 0;
  if (!isFresh && (trumps.gone > 3 || trumps.timesLed > 1)) return seen.jack(suit);

  Verdict card = isFresh ? JackInFreshSuit(seen, trumps, suit) : kGoOn;
  if (!card && seen.isPartnerBidder()) card = JackAsBiddersPartner(seen, trumps, suit);
  if (!card && seen.isDefender()) card = JackAsDefender(seen, suit);
  if (!card && NextThreatensToRuff(seen, trumps, suit)) card = JackBeforeARuff(seen, trumps, suit);
  return card;
}

int FollowHoldingJack(const Situation& seen, int suit) {
  const TrumpCensus trumps(seen);
  if (IsAloneWithBidder(seen, trumps, suit) && seen.holds(Ace(suit))) {
    const bool aceWillDo = seen.pointsNeededAfterTrick() >= 5 && seen.isGone(Nine(suit));
    return aceWillDo ? seen.aceOrTen(suit) : seen.jack(suit);
  }

  Verdict card = JackAsBlindDefender(seen, suit);
  if (!card && seen.timesLed(suit) == 0 && seen.isGone(Nine(suit))) card = seen.jack(suit);
  if (!card && seen.knowsTrump()) card = JackKnowingTheTrump(seen, trumps, suit);
  return card ? *card : FollowInOwnSuit(seen, trumps, suit, seen.jack(suit));
}

// The master Nine, second or third to play.

bool IsNineWellSpent(const Situation& seen, int suit) {
  return seen.pointsOnTable() >= 1 || seen.holdsNextBelow(Nine(suit), King(suit));
}

bool IsSuitRunningOut(const Situation& seen, int suit) {
  return seen.out(suit) == 1 || seen.out(suit) == 2;
}

Verdict NineAsBlindDefender(const Situation& seen, int suit) {
  if (!seen.isBlindDefenderIn(suit)) return kGoOn;
  if (IsNineWellSpent(seen, suit) || NineReachesTarget(seen) || IsSuitRunningOut(seen, suit)) {
    return seen.nine(suit);
  }
  if (!seen.isSuspectedTrump(suit)) return kGoOn;
  const bool mayBeMarriage = seen.isOut(Queen(suit)) && seen.isOut(King(suit));
  if (seen.contract() >= 19 && mayBeMarriage) return seen.followLow();
  if (seen.timesLed(suit) == 1 && seen.contract() >= 18 && Roll(3) == 1) {
    return seen.followLowKeepingPair();
  }
  return kGoOn;
}

Verdict NineAsDefender(const Situation& seen, const TrumpCensus& trumps, int suit) {
  if (NineReachesTarget(seen) || Roll(5) == 3) return seen.nine(suit);
  const bool hasNothingToWaitFor =
      seen.held(suit) >= 2 && seen.pointsGone(suit) >= 4 && seen.isGone(Ace(suit));
  if (hasNothingToWaitFor) return seen.nine(suit);

  const bool fearsRuff = trumps.nextMayTrump() && trumps.timesLed < 2 && trumps.gone < 4;
  const bool sharesSuitWithBidder =
      SitsOverBidderIn(seen, suit) && !seen.partnerMayHold(suit) && seen.elsewhere(suit) >= 2;
  if (sharesSuitWithBidder && !fearsRuff) return WinWithoutOrDuck(seen, Nine(suit));
  return kGoOn;
}

Verdict NineBeforeARuff(const Situation& seen, const TrumpCensus& trumps, int suit) {
  if (trumps.gone > 3 || trumps.timesLed >= 1) return seen.nine(suit);
  if (seen.isPartnerBidder()) return kGoOn;
  return PartnerMayOverruff(seen, trumps, suit) ? seen.nine(suit) : seen.followLow();
}

Verdict NineKnowingTheTrump(const Situation& seen, const TrumpCensus& trumps, int suit) {
  Verdict card = seen.isDefender() ? NineAsDefender(seen, trumps, suit) : kGoOn;
  if (!card && NextThreatensToRuff(seen, trumps, suit)) card = NineBeforeARuff(seen, trumps, suit);
  return card;
}

int FollowHoldingMasterNine(const Situation& seen, int suit) {
  const TrumpCensus trumps(seen);
  if (const Verdict card = NineAsBlindDefender(seen, suit)) return *card;
  const bool isLastChance = seen.playsThird() && seen.onTable(suit) == 1 &&
                            seen.nextMayHold(suit) && IsSuitRunningOut(seen, suit);
  if (IsNineWellSpent(seen, suit) || isLastChance) return seen.nine(suit);

  Verdict card = seen.knowsTrump() ? NineKnowingTheTrump(seen, trumps, suit) : kGoOn;
  if (!card && NineReachesTarget(seen)) card = seen.nine(suit);
  return card ? *card : FollowInOwnSuit(seen, trumps, suit, kNoChoice);
}

// Last to play.

Verdict ReachTargetByFollowing(const Situation& seen, int suit) {
  if (JackReachesTarget(seen) && seen.holds(Jack(suit))) return seen.jack(suit);
  if (seen.pointsMissing() < 1 || !seen.partnerHeadsTrick()) return kGoOn;
  return IfFound(FirstWhere(seen.hand(), [&](const Card& card) {
    return card.type == suit && card.pointValue >= seen.pointsMissing();
  }));
}

Verdict ContestTrickFromLast(const Situation& seen, int suit) {
  const int highest = seen.highest(suit);
  const bool canWin = highest != kNoChoice && seen.cardAt(highest).rawValue > seen.bestOfLedSuit();
  if (!canWin) return seen.followLowKeepingPair();
  if (seen.holds(Jack(suit)) && (seen.holds(Nine(suit)) || seen.isOnTable(Nine(suit)))) {
    return seen.jack(suit);
  }
  return kGoOn;
}

// Playing last is the chance to bring home an honour that a higher one might catch later.
Verdict BankHonourFromLast(const Situation& seen, int suit) {
  const bool holdsNine = seen.holds(Nine(suit));
  if (holdsNine && seen.holds(Ace(suit)) && !seen.holds(Jack(suit)) &&
      !seen.isOnTable(Jack(suit))) {
    return seen.nine(suit);
  }
  if (seen.held(suit) != 2) return kGoOn;
  if (holdsNine && seen.isOut(Jack(suit))) return seen.nine(suit);

  const auto wins = [&](int card) { return seen.holds(card) && card > seen.table.leadPlayedValue; };
  if (wins(Ace(suit)) || wins(Ten(suit))) return seen.aceOrTen(suit);
  return kGoOn;
}

Verdict LastJackAsBlindDefender(const Situation& seen, int suit) {
  if (!seen.isBlindDefenderIn(suit)) return kGoOn;
  if (seen.pointsOnTable() > 1 || seen.holds(Nine(suit))) return seen.jack(suit);
  if (SuspectsMarriageIn(seen, suit)) {
    const bool aceTakesTen = seen.holds(Ace(suit)) && seen.isOnTable(Ten(suit));
    return aceTakesTen ? seen.aceOrTen(suit) : seen.followLowKeepingPair();
  }
  if (DrawsToHoldUpJack(seen, suit) && (seen.contract() == 17 || seen.pointsOnTable() == 0)) {
    return seen.followLowKeepingPair();
  }
  return kGoOn;
}

// The Jack will still win a later round, as few trumps are left to ruff it. Only the opponents'
// trumps matter, and each is asked about only if the answer still counts.
bool WillJackKeep(const Situation& seen, int suit) {
  if (!seen.knowsTrump()) return false;
  const int trump = seen.trump();
  const bool isShortAfterDrawing =
      seen.held(suit) < 4 && (seen.gone(trump) >= 4 || seen.timesLed(trump) >= 2);
  if (seen.isPartnerBidder()) {
    return !(PreviousMayTrump(seen) || NextMayTrump(seen)) || isShortAfterDrawing;
  }
  return seen.timesLed(suit) == 0 && !(PreviousMayTrump(seen) && NextMayTrump(seen)) &&
         isShortAfterDrawing;
}

int FollowLastHoldingJack(const Situation& seen, int suit) {
  if (const Verdict card = LastJackAsBlindDefender(seen, suit)) return *card;

  if (WillJackKeep(seen, suit)) {
    if (const Verdict winner = IfFound(WinWithout(seen, Jack(suit)))) return *winner;
    if (seen.timesLed(suit) == 0 && seen.pointsOnTable() == 0) return seen.followLow();
  }
  if (!seen.isDefender()) return kNoChoice;
  if (Roll(5) == 3 || HasJackNothingToWaitFor(seen, suit)) return seen.jack(suit);
  return KeepJackOverBidder(seen, suit).value_or(kNoChoice);
}

}  // namespace

int Player::playSuit2ndAnd3rdTime(AbstractGameData& gameValue, int seat, int type) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isOwnHiddenSuitLed() || seen.isRuffed()) return kNoChoice;
  if (seen.holds(Jack(type))) return FollowHoldingJack(seen, type);
  if (seen.holdsNineWithJackGone(type)) return FollowHoldingMasterNine(seen, type);
  return kNoChoice;
}

int Player::takeLeadBySuit4thTime(AbstractGameData& gameValue, int seat, int type) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isOwnHiddenSuitLed()) return kNoChoice;
  if (seen.isRuffed()) {
    if (!seen.isBestRuffPartners()) return kNoChoice;
    return ReachTargetByFollowing(seen, type).value_or(kNoChoice);
  }
  if (seen.held(type) == 2 && seen.holds(Jack(type)) && seen.holds(Nine(type))) {
    return seen.jack(type);
  }

  Verdict card = ReachTargetByFollowing(seen, type);
  if (!card && !seen.partnerHeadsTrick()) card = ContestTrickFromLast(seen, type);
  if (!card) card = BankHonourFromLast(seen, type);
  if (!card && seen.holds(Jack(type))) card = FollowLastHoldingJack(seen, type);
  return card.value_or(kNoChoice);
}

// A master without points wins the trick for nothing.
int Player::takeLeadBySmallSuitCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if ((seen.isTrumpShown() && seen.isRuffed()) || seen.isOwnHiddenSuitLed()) return kNoChoice;
  if (!hasLeadSuit(gameValue, seat)) return kNoChoice;
  const int highest = seen.highest(seen.led());
  return seen.cardAt(highest).pointValue == 0 ? highest : kNoChoice;
}

}  // namespace com::quarnel::cardgames::twentynine
