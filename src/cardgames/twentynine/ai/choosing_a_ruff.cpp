// With which trump to ruff: an honour that a higher trump would catch later, or else the lowest
// trump that wins. Each step leaves a trail in the debug log when the record asks for one.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

// The format string has to take one int, passed as an lvalue, hence `int&`. The index goes into
// the log even when it is kNoChoice and comes back unchanged, so a step can log and return in one
// expression.
int Traced(const Situation& seen, int index, fmt::format_string<int&> line) {
  seen.trace(line, index);
  return index;
}

// `card` is a raw value, not an index in the hand. Raw values rise with strength inside a suit:
// base + 4 is the King, + 5 the Ten, + 6 the Ace, + 7 the Nine and + 8 the Jack. Against a best
// ruff of base + 5, the Ace passes and the King does not.
bool CanRuffWith(const Situation& seen, int card) {
  return seen.holds(card) && card > seen.bestRuff();
}

// An index in the hand, or kNoChoice when no trump in it wins; RuffFromLastTwoCards relies on that
// to tell whether it can overruff.
int LowestWinningTrump(const Situation& seen) { return seen.ask(&Player::TrumpWithSmallCard); }

// In the log, opponent1 is the previous seat, opponent2 the next one, and the "lead" trump cards
// are the masters.
void TraceCensus(const Situation& seen, const TrumpCensus& trumps) {
  seen.trace("findTrumpCard >> noOfLeadTrumpCard = {0}", trumps.masters);
  seen.trace("findTrumpCard >> partnerHasTrump = {0} & bidderOpponentNo = {1}",
             trumps.partnerMayHold, seen.table.bidderOpponent(seen.seat));
  seen.trace("findTrumpCard >> opponent1HasTrump = {0} & opponent2HasTrump = {1}",
             trumps.previousMayHold, trumps.nextMayHold);
}

// A strong player ruffs low when the one trump out, the master, may sit behind it.
Verdict RuffLowBeforeLastMaster(const Situation& seen, const TrumpCensus& trumps) {
  // With two trumps held, neither a master, and a single one out, that one beats both. An index
  // returned from here ends the search in ChooseRuff, even if it is kNoChoice; kGoOn passes the
  // hand to the next step.
  if (!seen.isStrong() || trumps.held != 2 || trumps.masters != 0 || seen.out(seen.trump()) != 1) {
    return kGoOn;
  }
  seen.trace(
      "findTrumpCard >> noOfTrumpCardInHand == 2 && noOfLeadTrumpCard == 0 && noOfTrumpInOtherHand "
      "== 1");
  if (seen.playsSecond()) {
    seen.trace("fingTrumpCard >> gameValue.trickCompleteCount == 1");
    return Traced(seen, LowestWinningTrump(seen), "findTrumpCard >> 1 TrumpWithSmallCard >> {0}");
  }
  // Of the seats still to play, the third has just the next one to fear. If the previous seat may
  // hold the master as well, the low ruff is made against a bidder in the next seat and not
  // otherwise.
  if (!seen.playsThird() || !trumps.nextMayHold) return kGoOn;
  if (!trumps.previousMayHold) {
    seen.trace("gameValue.trickCompleteCount == 2");
    return Traced(seen, LowestWinningTrump(seen), "findTrumpCard >>2 TrumpWithSmallCard >> {0}");
  }
  if (!seen.isNextBidder()) return kGoOn;
  seen.trace(
      "findTrumpCard >> opponent2HasTrump == true && opponent1HasTrump == true && bidderOpponentNo "
      "== 2");
  return Traced(seen, LowestWinningTrump(seen), "findTrumpCard >>3 TrumpWithSmallCard >> {0}");
}

// Ace, Ten and King are equals, so the ruff may as well bank a point.
Verdict RuffFromAceTenKing(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.trump();
  const int base = BaseOf(suit);
  if (trumps.held != 3) return kGoOn;
  seen.trace("findTrumpCard >> noOfTrumpCardInHand == 3");

  if (!seen.holds(Ace(suit)) || !seen.holds(Ten(suit)) || !seen.holds(King(suit))) return kGoOn;
  seen.trace(
      "cardsInHand[trumpbaseValue + 4] == 1 && cardsInHand[trumpbaseValue + 5] == 1 && "
      "cardsInHand[trumpbaseValue + 6] == 1");
  seen.trace("cardsInHand[{0}+ 4] == 1 && cardsInHand[{0} + 5] == 1 && cardsInHand[{0} + 6] == 1",
             base);

  // With Jack and Nine both gone, the Ace is the highest trump left and no later trump can catch
  // it.
  if (seen.areAllGoneAbove(Ace(suit))) return kGoOn;
  seen.trace(
      "gameValue.playedCard[trumpbaseValue + 8] == 0 || gameValue.playedCard[trumpbaseValue + 7] "
      "== 0");
  seen.trace("gameValue.playedCard[{0} + 8] == 0 || gameValue.playedCard[{0} + 7] == 0", base);

  // Asking about the Ten covers the Ace, one rank above it, so whichever of the two aceOrTen names
  // beats the best ruff.
  if (!CanRuffWith(seen, Ten(suit))) return kGoOn;
  seen.trace("gameValue.trumpValue < trumpbaseValue + 5 : {0} < {1} + 5", seen.bestRuff(), base);
  return Traced(seen, seen.aceOrTen(suit), "findTrumpCard >> getCardIndexOfTypeAndValue >> {0}");
}

// Its last two cards are losing trumps: playing last, it banks the better one.
Verdict RuffFromLastTwoCards(const Situation& seen, const TrumpCensus& trumps) {
  if (seen.handSize() != 2 || trumps.held != 2) return kGoOn;
  seen.trace("findTrumpCard >> cards.Count == 2");
  const bool canWin = LowestWinningTrump(seen) != kNoChoice;
  seen.trace("findTrumpCard >> hasOverTrump == {0}", canWin);
  // If the lowest winner exists, the higher trump wins too, so it can be played and the lower one
  // left for the last trick.
  if (trumps.masters != 0 || !seen.playsLast() || !canWin) return kGoOn;
  seen.trace("findTrumpCard >> playLeadTrumpCard == {0}", canWin);
  return seen.highestTrump();
}

// The Nine and other honours, with the Jack against them.
Verdict RuffFromNineUnderJack(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.trump();
  if (!seen.holds(Nine(suit)) || !seen.isElsewhere(Jack(suit))) return kGoOn;
  const bool holdsAceAndTen = seen.holds(Ace(suit)) && seen.holds(Ten(suit));
  if (trumps.held == 3 && holdsAceAndTen && CanRuffWith(seen, Nine(suit))) {
    return Traced(seen, seen.nine(suit),
                  "findTrumpCard >> Among 9,A,10 -> 9 >> getCardIndexOfTypeAndValue == {0}");
  }

  // With four trumps the Nine stays behind if an Ace or a Ten will do. Holding 9, 10, 8, 7 against
  // an Ace, the Ten fails (base + 5 against base + 6), so ChooseRuff falls back on the lowest
  // winner, here the Nine.
  if (trumps.held != 4) return kGoOn;
  if (holdsAceAndTen && CanRuffWith(seen, Ten(suit))) {
    return Traced(seen, seen.indexOf(Ten(suit)),
                  "findTrumpCard >> // Among 9,A,10,8 -> 10 >> getCardIndexOfTypeAndValue == {0}");
  }
  if (CanRuffWith(seen, Ace(suit))) {
    return Traced(seen, seen.aceOrTen(suit),
                  "findTrumpCard >> // Among 9,(A or 10),8,7 -> A or 10 >> "
                  "getCardIndexOfTypeAndValue == {0}");
  }
  if (CanRuffWith(seen, Ten(suit))) {
    return Traced(seen, seen.aceOrTen(suit), "findTrumpCard >> getCardIndexOfTypeAndValue == {0}");
  }
  return kGoOn;
}

// An Ace or a Ten that wins now, but is no master.
Verdict BankPoint(const Situation& seen, core::Rank rank) {
  const int card = CardOf(seen.trump(), rank);
  const int offset = card - BaseOf(seen.trump());
  if (!CanRuffWith(seen, card)) return kGoOn;
  seen.trace(
      "findTrumpCard >> cardsInHand[trumpbaseValue + {0}] == 1 && trumpbaseValue + {0} > "
      "gameValue.trumpValue",
      offset);
  if (seen.isMaster(card)) return kGoOn;

  // aceOrTen is given the suit, not `card`, so with both honours in hand it may name the other
  // one. No rank lies between them, so either will do.
  const int index = seen.aceOrTen(seen.trump());
  seen.trace(
      "findTrumpCard >> cardsInHand[trumpbaseValue + {0}] == 1 && trumpbaseValue + {0} > "
      "gameValue.trumpValue >> getCardIndexOfTypeAndValue == {1}",
      offset, index);
  return index;
}

// A low ruff would leave the honour bare, and no bidding partner is there to protect it.
Verdict RuffFromDoubleton(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.trump();
  if (trumps.held != 2 || seen.isPartnerBidder()) return kGoOn;
  if (CanRuffWith(seen, Nine(suit)) && seen.isElsewhere(Jack(suit))) {
    return Traced(
        seen, seen.nine(suit),
        "findTrumpCard >> // Among 9,(A or 10 or 7) -> 9 >> getCardIndexOfTypeAndValue == {0}");
  }
  // This asks whether there is a verdict, not whether it is nonzero: index 0 is a card like the
  // others.
  if (const Verdict ace = BankPoint(seen, core::kAce)) return ace;
  return BankPoint(seen, core::kTen);
}

// Three trumps below the Nine will not outlast the drawing that is still to come.
Verdict RuffFromThreeLowTrumps(const Situation& seen, const TrumpCensus& trumps) {
  const int suit = seen.trump();
  // Three held and at most one gone leave at least 8 - 3 - 1 = 4 trumps elsewhere, and the Jack is
  // not yet gone.
  if (trumps.held != 3 || trumps.gone > 1 || seen.isGone(Jack(suit)) ||
      seen.holdsJackOrNine(suit)) {
    return kGoOn;
  }
  for (const int card : {Ace(suit), Ten(suit)}) {
    if (!CanRuffWith(seen, card)) continue;
    const int index = seen.aceOrTen(suit);
    seen.trace(
        "findTrumpCard >> // Among A,10,7 -> A , 10,8,7 -> 10 & cardsInHand[trumpbaseValue + {0}] "
        "== 1 >> getCardIndexOfTypeAndValue == {1}",
        card - BaseOf(suit), index);
    return index;
  }
  return kGoOn;
}

// Writes the log and nothing else: the card itself comes from LowestWinningTrump. kNoCard serves
// as the upper bound to start from, so it has to exceed the raw values of the cards.
void TraceSearchForLowestWinner(const Situation& seen) {
  int lowest = core::kNoCard;
  for (const core::CardPtr& card : seen.hand()) {
    seen.trace("smallValue = {0} && trumpType {1}", lowest, seen.trump());
    if (card->type != seen.trump()) continue;
    seen.trace("{0} : [{1}] & trumpValue : {2}", card->ToString(), card->rawValue, seen.bestRuff());
    if (card->rawValue <= seen.bestRuff() || card->rawValue >= lowest) continue;
    seen.trace("card.rawValue < smallValue : {0} < {1}", card->rawValue, lowest);
    lowest = card->rawValue;
  }
}

int ChooseRuff(const Situation& seen) {
  const TrumpCensus trumps(seen);
  TraceCensus(seen, trumps);
  // The order matters, since the steps overlap. A hand of just two trumps fits
  // RuffFromLastTwoCards and RuffFromDoubleton alike, and the earlier one decides.
  for (const auto step : {RuffLowBeforeLastMaster, RuffFromAceTenKing, RuffFromLastTwoCards,
                          RuffFromNineUnderJack, RuffFromDoubleton, RuffFromThreeLowTrumps}) {
    if (const Verdict card = step(seen, trumps)) return *card;
  }
  if (seen.isTracing()) TraceSearchForLowestWinner(seen);
  return Traced(seen, LowestWinningTrump(seen), "return target Index: {0}");
}

}  // namespace

// The seat has to ask for the trump before it can know whether it holds one; the reveal stands.
int Player::findTrumpCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  seen.trace(">> findTrumpCard for seat {0}<<", seat);
  if (seen.isTracing()) seen.trace("{0}", CardUtil::ToLogString(seen.hand()));
  // The lines below read the trump suit, so the reveal has to come before them.
  seen.revealTrump();
  if (seen.isTrumpLed()) return kNoChoice;

  const int held = seen.held(seen.trump());
  seen.trace("findTrumpCard >> trumpBaseValue = {0} &  ofOfTrumpCardInHand = {1}",
             BaseOf(seen.trump()), held);
  // Holding a trump is no promise of a card: if none beats the best ruff, this too can end in
  // kNoChoice.
  if (held > 0) return ChooseRuff(seen);
  seen.trace("no of trump card in hand 0. return -1");
  return kNoChoice;
}

}  // namespace com::quarnel::cardgames::twentynine
