// Whether to lead a trump, and which: as the bidder, as its partner and as a defender.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

using core::kJack;
using core::kNine;

namespace {

// With the opponents nearly home, a strong player trades the last trumps to keep a side master
// safe.
bool ShouldTradeLastTrumps(const Situation& seen, const TrumpCensus& trumps) {
  // The seat's only trump takes out the one still outstanding, which sits with an opponent since
  // the partner cannot have it. After that round nothing is left to ruff the single side master.
  return seen.isStrong() && trumps.sideMasters == 1 && trumps.held == 1 &&
         trumps.outstanding == 1 && !trumps.partnerMayHold && seen.opponentsNeed() < 3;
}

// Of its last two cards one is the last trump, or the better of the last two while `isOthersLoss`.
bool ShouldCashLastTrump(const Situation& seen, const TrumpCensus& trumps, bool isOthersLoss) {
  // A suit has eight cards, so seven gone and one held means nobody else has a trump. With six
  // gone, two trumps are live and the seat has the better; the other may be in another hand, so
  // the caller says through isOthersLoss whether drawing it is acceptable.
  return seen.handSize() == 2 && ((trumps.gone == 7 && trumps.held == 1) ||
                                  (trumps.gone == 6 && trumps.masters == 1 && isOthersLoss));
}

// What the bidder's partner and the defenders consider first, even while the trump is hidden.
bool HasPlainReasonToDraw(const Situation& seen, const TrumpCensus& trumps, bool isOthersLoss) {
  return ShouldTradeLastTrumps(seen, trumps) ||
         (trumps.canDrawAllAndCash() && trumps.anOpponentMayHold()) ||
         ShouldCashLastTrump(seen, trumps, isOthersLoss);
}

Verdict LeadFromNothingButTrumps(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.sideCards != 0 || trumps.masters == 1) return kGoOn;
  return trumps.masters == 0 ? seen.lowestTrumpKeepingPair() : seen.highestTrump();
}

// Draws one opponent's trumps when it can take them all; with the longer trumps it waits to ruff.
Verdict LeadAgainstOneOpponent(const Situation& seen, const TrumpCensus& trumps) {
  if (!trumps.facesOneOpponent()) return kGoOn;
  if (trumps.canMatchTrumpForTrump()) return seen.highestTrump();
  // kNoChoice is itself a verdict and ends the search without a trump lead, while kGoOn below lets
  // the caller's next rule try. The rules that return a Verdict here rely on this difference.
  if (trumps.outlastsOpponent()) return kNoChoice;
  return kGoOn;
}

bool HoldsLongSuitWithJack(const Situation& seen) {
  return std::ranges::any_of(
      kSuits, [&](int suit) { return seen.holds(Jack(suit)) && seen.held(suit) > 3; });
}

// The bidder.

Verdict BiddersLastTwoCards(const Situation& seen, const TrumpCensus& trumps) {
  // Leading the other card keeps the face-down one for the last trick. That other card can be of
  // any suit, so this trump rule may return a side card.
  if (seen.handSize() == 2 && seen.hidesSeventhCard()) {
    return FirstWhere(seen.hand(), [](const Card& card) { return !card.is7thCard; });
  }
  if (ShouldCashLastTrump(seen, trumps, !trumps.partnerMayTrump())) return seen.highestTrump();
  return kGoOn;
}

Verdict BiddersFirstTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.holdsGuardedNine()) return kNoChoice;
  // Of three trumps, the pair or the face-down card leaves too few to lead from.
  const bool isTiedUp =
      trumps.holdsHiddenPair() || (seen.hidesSeventhCard() && trumps.holds(kNine));
  if (trumps.masters == 0 && trumps.held == 3 && isTiedUp) return kNoChoice;

  // Leading low from the Jack keeps it back to catch the Nine.
  if (trumps.holdsJackOverLiveNine()) {
    // Five trumps whose only master is the face-down Jack fit none of the cases in this block.
    // They do count as backed below, so hasPlayableMaster alone decides on a top lead.
    const bool isOnlyJackFaceDown = trumps.masters == 1 && trumps.isFaceDown(kJack);
    if (trumps.held == 5 && !isOnlyJackFaceDown) return seen.highestTrump();
    // Roll is asked only with exactly four trumps, and just one of its outcomes leads low, which
    // varies the play. The other outcomes fall through to the master check below, where four
    // trumps are backing enough.
    if (trumps.held == 4 && Roll(3) == 2) return seen.lowestTrumpKeepingPair();
    if (trumps.held == 3 && !trumps.holdsHiddenPair()) return seen.lowestTrump();
  }

  // A lone master from a short holding needs help: with one master, three trumps, one side master
  // and a partner's bid of 17 this is false, and a bid of 18 or a second side master makes it
  // true.
  const bool hasBacking = trumps.masters > 1 || trumps.held >= 4 ||
                          (trumps.sideMasters >= 2 && trumps.held >= 3) || seen.partnersBid() > 17;
  if (trumps.hasPlayableMaster() && hasBacking) return seen.highestTrump();
  if (trumps.masters == 0 && trumps.held > 3 && trumps.sideMasters >= 2) {
    return seen.lowestTrumpKeepingPair();
  }
  return kGoOn;
}

bool BidderDrawsWithJack(const TrumpCensus& trumps) {
  if (!trumps.holds(kJack) || !trumps.isWorthDrawing()) return false;
  return !trumps.isFaceDown(kJack) || (trumps.outstanding == 1 && trumps.masters != 1);
}

Verdict BiddersSecondTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  if (!trumps.anOpponentMayTrump() || trumps.holdsGuardedNine()) return kNoChoice;
  if (trumps.masters == 0 && trumps.held < 4 && trumps.holdsHiddenPair()) return kNoChoice;

  if (trumps.canDrawPointsFromBoth()) return seen.highestTrump();
  if (BidderDrawsWithJack(trumps)) return seen.jack(seen.trump());
  if (trumps.hasPlayableMaster() && (trumps.isWorthDrawing() || trumps.canSpareAnotherRound())) {
    return seen.highestTrump();
  }

  // This branch also keeps short holdings from the low lead. With one trump held, three
  // outstanding and a partner's bid of 17, nothing is led here; with two held and the same bid,
  // the branch below leads low.
  if (trumps.held < 2 || trumps.outstanding <= 1) {
    if (seen.partnersBid() > 17 && trumps.hasPlayableMaster()) return seen.highestTrump();
  } else if (seen.partnersBid() > 16 || trumps.sideMasters >= 2) {
    return seen.lowestTrumpKeepingPair();
  }
  return kGoOn;
}

// Last in the bidder's chain, so it returns a plain index and its kNoChoice is final. It takes the
// third and later rounds, and earlier ones in which no rule decided.
int BiddersLaterTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  if (!trumps.anOpponentMayTrump()) return kNoChoice;
  const bool lastTrumpMayBePartners =
      trumps.outstanding == 1 && trumps.partnerMayHold && !trumps.bothOpponentsMayHold();
  if (lastTrumpMayBePartners && !trumps.areAllSideCardsMasters()) return kNoChoice;
  // The test asks whether a verdict was given, not whether a card was found, so a kNoChoice from
  // the rule is returned too.
  if (const Verdict lead = LeadAgainstOneOpponent(seen, trumps)) return *lead;

  if (trumps.bothOpponentsMayHold() && trumps.canDrawFromLastFour()) return seen.highestTrump();
  if (trumps.canDrawWithoutHurtingPartner() || trumps.canDrawLastTrumpAndCash()) {
    return seen.highestTrump();
  }

  const bool hasBacking = seen.partnersBid() > 16 || trumps.sideMasters >= 2;
  const bool forcesOutMaster = trumps.outstanding != 1 && trumps.held >= 2 && hasBacking;
  return forcesOutMaster ? seen.lowestTrumpKeepingPair() : kNoChoice;
}

// The bidder's partner.

Verdict PartnersFirstTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.holdsGuardedNine() || !trumps.anOpponentMayHold()) return kNoChoice;
  if (trumps.holds(kJack) || (trumps.masters >= 1 && trumps.held > 2)) return seen.highestTrump();
  // The trump is already shown when this runs, so no marriage needs keeping and the plain lowest
  // trump will do.
  if (trumps.masters == 0 && trumps.gone < 4 && trumps.sideMasters > 2) return seen.lowestTrump();
  return kGoOn;
}

Verdict PartnersSecondTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  const bool areManyGone = trumps.gone >= 4;
  if (!trumps.anOpponentMayHold()) return kNoChoice;
  if (areManyGone && !trumps.bothOpponentsMayHold()) return kNoChoice;
  if (!areManyGone && trumps.masters >= 1) return seen.highestTrump();
  if (trumps.holdsGuardedNine()) return kNoChoice;

  // With fewer than four gone, a hand with a master has led it above, so this low lead comes only
  // from a hand without one. It takes three side masters to make giving up a trump worthwhile.
  const bool forcesOutJack = !areManyGone && !trumps.isGone(kJack) && trumps.sideMasters > 2 &&
                             trumps.outstanding > 1 && trumps.held >= 2;
  if (forcesOutJack) return seen.lowestTrump();
  return kGoOn;
}

// The partner and the defenders alike, once their own reasons are spent.
Verdict LaterTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  if (!trumps.anOpponentMayHold()) return kNoChoice;
  if (const Verdict lead = LeadAgainstOneOpponent(seen, trumps)) return lead;
  if (trumps.canDrawWithoutHurtingPartner() || trumps.canDrawLastTrumpAndCash()) {
    return seen.highestTrump();
  }
  return kGoOn;
}

// The defenders.

bool HasTwoMastersAndSideWinners(const TrumpCensus& trumps) {
  return trumps.sideMasters >= 2 && trumps.held > 2 && trumps.masters > 1;
}

Verdict DefendersFirstTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.holdsGuardedNine()) return kNoChoice;
  // Four trumps with one master and two side masters are enough; with three trumps, a second
  // master is needed. With fewer than two side masters it takes five trumps headed by the Jack.
  const bool outmatchesBidder = (trumps.held > 4 && trumps.holds(kJack)) ||
                                HasTwoMastersAndSideWinners(trumps) ||
                                (trumps.sideMasters >= 2 && trumps.held > 3 && trumps.masters >= 1);
  if (outmatchesBidder) return seen.highestTrump();
  return kGoOn;
}

Verdict DefendersSecondTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  if (!trumps.anOpponentMayHold()) return kNoChoice;
  // The masters come before the guarded Nine here, the reverse of the first round, so a hand with
  // both leads its top trump now although it held back then.
  if (HasTwoMastersAndSideWinners(trumps)) return seen.highestTrump();
  if (trumps.holdsGuardedNine()) return kNoChoice;
  return kGoOn;
}

// Without a master trump, it still wants the trumps out of the way of its side winners.
bool DefenderClearsTrumps(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.masters != 0 || trumps.sideMasters <= 2) return false;
  return HoldsLongSuitWithJack(seen) ||
         (trumps.anOpponentMayHold() && trumps.held > 2 && trumps.outstanding > 1);
}

}  // namespace

int Player::playTrumpSuitFirst(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isBidder()) return playTrumpCardAsBidder(gameValue, seat);
  if (seen.isPartnerBidder()) return playTrumpSuitAsBidderPartner(gameValue, seat);
  return playTrumpAsOpponent(gameValue, seat);
}

int Player::playTrumpCardAsBidder(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const TrumpCensus trumps(seen);
  if (ShouldTradeLastTrumps(seen, trumps)) return seen.highestTrump();
  if (trumps.canDrawAllAndCash() && trumps.anOpponentMayTrump()) return seen.highestTrump();

  // From here each rule runs only while no verdict stands, and a kNoChoice counts as one. The
  // first two trump leads have their own rules; once trumps have been led twice, the search goes
  // straight to the later ones.
  Verdict lead = BiddersLastTwoCards(seen, trumps);
  if (!lead) lead = LeadFromNothingButTrumps(seen, trumps);
  if (!lead && trumps.timesLed == 0) lead = BiddersFirstTrumpLead(seen, trumps);
  if (!lead && trumps.timesLed == 1) lead = BiddersSecondTrumpLead(seen, trumps);
  return lead ? *lead : BiddersLaterTrumpLead(seen, trumps);
}

int Player::playTrumpSuitAsBidderPartner(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const TrumpCensus trumps(seen);
  if (HasPlainReasonToDraw(seen, trumps, !trumps.partnerMayHold)) return seen.highestTrump();
  if (!seen.isTrumpShown()) {
    return seen.handSize() >= 7 ? findPredictAbleTrump(gameValue, seat) : kNoChoice;
  }

  Verdict lead = LeadFromNothingButTrumps(seen, trumps);
  if (!lead && trumps.timesLed == 0) lead = PartnersFirstTrumpLead(seen, trumps);
  if (!lead && trumps.timesLed == 1) lead = PartnersSecondTrumpLead(seen, trumps);
  if (!lead) lead = LaterTrumpLead(seen, trumps);
  if (lead) return *lead;
  // Reached only when an opponent may still have a trump, as LaterTrumpLead has refused otherwise.
  return trumps.gone <= 1 && trumps.held >= 1 ? seen.lowestTrump() : kNoChoice;
}

int Player::playTrumpAsOpponent(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const TrumpCensus trumps(seen);
  // Wider than the partner's test: a defender also cashes the better of the last two when the
  // partner may have the other, provided an opponent may have it as well.
  if (HasPlainReasonToDraw(seen, trumps, !trumps.partnerMayHold || trumps.anOpponentMayHold())) {
    return seen.highestTrump();
  }
  if (!seen.isTrumpShown()) {
    return seen.handSize() == TableValues::CARD_PER_HAND ? findPredictAbleTrump(gameValue, seat)
                                                         : kNoChoice;
  }

  Verdict lead = LeadFromNothingButTrumps(seen, trumps);
  if (!lead && trumps.timesLed == 0) lead = DefendersFirstTrumpLead(seen, trumps);
  if (!lead && trumps.timesLed == 1) lead = DefendersSecondTrumpLead(seen, trumps);
  // Tried before LaterTrumpLead, whose refusals would end the search and keep this low lead from
  // being made.
  if (!lead && DefenderClearsTrumps(seen, trumps)) lead = seen.lowestTrump();
  if (!lead) lead = LaterTrumpLead(seen, trumps);
  return lead.value_or(kNoChoice);
}

// With a long suit to run later, it leads a suit in which it is weak, hoping that is the trump.
int Player::findPredictAbleTrump(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!HoldsLongSuitWithJack(seen)) return kNoChoice;
  return FirstVerdict(DrawSuitOrder(), [&](int suit) -> Verdict {
    const bool holdsGuardedNine = seen.held(suit) == 2 && seen.holds(Nine(suit));
    // Seven and King alone are weak enough to lead from, and the Seven goes. King and Queen are
    // kept as a possible marriage, as are the Nine and one more card, where the second card
    // shields the Nine.
    const bool isWorthKeeping =
        seen.held(suit) > 3 || seen.holds(Jack(suit)) || holdsGuardedNine || seen.holdsPair(suit);
    if (isWorthKeeping) return kGoOn;
    return seen.lowest(suit);
  });
}

}  // namespace com::quarnel::cardgames::twentynine
