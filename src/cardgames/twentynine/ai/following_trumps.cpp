// Playing to a trump lead: second or third as the bidder, its partner or a defender, and last.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

using core::kAce;
using core::kJack;
using core::kNine;
using core::kTen;

namespace {

// Judges by the led suit alone, so a side suit that has been ruffed would mislead it. Both places
// that ask it have first checked that trumps were led.
bool CanTrickBeBeaten(const Situation& seen) { return !seen.areAllGoneAbove(seen.bestOfLedSuit()); }

// Nobody but the seat itself could beat the partner's trump.
bool IsPartnersTrumpSafe(const Situation& seen) {
  // Heading the trick is not enough: the partner may be ahead for now with a card that a later
  // seat can still overtake.
  return seen.partnerHeadsTrick() && seen.partnerPlayedMaster();
}

// A trump with points that nothing on the table beats.
bool CanWinNowWith(const Situation& seen, const TrumpCensus& trumps, core::Rank rank) {
  return trumps.holds(rank) && !trumps.isFaceDown(rank) &&
         !seen.isAnyOnTableAbove(CardOf(seen.trump(), rank));
}

// Of two trumps, neither a master, the honour is safe now that the next seat cannot overtake it.
Verdict BankExposedHonour(const Situation& seen, const TrumpCensus& trumps) {
  // Passing kGoOn back means "no opinion", and the caller then tries its next rule. With a master
  // in hand, or a third trump, the honour is not exposed in this sense and other rules decide.
  if (trumps.held != 2 || trumps.masters != 0 || trumps.nextMayTrump()) return kGoOn;
  // The Nine comes first as the higher trump and the one with more points. If the Jack lies on the
  // table neither test succeeds, since the Jack beats the Nine, the Ace and the Ten alike.
  if (CanWinNowWith(seen, trumps, kNine)) return seen.nine(seen.trump());
  if (CanWinNowWith(seen, trumps, kAce) || CanWinNowWith(seen, trumps, kTen)) {
    return seen.aceOrTen(seen.trump());
  }
  return kGoOn;
}

// With the next seat out of trumps, the seat plays as if it were last.
Verdict WinCheaplyIfAsGoodAsLast(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.nextMayTrump()) return kGoOn;
  // Hands the choice to the rule for the last seat, which reads the same table afresh. If that
  // rule finds no card, the result is kGoOn and not a refusal to play.
  return IfFound(seen.ask(&Player::takeLeadByPossibleSmallTrumpSuit));
}

// Takes one opponent's trumps when it can take them all; with the longer trumps it lets this go.
Verdict FollowAgainstOneOpponent(const Situation& seen, const TrumpCensus& trumps) {
  // Evenly matched, it leads off with its highest trump to take the opponent's; when it will
  // outlast the opponent anyway, it can give up its lowest now.
  if (!trumps.facesOneOpponent()) return kGoOn;
  if (trumps.canMatchTrumpForTrump()) return seen.highestTrump();
  if (trumps.outlastsOpponent()) return seen.lowestTrump();
  return kGoOn;
}

// The end of the chain for all three roles. It returns an int and not a Verdict because there is
// no further rule to pass on to.
int DrawOrDuck(const Situation& seen, const TrumpCensus& trumps) {
  const bool draws = trumps.canDrawWithoutHurtingPartner() || trumps.canDrawLastTrumpAndCash();
  return draws ? seen.highestTrump() : seen.lowestTrump();
}

// The bidder.

Verdict BidderBehindSafePartner(const Situation& seen, const TrumpCensus& trumps) {
  if (!IsPartnersTrumpSafe(seen)) return kGoOn;
  // Any one of three grounds will do. With three side masters, the Jack not gone and a partner who
  // bid 18, the lead stays with the partner in a later trump round, but not in the first, when
  // timesLed is 0.
  const bool canLeaveLeadToPartner = trumps.sideMasters < 2 || trumps.isGone(kJack) ||
                                     (seen.partnersBid() > 17 && trumps.timesLed > 0);
  if (canLeaveLeadToPartner) return seen.lowestTrumpKeepingPair();

  // Spending the Jack must leave strong trumps behind: the Ace, and with it the Ten or the King. A
  // face-down Jack does not qualify.
  const bool canAffordToOvertake = trumps.holds(kJack) && !trumps.isFaceDown(kJack) &&
                                   trumps.holds(kAce) &&
                                   (trumps.holds(kTen) || trumps.holds(core::kKing));
  // The Nine is the one card of the partner's that it overtakes here. Over other cards it gives no
  // verdict, and the bidder's later rules choose.
  if (seen.me.partnerPlayedValue == Nine(seen.trump()) && canAffordToOvertake) {
    return seen.jack(seen.trump());
  }
  return kGoOn;
}

// Its last two cards are trumps: it keeps the master for the last trick.
bool BidderSavesMasterForLast(const Situation& seen, const TrumpCensus& trumps) {
  // The caller answers with the lowest trump. With one master among two trumps, that leaves the
  // master as the last card.
  return trumps.held == 2 && seen.handSize() == 2 && trumps.masters == 1 &&
         seen.cardAt(0).rawValue > seen.bestOfLedSuit() && !trumps.nextMayTrump();
}

Verdict BiddersThirdSeatDoubleton(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.holds(kNine) && !trumps.isOnTable(kJack)) {
    // In third seat one player is still to come. While that player may trump, the Nine could fall
    // to the Jack, so the small trump goes instead.
    const bool mustKeepNine = trumps.nextMayTrump() || trumps.isFaceDown(kNine);
    return mustKeepNine ? seen.lowestTrump() : seen.nine(seen.trump());
  }
  if (CanWinNowWith(seen, trumps, kAce) && !trumps.nextMayTrump()) {
    return seen.aceOrTen(seen.trump());
  }
  return kGoOn;
}

// Its caller has already found that the hand holds no master. The hidden pair is looked at before
// the guarded Nine, so that a three-card holding with both does not break the pair.
Verdict BiddersFirstRoundWithoutMaster(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.held == 3 && trumps.holdsHiddenPair()) return seen.lowestTrumpKeepingPair();
  if (trumps.held == 2 && seen.playsThird()) return BiddersThirdSeatDoubleton(seen, trumps);
  if (trumps.holdsGuardedNine()) return seen.lowestTrump();
  return kGoOn;
}

// Its Jack would like to catch the Nine: it goes up for points or from length, or is held back.
Verdict BiddersJackOverLiveNine(const Situation& seen, const TrumpCensus& trumps) {
  // Holding the Jack does not mean it can be played, so each branch that would go up with it asks
  // this first.
  const bool isJackPlayable = trumps.hasPlayableMaster();
  // Two points or more on the table are worth the Jack whatever the length; below that, the number
  // of trumps decides.
  if (seen.pointsOnTable() > 1 && isJackPlayable) return seen.highestTrump();
  switch (trumps.held) {
    case 5:
      if (isJackPlayable) return seen.highestTrump();
      return kGoOn;
    // With four trumps a single point is enough to go up. Otherwise a roll chooses between ducking
    // and passing on, so the same hand may be played in different ways.
    case 4:
      if (seen.pointsOnTable() >= 1 && isJackPlayable) return seen.highestTrump();
      if (Roll(3) != 2) return seen.lowestTrumpKeepingPair();
      return kGoOn;
    // Three trumps in second seat duck, as two players are still to come. With a hidden pair, or
    // in third seat, the Jack goes up if it is playable.
    case 3:
      if (seen.playsSecond() && !trumps.holdsHiddenPair()) return seen.lowestTrump();
      if (isJackPlayable) return seen.highestTrump();
      return kGoOn;
    // Shorter or longer holdings have no rule of their own, and BiddersFirstTrumpRound goes on to
    // weigh the backing.
    default:
      return kGoOn;
  }
}

Verdict BiddersFirstTrumpRound(const Situation& seen, const TrumpCensus& trumps) {
  Verdict card = trumps.masters == 0 ? BiddersFirstRoundWithoutMaster(seen, trumps) : kGoOn;
  // The second seat is not asked here, because BiddersCardByTrumpRound has already put this
  // question to it. The third seat is asked now, after the rules for a hand without a master.
  if (!card && seen.playsThird()) card = WinCheaplyIfAsGoodAsLast(seen, trumps);
  if (!card && trumps.holdsJackOverLiveNine()) card = BiddersJackOverLiveNine(seen, trumps);
  if (card) return card;

  // A single master needs support before it is spent. Three trumps with one master go up with two
  // side masters; with one side master, two trumps gone and a partner's bid of 17 they do not, and
  // the choice falls through to the later rules.
  const bool hasBacking = trumps.masters >= 2 || trumps.held > 3 || trumps.gone >= 3 ||
                          (trumps.sideMasters >= 2 && trumps.held >= 3) || seen.partnersBid() > 17;
  if (trumps.hasPlayableMaster() && hasBacking) return seen.highestTrump();
  // Without a master it cannot hope to rule the trumps, but its side masters can win tricks later,
  // so it gives up a small one.
  if (trumps.masters == 0 && trumps.sideMasters >= 2) return seen.lowestTrump();
  return kGoOn;
}

Verdict BiddersSecondTrumpRound(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.holdsGuardedNine()) return seen.lowestTrump();
  // The guarded Nine has been dealt with above, so this covers short, weaker holdings, where the
  // pair is worth more than the trump it would save.
  if (trumps.masters == 0 && trumps.held <= 3 && trumps.holdsHiddenPair()) {
    return seen.lowestTrumpKeepingPair();
  }
  if (trumps.canDrawPointsFromBoth()) return seen.highestTrump();

  const bool drawsFromNext = trumps.nextMayHold && trumps.isWorthDrawing();
  // The Jack needs no comparison, since no trump is above it. Another master must pass
  // hasPlayableMaster below, which also accepts a hand that can spare another round.
  if (drawsFromNext && trumps.holds(kJack) && !trumps.isFaceDown(kJack)) {
    return seen.jack(seen.trump());
  }
  if (trumps.hasPlayableMaster() && (drawsFromNext || trumps.canSpareAnotherRound())) {
    return seen.highestTrump();
  }
  return kGoOn;
}

// Reached from the first and second rounds too, whenever the rules for those rounds have no
// opinion. It must therefore not assume that trumps have been led twice.
int BiddersLaterTrumpRound(const Situation& seen, const TrumpCensus& trumps) {
  // With the partner and the next seat both out of trumps, drawing costs the partner nothing and
  // just the previous seat is left to beat.
  const bool facesOnlyPrevious = !trumps.partnerMayTrump() && !trumps.nextMayTrump();
  if (facesOnlyPrevious && trumps.canMatchTrumpForTrump() && trumps.hasPlayableMaster()) {
    return seen.highestTrump();
  }
  if (trumps.nextMayTrump() && trumps.canDrawFromLastFour()) return seen.highestTrump();
  return DrawOrDuck(seen, trumps);
}

int BiddersCardByTrumpRound(const Situation& seen, const TrumpCensus& trumps) {
  // A second seat, or a second round, tries the cheap win before all else. A third seat in the
  // first round waits, so that the rules for a hand without a master are heard first.
  const bool triesCheapWinFirst = seen.playsSecond() || trumps.timesLed == 1;
  Verdict card = triesCheapWinFirst ? WinCheaplyIfAsGoodAsLast(seen, trumps) : kGoOn;
  if (!card && trumps.timesLed == 0) card = BiddersFirstTrumpRound(seen, trumps);
  if (!card && trumps.timesLed == 1) card = BiddersSecondTrumpRound(seen, trumps);
  // This makes a difference from the third round on: in the first two rounds a third seat that
  // gets this far has already been asked.
  if (!card && seen.playsThird()) card = WinCheaplyIfAsGoodAsLast(seen, trumps);
  return card ? *card : BiddersLaterTrumpRound(seen, trumps);
}

// The bidder's partner and the defenders.

Verdict FollowIfTrickIsSettled(const Situation& seen, const TrumpCensus& trumps) {
  // Comes before both checks on the trick itself, so the seat draws with its highest trump even
  // over a partner who is sure to win.
  if (trumps.canDrawAllAndCash() && trumps.anOpponentMayHold()) return seen.highestTrump();
  // kNoChoice is a verdict, unlike kGoOn: it ends the caller's chain and is handed back as the
  // answer. The bidder differs here and plays its lowest trump at once.
  if (!CanTrickBeBeaten(seen)) return kNoChoice;
  if (IsPartnersTrumpSafe(seen)) return seen.lowestTrumpKeepingPair();
  return kGoOn;
}

// A fresh suit may be the hidden trump, so the partner offers the bidder a point in it.
int OfferPointToBidder(const Situation& seen) {
  const int suit = seen.led();
  // From the second lead of the suit, or with three cards or fewer, no point is offered.
  const bool isEarly = seen.timesLed(suit) == 0 && seen.handSize() >= 4;
  const bool canSparePoint =
      !seen.holdsJackOrNine(suit) && seen.held(suit) >= 2 && seen.holdsAceOrTen(suit);
  // The second seat offers whatever has been led; the third does so if the table is worth nothing.
  // Holding Ace and Eight behind a King and a Seven it plays the Ace, but behind a Ten it makes no
  // choice.
  const bool isTrickCheap = seen.playsSecond() || (seen.playsThird() && seen.pointsOnTable() == 0);
  return isEarly && canSparePoint && isTrickCheap ? seen.aceOrTen(suit) : kNoChoice;
}

// Third to the first round, a middle honour forces out a higher one for the bidder.
bool PartnerForcesWithHonour(const Situation& seen, const TrumpCensus& trumps) {
  if (!seen.playsThird() || trumps.masters != 0) return false;
  // An Ace backed by the Ten or by a third trump goes up without regard to the points on the
  // table. Weaker holdings have to meet the conditions below.
  if (trumps.holds(kAce) && (trumps.holds(kTen) || trumps.held > 2)) return true;
  // The roll stands last, so it is made when everything before it holds and chance has a real
  // choice to decide.
  return trumps.held >= 2 && seen.pointsOnTable() <= 1 && !trumps.isOnTable(kAce) &&
         seen.holdsAceOrTen(seen.trump()) && Roll(2) == 1;
}

Verdict PartnersFirstTrumpRound(const Situation& seen, const TrumpCensus& trumps) {
  // Must precede the guarded Nine. In third seat Nine, Ace and Seven with the Jack still out play
  // the Ace here, where the next line might duck.
  if (PartnerForcesWithHonour(seen, trumps)) return seen.aceOrTen(seen.trump());
  if (trumps.holdsGuardedNine()) return seen.lowestTrump();
  if (trumps.holds(kJack) || (trumps.held > 2 && trumps.masters != 0)) return seen.highestTrump();
  return kGoOn;
}

// It goes up with a master when it has at least `mastersWanted`.
Verdict SecondTrumpRound(const Situation& seen, const TrumpCensus& trumps, int mastersWanted) {
  // The bidder's partner asks for one master and a defender for two. With exactly one, the partner
  // goes up and the defender moves on to the guarded Nine.
  if (const Verdict card = WinCheaplyIfAsGoodAsLast(seen, trumps)) return card;
  if (trumps.masters >= mastersWanted) return seen.highestTrump();
  if (trumps.holdsGuardedNine()) return seen.lowestTrump();
  return kGoOn;
}

// Sitting over the bidder with two trumps below the Nine, a strong defender may place the Jack with
// its partner. It then has no preference, and leaves the choice to the later rules.
bool DefenderPlacesJackWithPartner(const Situation& seen, const TrumpCensus& trumps) {
  const bool isInQuestion = seen.isStrong() && seen.isPreviousBidder() && trumps.timesLed == 0 &&
                            trumps.held == 2 && !trumps.holds(kNine) &&
                            seen.isOut(Jack(seen.trump()));
  if (!isInQuestion) return false;
  if (seen.playsThird()) {
    return seen.previousLeads() == 0 && seen.nextLeads() > 0 &&
           seen.seat == seen.table.GetNextSeat(seen.table.userSeatNo);
  }
  if (!seen.playsSecond()) return false;
  // The roll is made for each second seat that gets this far, but it matters just when the partner
  // has led before and the next seat has not.
  const bool hasHunch = Roll(2) == 1;
  return seen.partnersLeads() == 0 || seen.nextLeads() > 0 || hasHunch;
}

Verdict DefendersFirstTrumpRound(const Situation& seen, const TrumpCensus& trumps) {
  // No master while holding the Nine means that the Jack is still elsewhere, so the Nine stays
  // behind its two or more companions.
  if (trumps.masters == 0 && trumps.held > 2 && trumps.holds(kNine)) return seen.lowestTrump();
  // Jack and three others are enough by themselves. Jack and two others need two side masters as
  // well; with one, the defender falls through to the cheap win.
  const bool outmatchesBidder = (trumps.held > 3 && trumps.holds(kJack)) ||
                                (trumps.sideMasters >= 2 && trumps.held > 2 && trumps.masters >= 1);
  if (outmatchesBidder) return seen.highestTrump();
  return kGoOn;
}

// Last to play, or as good as last.

// A trump that heads the trick, and is neither face down nor part of a marriage to come.
auto WinningTrump(const Situation& seen, const TrumpCensus& trumps) {
  // Whether the pair is kept is worked out once and copied into the predicate, but `seen` is held
  // by reference. The predicate must not outlive the Situation it was made from.
  return [&seen, keepsPair = trumps.holdsHiddenPair()](const Card& card) {
    return card.type == seen.trump() && card.rawValue > seen.table.leadPlayedValue &&
           !card.is7thCard && !(keepsPair && IsOfPair(card.rawValue, card.type));
  };
}

// An Ace or Ten with one other small trump, while a higher honour may still catch it.
bool HoldsExposedPoint(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.trump();
  // Both higher honours must have fallen before the point is out of danger. With the Jack gone and
  // the Nine still out, Ten and Seven count as exposed.
  return trumps.held == 2 && seen.holdsAceOrTen(suit) && !seen.holdsJackOrNine(suit) &&
         !(seen.hasFallen(Jack(suit)) && seen.hasFallen(Nine(suit)));
}

// Three trumps count as exposed if the Ace is one of them, as two honours then have a single small
// trump to cover them. Nine, King and Seven do not count.
bool HoldsExposedNine(const Situation& seen, const TrumpCensus& trumps) {
  return trumps.holds(kNine) && seen.isOut(Jack(seen.trump())) &&
         (trumps.held == 2 || (trumps.held == 3 && trumps.holds(kAce)));
}

// The trick is worth less than what its one good trump may catch later.
bool ShouldSaveBestTrump(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.trump();
  // Counts its own trumps above the card that heads the trick. One winner means that taking this
  // trick costs the very card it may want later.
  const int winners = CountWhere(seen.hand(), [&](const Card& card) {
    return card.type == suit && card.rawValue > seen.table.leadPlayedValue;
  });
  // Comparing the points held with those of the Nine rules out a Jack, Ace or Ten beside it.
  const bool isNineItsOnlyHonour = trumps.holds(kNine) && trumps.pointsHeld() == core::kNinePoints;

  const bool nineWaitsForJack = isNineItsOnlyHonour && trumps.timesLed == 0 &&
                                !trumps.isGone(kJack) && trumps.held >= 3 &&
                                !seen.isPartnerBidder();
  const bool jackWaitsForNine =
      trumps.holdsJackOverLiveNine() && winners == 1 && seen.pointsGone(suit) <= 1;
  const bool nineWaitsForPoint = isNineItsOnlyHonour && trumps.masters == 1 &&
                                 trumps.isGone(kJack) &&
                                 !(trumps.isOnTable(kAce) && trumps.isOnTable(kTen));
  // One opponent, and not both, may still hold trumps, and the partner holds none. Three trumps
  // against two outstanding qualify; two against one do not, because more than one must be
  // outstanding.
  const bool masterWaitsForLastRound =
      trumps.previousMayHold != trumps.nextMayHold && !trumps.partnerMayHold && winners == 1 &&
      trumps.masters == 1 && trumps.outstanding == trumps.held - 1 && trumps.outstanding > 1;
  // The limit of one point applies to all four reasons, so a richer trick is not passed up for the
  // sake of a later one.
  return seen.table.getNoOfPointOnBoard() <= 1 &&
         (nineWaitsForJack || jackWaitsForNine || nineWaitsForPoint || masterWaitsForLastRound);
}

}  // namespace

// The bidder's partner is told apart before the defenders, who are whoever is left. Each of the
// three methods builds its own Situation and may answer kNoChoice.
int Player::playTrumpSuit_2_3(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isBidder()) return playTrumpCardAsBidder_2_3(gameValue, seat);
  if (seen.isPartnerBidder()) return playTrumpSuitAsBidderPartner_2_3(gameValue, seat);
  return playTrumpAsOpponent_2_3(gameValue, seat);
}

int Player::playTrumpCardAsBidder_2_3(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isTrumpLed()) return kNoChoice;
  const TrumpCensus trumps(seen);
  // Drawing all the trumps outranks saving cards, so it is tested before the trick is looked at.
  if (trumps.canDrawAllAndCash() && trumps.anOpponentMayTrump()) return seen.highestTrump();
  if (!CanTrickBeBeaten(seen)) return seen.lowestTrumpKeepingPair();
  if (const Verdict card = BidderBehindSafePartner(seen, trumps)) return *card;
  if (const Verdict card = BankExposedHonour(seen, trumps)) return *card;
  if (BidderSavesMasterForLast(seen, trumps)) return seen.lowestTrump();
  // The rules above can serve a last seat as well; those below count on players still to come.
  if (!seen.playsSecond() && !seen.playsThird()) return kNoChoice;
  return BiddersCardByTrumpRound(seen, trumps);
}

int Player::playTrumpSuitAsBidderPartner_2_3(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  // Asked before the check on the led suit, because with the trump still hidden the lead cannot be
  // recognised as one.
  if (!seen.isTrumpShown()) return OfferPointToBidder(seen);
  if (!seen.isTrumpLed()) return kNoChoice;
  const TrumpCensus trumps(seen);

  Verdict card = FollowIfTrickIsSettled(seen, trumps);
  if (!card) card = BankExposedHonour(seen, trumps);
  if (!card && !seen.playsSecond() && !seen.playsThird()) return kNoChoice;
  if (!card && trumps.timesLed == 0) card = PartnersFirstTrumpRound(seen, trumps);
  if (!card && trumps.timesLed == 1) card = SecondTrumpRound(seen, trumps, 1);
  if (!card) card = WinCheaplyIfAsGoodAsLast(seen, trumps);
  // The partner considers the duel when the next seat is out, so the opponent it faces is the
  // previous one. Defenders ask without this condition.
  if (!card && !trumps.nextMayHold) card = FollowAgainstOneOpponent(seen, trumps);
  return card ? *card : DrawOrDuck(seen, trumps);
}

int Player::playTrumpAsOpponent_2_3(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isTrumpShown() || !seen.isTrumpLed()) return kNoChoice;
  const TrumpCensus trumps(seen);
  // Must come before the other rules, since the first card they found would take the place of the
  // deliberate silence.
  if (DefenderPlacesJackWithPartner(seen, trumps)) return kNoChoice;

  Verdict card = FollowIfTrickIsSettled(seen, trumps);
  // A defender banks an honour on its partner's trick, while the bidder and its partner do so
  // whoever is ahead.
  if (!card && seen.partnerHeadsTrick()) card = BankExposedHonour(seen, trumps);
  if (!card && !seen.playsSecond() && !seen.playsThird()) return kNoChoice;
  if (!card && trumps.timesLed == 0) card = DefendersFirstTrumpRound(seen, trumps);
  if (!card && trumps.timesLed == 1) card = SecondTrumpRound(seen, trumps, 2);
  if (!card) card = WinCheaplyIfAsGoodAsLast(seen, trumps);
  if (!card) card = FollowAgainstOneOpponent(seen, trumps);
  return card ? *card : DrawOrDuck(seen, trumps);
}

int Player::takeLeadByPossibleSmallTrumpSuit(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isKnownTrumpLed()) return kNoChoice;
  const TrumpCensus trumps(seen);
  const bool holdsExposedPoint = HoldsExposedPoint(seen, trumps);
  // The Jack on the table is the partner's if the partner is ahead, as nothing beats it. From Ten
  // and Seven the Ten goes to that trick, where its point cannot be lost.
  if (holdsExposedPoint && trumps.isOnTable(kJack) && seen.partnerHeadsTrick()) {
    return seen.aceOrTen(seen.trump());
  }

  const bool banksBestTrump = holdsExposedPoint || HoldsExposedNine(seen, trumps) ||
                              (trumps.held == 2 && trumps.masters == 0);
  // When the best trump is in danger it is used now, if it wins. If no trump qualifies, the result
  // is kGoOn and the rules for ducking follow.
  Verdict card =
      banksBestTrump ? IfFound(HighestWhere(seen.hand(), WinningTrump(seen, trumps))) : kGoOn;
  // With three masters or more it takes the trick even from its partner, unless there is reason to
  // save its best trump.
  const bool leavesTrickToPartner = seen.partnerHeadsTrick() && trumps.masters < 3;
  if (!card && (leavesTrickToPartner || ShouldSaveBestTrump(seen, trumps))) {
    card = IfFound(seen.lowestTrumpKeepingPair());
  }
  // What remains is a trick worth taking, and the cheapest trump that heads it will do.
  return card ? *card : LowestWhere(seen.hand(), WinningTrump(seen, trumps));
}

// Last to a trick that is lost, and bound to play a trump.
int Player::playErrorBackUp(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isOwnHiddenSuitLed() || !seen.playsLast()) return kNoChoice;
  // The two helpers divide the cases: the first deals with a trump lead, the second with a side
  // suit when the hand is nothing but trumps.
  const int card = playSmallTrumpSuit4thTimeIfPartnerAndPlayerNotGainer(gameValue, seat);
  return card != kNoChoice ? card : playSmallTrumpSuit4thTimeIfNoOverTrump(gameValue, seat);
}

int Player::playSmallTrumpSuit4thTimeIfPartnerAndPlayerNotGainer(AbstractGameData& gameValue,
                                                                 int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isKnownTrumpLed() || seen.partnerWins()) return kNoChoice;
  // A trump that could win makes this a different decision, so it is left to others. The lowest
  // goes when the trick is lost anyway.
  return seen.holdsTrumpAbove(seen.bestOfLedSuit()) ? kNoChoice : seen.lowestTrump();
}

int Player::playSmallTrumpSuit4thTimeIfNoOverTrump(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isTrumpLed() || !seen.holdsOnly(seen.trump())) return kNoChoice;
  const int bestTrump = gameValue.getCurrentLeadTrump();
  // partnerPlayedValue is the player's own record from LookAtTrick, not read from the table here,
  // so it must have been refreshed for this trick.
  if (bestTrump == partnerPlayedValue || seen.holdsTrumpAbove(bestTrump)) return kNoChoice;
  return seen.lowestTrump();
}

}  // namespace com::quarnel::cardgames::twentynine
