// Leading a side suit: a safe master, a suit for the partner to ruff or to win, or a small card
// that forces out a Jack.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

// A point for the partner to take, or else `smallCard`.
int AceOrTenElse(const Situation& seen, int suit, int smallCard) {
  return seen.holdsAceOrTen(suit) ? seen.aceOrTen(suit) : smallCard;
}

int SmallLead(const Situation& seen, int suit) {
  return seen.isTrumpShown() ? seen.lowest(suit) : seen.lowestKeepingPair(suit);
}

// Asked only where a rule needs the answer, since asking settles for good that a partner shown
// void in trumps has none.
bool PartnerMayHoldTrump(const Situation& seen) {
  return seen.table.hasPartnerTrumpCard(seen.seat);
}

// What a rule allows in a suit that the partner may ruff. `feeds` is asked only once the Nine is
// not led.
struct SideOffTerms {
  bool cashesNine;
  bool (*feeds)(const Situation& seen, int suit);
  int smallCard;  // To feed with when the seat has no Ace or Ten.
};

bool IsPartnersVoid(const Situation& seen, int suit) {
  return seen.held(suit) > 0 && !seen.partnerMayHold(suit);
}

// Both opponents have to follow, and the lead spends no top card.
bool IsFitToFeed(const Situation& seen, int suit) {
  return seen.previousMayHold(suit) && seen.nextMayHold(suit) && !seen.holdsJackOrNine(suit) &&
         (!seen.isGone(Nine(suit)) || seen.isGone(Jack(suit)));
}

Verdict LeadIntoPartnersVoid(const Situation& seen, int suit, const SideOffTerms& terms) {
  if (terms.cashesNine && seen.holdsNineWithJackGone(suit)) return seen.nine(suit);
  if (!terms.feeds(seen, suit) || !IsFitToFeed(seen, suit)) return kGoOn;
  return seen.holdsAceOrTen(suit) ? seen.aceOrTen(suit) : IfFound(terms.smallCard);
}

// When each rule gives the partner a point to ruff.
bool FeedsAsBidder(const Situation& seen, int /*suit*/) { return PartnerMayHoldTrump(seen); }

bool FeedsOnSecondRound(const Situation& seen, int suit) {
  return PartnerMayHoldTrump(seen) && seen.timesLed(suit) == 1;
}

bool FeedsLate(const Situation& seen, int suit) {
  return seen.timesLed(suit) == 1 || seen.elsewhere(suit) >= 2;
}

// A strong player sees that the partner has nothing left to ruff with.
bool SeesTrumpsAreDrawn(const Situation& seen) {
  return seen.isStrong() && seen.elsewhere(seen.trump()) == 0;
}

int SideCards(const Situation& seen) { return seen.handSize() - seen.held(seen.trump()); }

// With winners to protect the bidder draws trumps first, unless the defenders are nearly home.
bool ShouldDrawTrumpsFirst(const Situation& seen) {
  const int sideMasters = seen.masterSideCards();
  const bool hasWinners =
      sideMasters > 1 || sideMasters + seen.masterTrumps() >= seen.handSize() - 1;
  return seen.timesLed(seen.trump()) == 0 && SideCards(seen) >= 3 && hasWinners &&
         seen.opponentsNeed() > 3;
}

// Both opponents have had the lead without cashing a Jack that is still out: the partner has it.
bool BidderPlacesJacksWithPartner(const Situation& seen) {
  if (seen.previousLeads() < 1 || seen.nextLeads() < 1) return false;
  if (seen.partnersLeads() == 0) return true;
  return seen.gone(seen.trump()) >= 4 &&
         (seen.previousLeads() + seen.nextLeads() >= 3 || seen.partnersBid() >= 18);
}

int LeadTowardsJackAsBidder(const Situation& seen) {
  if (!BidderPlacesJacksWithPartner(seen)) return kNoChoice;
  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    if (suit == seen.trump() || !seen.isElsewhere(Jack(suit))) return kGoOn;
    if (seen.held(suit) == 0 || !seen.partnerMayHold(suit)) return kGoOn;
    const bool isWeakDoubleton = seen.held(suit) == 2 && !seen.holds(Nine(suit));
    return isWeakDoubleton ? AceOrTenElse(seen, suit, seen.lowest(suit)) : seen.lowest(suit);
  });
}

Verdict OpenFreshSuit(const Situation& seen, int suit) {
  if (seen.timesLed(suit) != 0 || seen.isKnownTrump(suit) || !seen.isElsewhere(Jack(suit))) {
    return kGoOn;
  }
  if (seen.holds(Nine(suit)) && seen.held(suit) == 1) return kGoOn;
  if (seen.holds(Nine(suit)) && seen.held(suit) == 2) {
    const bool daresToBareNine = Roll(2) == 1;
    if (daresToBareNine || seen.holds(Ace(suit))) return seen.lowest(suit);
    return kGoOn;
  }
  return seen.isTrumpShown() ? seen.lowest(suit) : IfFound(seen.lowestKeepingPair(suit));
}

int LeadTowardsJackAsDefender(const Situation& seen) {
  constexpr int kForwards = 0;
  constexpr int kNotThisTime = 2;
  if (seen.partnersLeads() > (seen.partnersBid() >= 18 ? 1 : 0)) return kNoChoice;

  const int plan = Roll(seen.isTrumpShown() ? 2 : 3);
  if (plan == kNotThisTime) return kNoChoice;
  if (!seen.isTrumpShown() && seen.ask(&Player::hasSinglePair)) return kNoChoice;
  return FirstVerdict(plan == kForwards ? kSuits : kSuitsReversed,
                      [&](int suit) { return OpenFreshSuit(seen, suit); });
}

}  // namespace

int Player::takeLeadWhenOpponentHaveNotTrump(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.knowsTrump() || !seen.leads()) return kNoChoice;
  const TrumpCensus trumps(seen);
  const bool partnerHasDrawnEnough =
      seen.isPartnerBidder() && (trumps.gone > 4 || trumps.timesLed > 1 || seen.handSize() <= 3);
  if (trumps.anOpponentMayTrump() && !partnerHasDrawnEnough) return kNoChoice;

  const int suit = findTypeOfLeadCard(gameValue, seat);
  return suit == Card::SUIT_NONE ? kNoChoice : seen.highest(suit);
}

int Player::playPartnerSideOffCardBeforeTrumpCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isBidder()) return kNoChoice;
  const bool areAllSideCardsMasters = seen.masterSideCards() == SideCards(seen);
  if (areAllSideCardsMasters || ShouldDrawTrumpsFirst(seen)) return kNoChoice;
  if (SeesTrumpsAreDrawn(seen)) return kNoChoice;

  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    if (suit == seen.trump() || !IsPartnersVoid(seen, suit)) return kGoOn;
    return LeadIntoPartnersVoid(
        seen, suit,
        {.cashesNine = seen.timesLed(suit) == 1 && seen.elsewhere(suit) >= 3,
         .feeds = FeedsAsBidder,
         .smallCard = seen.lowest(suit)});
  });
}

int Player::playPartnerSideOffCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.knowsTrump() && SeesTrumpsAreDrawn(seen)) return kNoChoice;

  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    const bool mayBeTrump = seen.knowsTrump() ? suit == seen.trump() : seen.isSuspectedTrump(suit);
    if (mayBeTrump || !IsPartnersVoid(seen, suit)) return kGoOn;
    const bool wasLedOnce = seen.timesLed(suit) == 1;
    return LeadIntoPartnersVoid(seen, suit,
                                {.cashesNine = wasLedOnce && seen.elsewhere(suit) >= 2,
                                 .feeds = FeedsOnSecondRound,
                                 .smallCard = SmallLead(seen, suit)});
  });
}

int Player::playPartnerSideOffCardAfterMyLeadCardPlayed(AbstractGameData& gameValue,
                                                        int seat) const {
  const Situation seen(*this, gameValue, seat);
  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    if (seen.isKnownTrump(suit) || seen.isSuspectedTrump(suit)) return kGoOn;
    if (!IsPartnersVoid(seen, suit) || !PartnerMayHoldTrump(seen)) return kGoOn;
    const bool hasPointsLeft = seen.pointsGone(suit) < kPointsPerSuit;
    return LeadIntoPartnersVoid(
        seen, suit,
        {.cashesNine = seen.elsewhere(suit) >= 1 && seen.previousMayHold(suit),
         .feeds = FeedsLate,
         .smallCard = hasPointsLeft ? SmallLead(seen, suit) : kNoChoice});
  });
}

int Player::playPartnerGuessedLeadCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  return FirstVerdict(kSuits, [&](int suit) -> Verdict {
    if (seen.isKnownTrump(suit) || seen.held(suit) == 0) return kGoOn;
    if (seen.timesLed(suit) != 0 || !seen.partnerSignalled(suit)) return kGoOn;
    return AceOrTenElse(seen, suit, seen.lowest(suit));
  });
}

int Player::playSmallSuitToSkipRepeatSuit(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isPartnerBidder()) return kNoChoice;
  return seen.isBidder() ? LeadTowardsJackAsBidder(seen) : LeadTowardsJackAsDefender(seen);
}

// With no marriage left to keep, a suit without points is led from the top.
int Player::checkMinCardValidityFirstTimePlaying(AbstractGameData& gameValue, int seat,
                                                 int selectedIndex) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isTrumpShown()) return selectedIndex;
  const int highest = seen.highest(seen.cardAt(selectedIndex).type);
  return seen.cardAt(highest).pointValue == 0 ? highest : selectedIndex;
}

}  // namespace com::quarnel::cardgames::twentynine
