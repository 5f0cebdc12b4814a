// Whether a seat that cannot follow suit should ruff.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

// Second to play, it expects its partner, who plays last, to win the trick in the led suit.
bool LeavesTrickToPartner(const Situation& seen, const TrumpCensus& trumps) {
  if (!seen.playsSecond()) return false;
  const int suit = seen.led();
  if (seen.partnerSignalled(suit) && (seen.timesLed(suit) == 0 || !trumps.nextMayHold)) return true;
  return !seen.nextMayHold(suit) && !seen.isMaster(seen.bestOfLedSuit());
}

bool IsTrickTooDearToLose(const Situation& seen) {
  const bool areOpponentsNearlyHome = seen.opponentsNeedAfterTrick() <= 3;
  if ((seen.playsSecond() || seen.playsThird()) && areOpponentsNearlyHome) return true;
  const bool everyPointCounts =
      seen.playsLast() && areOpponentsNearlyHome && seen.isPartnerBidder();
  return seen.pointsOnTable() > (everyPointCounts ? 0 : 1);
}

// One opponent has trumps in nearly every card, and this trick is of no great use to it.
bool MasterMustOutwaitLongTrumps(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.led();
  const int trumpsOut = seen.out(seen.trump());
  const int tricksToLast = seen.handSize() - (trumps.nextMayHold ? 0 : 1);
  const bool canLetTrickGo = !seen.nextMayHold(suit) || seen.isRuffed() ||
                             seen.fallen(suit) <= (seen.partnerMayHold(suit) ? 5 : 6);
  return !trumps.bothOpponentsMayHold() && !trumps.partnerMayHold && trumpsOut > 1 &&
         trumpsOut >= tricksToLast && canLetTrickGo;
}

bool PartnerMayStillWin(const Situation& seen, const TrumpCensus& trumps) {
  if (seen.partnerMayHold(seen.led())) return seen.nextMayHold(seen.led());
  return seen.isStrong() && trumps.partnerMayHold;
}

// Overruffing the partner pays only when the opponents may yet follow or ruff in this suit.
bool IsRuffOverPartnerWasted(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.led();
  if (seen.isPartnerBidder() || seen.timesLed(suit) == 0) return true;
  const int stillInHands = kCardsPerSuit - seen.fallen(suit);
  if ((seen.playsThird() && stillInHands < 4) || (seen.playsLast() && stillInHands < 5)) {
    return true;
  }
  const bool isAnOpponentPowerless = (!trumps.previousMayHold && !seen.previousMayHold(suit)) ||
                                     (!trumps.nextMayHold && !seen.nextMayHold(suit));
  return stillInHands <= 5 && isAnOpponentPowerless;
}

// Its only trump is likely to fall to the opponents' next trump lead.
bool IsLoneTrumpInDanger(const Situation& seen, const TrumpCensus& trumps) {
  const int trumpsOut = seen.out(seen.trump());
  const bool partnerMayHaveTheRest =
      seen.isPartnerBidder() && trumps.partnerMayHold && trumpsOut <= 2;
  return trumps.held == 1 && trumps.anOpponentMayHold() && trumpsOut >= 2 && !partnerMayHaveTheRest;
}

int RuffWithLoneHonour(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.trump();
  const auto isWorthBanking = [&](int card) {
    return seen.holds(card) && card > seen.bestRuff() && !seen.areAllGoneAbove(card);
  };
  if (isWorthBanking(Nine(suit))) return seen.nine(suit);
  if (isWorthBanking(Ace(suit)) && trumps.gone <= 6) return seen.aceOrTen(suit);
  if (isWorthBanking(Ten(suit)) && trumps.gone <= 5) return seen.aceOrTen(suit);
  return kNoChoice;
}

}  // namespace

bool Player::shouldTrump(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand()) return false;
  // The bidder reveals rather than break up a pair, or when it has only trumps to discard.
  if (seen.isBidder() && !seen.isTrumpShown() &&
      (hasSinglePair(gameValue, seat) || seen.holdsOnly(seen.trump()))) {
    return true;
  }
  if (LeavesTrickToPartner(seen, TrumpCensus(seen)) || seen.partnerWins()) return false;
  if (IsTrickTooDearToLose(seen)) return true;

  constexpr std::array kReasonsNotTo{&Player::shouldAvoidTrump,
                                     &Player::skipTrumpIfOneTrumpToTakeLead,
                                     &Player::isPartnerWillHaveLead,
                                     &Player::isPartnerPlayedLeadTrump,
                                     &Player::isPartnerWillPlayTopLeadCard,
                                     &Player::partnerWillTrump};
  return std::ranges::none_of(kReasonsNotTo, [&](auto reason) { return seen.ask(reason); });
}

bool Player::shouldAvoidTrump(AbstractGameData& gameValue, int seat) const {
  return skipTrumpIfNoPoint(gameValue, seat) || skipTrumpWhenLeadCardInRisk(gameValue, seat);
}

// An empty trick is, by itself, never a reason.
bool Player::skipTrumpIfNoPoint(AbstractGameData& /*gameValue*/, int /*seat*/) const {
  return false;
}

// An empty trick is not worth the guard of the second-best trump.
bool Player::skipTrumpWhenLeadCardInRisk(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const int suit = seen.trump();
  if (!seen.knowsTrump() || seen.held(suit) != 2 || seen.pointsOnTable() != 0) return false;
  if (seen.holds(Nine(suit))) return !seen.isGone(Jack(suit));
  return seen.holds(Ace(suit)) && seen.isGone(Jack(suit)) != seen.isGone(Nine(suit));
}

// A lone master trump wins whenever it likes, so it waits for a better trick.
bool Player::skipTrumpIfOneTrumpToTakeLead(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const bool expectsAPoint = seen.handSize() < 4 || seen.playsSecond() || seen.playsThird();
  const int pointsToCome = (seen.playsSecond() ? 1 : 0) + (expectsAPoint ? 1 : 0);
  if (seen.pointsMissing() <= pointsToCome) return false;
  if (seen.playsSecond() && seen.pointsOnTable() > 1) return false;

  const TrumpCensus trumps(seen);
  if (trumps.held != 1 || trumps.masters != 1) return false;
  return MasterMustOutwaitLongTrumps(seen, trumps) ||
         (seen.playsSecond() && PartnerMayStillWin(seen, trumps));
}

bool Player::isPartnerPlayedLeadTrump(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  return isPartnerPlayed && !seen.isTrumpLed() && seen.isBestRuffPartners();
}

bool Player::isPartnerWillPlayTopLeadCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const int suit = seen.led();
  if (seen.isSingleHand() || !seen.playsSecond() || seen.isGone(Nine(suit))) return false;
  if (seen.partnerSignalled(suit)) return true;
  return !TrumpCensus(seen).nextMayTrump() && !seen.nextMayHold(suit) &&
         seen.partnerMayHold(suit) && !seen.isMaster(seen.bestOfLedSuit());
}

// A strong bidder sees that the outstanding trumps are its partner's, who can ruff instead.
bool Player::partnerWillTrump(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand() || seen.isNormal() || !seen.isBidder() || !seen.playsSecond()) {
    return false;
  }
  const TrumpCensus trumps(seen);
  return trumps.partnerMayRuff(seen.led()) && !trumps.anOpponentMayHold();
}

bool Player::isOnlyOneTrumpCardAndLead(AbstractGameData& gameValue, int seat, int noOfTrumpInHand,
                                       int trumpbaseValue) const {
  const Situation seen(*this, gameValue, seat);
  const int suit = SuitOfBase(trumpbaseValue);
  const auto holdsAsTop = [&](int card) { return seen.holds(card) && seen.areAllGoneAbove(card); };
  return seen.knowsTrump() && noOfTrumpInHand == 1 &&
         (holdsAsTop(Jack(suit)) || holdsAsTop(Nine(suit)) || holdsAsTop(Ace(suit)));
}

// A lone Nine, Ace or Ten of trumps is banked by a ruff before a higher trump can draw it.
int Player::trumpSingleTrumpCardEvenIfPartnerLead(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand() || !seen.isTrumpShown()) return kNoChoice;
  const TrumpCensus trumps(seen);
  if (seen.partnerWins() && IsRuffOverPartnerWasted(seen, trumps)) return kNoChoice;
  if (LeavesTrickToPartner(seen, trumps) || !IsLoneTrumpInDanger(seen, trumps)) return kNoChoice;
  return RuffWithLoneHonour(seen, trumps);
}

// With the lead it would take every remaining trick, so it ruffs in.
int Player::trumpWithLeadOrSmallTrumpCardToGetAllLead(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const int held = seen.held(seen.trump());
  if (seen.isSingleHand() || !seen.knowsTrump()) return kNoChoice;
  if (held + seen.masterSideCards() != seen.handSize()) return kNoChoice;

  const int outstanding = seen.elsewhere(seen.trump());
  const int mastersToSpare = seen.masterTrumps() - outstanding;
  const bool ruffsLow = seen.isBidder() && mastersToSpare == 0 && held >= 2 && held >= outstanding;
  if (mastersToSpare <= 0 && !ruffsLow) return kNoChoice;
  seen.revealTrump();
  return ruffsLow ? seen.lowestTrump() : seen.highestTrump();
}

}  // namespace com::quarnel::cardgames::twentynine
