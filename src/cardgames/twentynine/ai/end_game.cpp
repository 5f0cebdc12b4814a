// Positions that can be counted out: a ruff that settles the round, a hand of winners with one
// loser, and the last two and three cards.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

// Who takes the trick, for `findUseLessCardAmongLastTwoCards`.
enum Gainer : int { kOwnSide, kPreviousSeat, kNextSeat };

// The two cards of a hand of two.
constexpr int kFirst = 0;
constexpr int kSecond = 1;

// Leaves the cards' marks as they were.
int CountLegalCards(const Situation& seen) {
  // The validity check answers by writing isPlayable on the cards of the hand itself, so the marks
  // are saved first, counted after the check and then put back. `at` throws if a hand is larger
  // than CARD_PER_HAND, instead of writing past the array.
  std::array<bool, TableValues::CARD_PER_HAND> marks;
  const CardList& hand = seen.hand();
  for (std::size_t i = 0; i < hand.size(); ++i) marks.at(i) = hand[i]->isPlayable;
  seen.table.checkPlayerCardValidity(hand);
  const int legal = CountWhere(hand, [](const Card& card) { return card.isPlayable; });
  for (std::size_t i = 0; i < hand.size(); ++i) hand[i]->isPlayable = marks[i];
  return legal;
}

bool HaveAllTrumpsFallen(const Situation& seen) {
  return seen.fallen(seen.trump()) == kCardsPerSuit;
}

int HighestSideCard(const Situation& seen) {
  return HighestWhere(seen.hand(), [&](const Card& card) { return card.type != seen.trump(); });
}

// The Jack is unplayed, but no seat still to play can hold it.
bool CanBankLedNine(const Situation& seen) {
  const int suit = seen.led();
  // The third seat has just the next seat behind it; the second has the next seat and then the
  // partner, so both must be void. For the last seat this is false, and the Nine is left to other
  // rules.
  const bool isRestVoid = !seen.nextMayHold(suit) &&
                          (seen.playsThird() || (seen.playsSecond() && !seen.partnerMayHold(suit)));
  return seen.holds(Nine(suit)) && !seen.hasFallen(Jack(suit)) && isRestVoid;
}

// As the third seat judges it.
bool WillPartnerKeepTrick(const Situation& seen, const TrumpCensus& trumps) {
  if (seen.isTrumpLed()) {
    return !trumps.anOpponentMayTrump() || trumps.gone == 7 || seen.partnerPlayedMaster();
  }
  // In a side suit the partner's master can be lost to a ruff alone. The previous seat has already
  // played, so isRuffed covers it, and the next seat is the one still to come.
  return seen.partnerPlayedMaster() &&
         (trumps.gone == kCardsPerSuit || (!seen.isRuffed() && !trumps.nextMayTrump()));
}

// For the partner's trick: the card that reaches the target, or an honour that would not win.
Verdict FeedPartner(const Situation& seen) {
  // Takes the first card in hand order that is worth enough, not the cheapest. Needing 2 points, a
  // hand of Ace and Nine gives the Nine; if nothing more is needed, the card at index 0 passes at
  // once.
  const int enough = FirstWhere(seen.hand(), [&](const Card& card) {
    return card.pointValue >= seen.pointsNeededAfterTrick();
  });
  if (enough != kNoChoice) return enough;

  for (const int suit : kSuits) {
    if (!seen.holds(Nine(suit))) continue;
    // Once the Jack has been played, the Nine is the best card of its suit, so the pair can score
    // twice.
    if (seen.holds(Jack(suit))) return seen.indexOf(Jack(suit));
    // With the Jack fallen, a Nine is a winner and is normally kept. From a last Nine and Ace of
    // one suit it can go even so, because the Ace then becomes the suit's best card for the last
    // trick.
    const bool aceTakesOver = seen.handSize() == 2 && seen.holds(Ace(suit));
    if (aceTakesOver || !seen.hasFallen(Jack(suit))) return seen.indexOf(Nine(suit));
  }
  for (const int suit : kSuits) {
    const bool isAceBeaten = !seen.hasFallen(Jack(suit)) || !seen.hasFallen(Nine(suit));
    if (seen.holds(Ace(suit)) && isAceBeaten) return seen.indexOf(Ace(suit));
  }
  return kGoOn;
}

// One loser in a hand of winners.

// The most that one more card can add to the trick.
int DearestCardElsewhere(const Situation& seen) {
  // Looks through the four suits, trumps included. The answer is never below an Ace's or a Ten's
  // point, even when neither is elsewhere, so the estimate can be too high but not too low.
  const auto isAnyElsewhere = [&](core::Rank rank) {
    return std::ranges::any_of(kSuits,
                               [&](int suit) { return seen.isElsewhere(CardOf(suit, rank)); });
  };
  if (isAnyElsewhere(core::kJack)) return core::kJackPoints;
  return isAnyElsewhere(core::kNine) ? core::kNinePoints : core::kAceOrTenPoints;
}

// An index, searched from the end of the hand. Trumps are passed over here, while
// skipOneSmallCardIfOtherAreLeadCard does count a losing trump among its losers.
int LastLoser(const Situation& seen) {
  for (int i = seen.handSize() - 1; i >= 0; --i) {
    const Card& card = seen.cardAt(i);
    if (card.type != seen.trump() && !seen.isMaster(card.rawValue)) return i;
  }
  return kNoChoice;
}

// Leaves every card marked playable.
bool IsLegal(const Situation& seen, int index) {
  // The check marks the cards themselves, so the answer has to be read before the loop overwrites
  // the marks. Unlike CountLegalCards, this does not restore what was there.
  seen.table.checkPlayerCardValidity(seen.hand());
  const bool isLegal = seen.cardAt(index).isPlayable;
  for (const core::CardPtr& card : seen.hand()) card->isPlayable = true;
  return isLegal;
}

// The fewer seats have played, the more the trick can still grow. The last seat knows the total,
// the third adds one unknown card, and the second adds two. On the lead the answer is no.
bool CanAffordToThrow(const Situation& seen, const Card& loser) {
  const int points = seen.pointsOnTable() + loser.pointValue;
  if (seen.playsLast()) return points < seen.opponentsNeed();
  if (seen.playsThird()) return points + DearestCardElsewhere(seen) < seen.opponentsNeed();
  if (!seen.playsSecond() || seen.partnerSignalled(loser.type) || points > 1) return false;
  // With an empty table, a worthless loser and a Jack elsewhere, this is 0 + 3 + 1 = 4, which
  // passes if the opponents need 5 or more. One point already there makes it 5 and fails, unless
  // the Jacks are accounted for: 1 + 2 + 1 = 4.
  const int atWorst = points + DearestCardElsewhere(seen) + 1;  // The partner may have to add one.
  return atWorst <= 4 && atWorst < seen.opponentsNeed();
}

// Which of two cards to give up.

struct TwoCards {
  // References into the hand, not copies, so the value must not outlive the cards. The methods
  // answer kFirst or kSecond, a place in this pair.
  const Situation& seen;
  const Card& first;
  const Card& second;

  bool areWorthTheSame() const { return first.pointValue == second.pointValue; }
  // On equal points the first card counts as the cheaper, and `dearer` is defined from it, so the
  // two never name the same card.
  int cheaper() const { return first.pointValue <= second.pointValue ? kFirst : kSecond; }
  int dearer() const { return cheaper() == kFirst ? kSecond : kFirst; }
  int masters() const { return seen.isMaster(first.rawValue) + seen.isMaster(second.rawValue); }
  // With five cards fallen in the first suit and three in the second, the second card goes. Equal
  // counts also give up the second.
  int ofLessPlayedSuit() const {
    return seen.fallen(first.type) >= seen.fallen(second.type) ? kSecond : kFirst;
  }
  // Nobody else can lead the suit of such a card.
  Verdict lastOfItsSuit() const {
    // Seven of the eight cards have fallen, and the eighth is the one in hand.
    if (seen.fallen(first.type) == kCardsPerSuit - 1) return kFirst;
    if (seen.fallen(second.type) == kCardsPerSuit - 1) return kSecond;
    return kGoOn;
  }
};

// Meant for a hand of exactly two: the pair is built from indices 0 and 1, which lets kFirst and
// kSecond be returned as indices in the hand.
TwoCards LastTwoCards(const Situation& seen) {
  return {seen, seen.cardAt(kFirst), seen.cardAt(kSecond)};
}

// It keeps the card of the suit that the partner can lead next.
int GiveUpToPartner(const Situation& seen, const TwoCards& cards) {
  // The trick goes to its own side, so with no winner to keep for the last one, the dearer card
  // banks more.
  if (cards.masters() == 0) return cards.dearer();
  if (const Verdict card = cards.lastOfItsSuit()) return *card;
  if (!seen.partnerMayHold(cards.first.type)) return kFirst;
  return seen.partnerMayHold(cards.second.type) ? cards.ofLessPlayedSuit() : kSecond;
}

bool ShouldKeepForLastTrick(const Situation& seen, const Card& kept, const Card& given) {
  return seen.isMaster(kept.rawValue) && seen.previousMayHold(kept.type) &&
         !seen.previousMayHold(given.type) &&
         seen.opponentsTarget() < seen.pointsOnTable() + given.pointValue;
}

// With no winner in hand, the least is given away. Otherwise the cheaper card goes if the previous
// seat cannot lead its suit, equal points counting as the second being cheaper. Where no test
// settles it, kNoChoice is returned, and GiveUp turns that into an empty verdict so that other
// rules can be asked.
int GiveUpToOpponent(const Situation& seen, const TwoCards& cards) {
  if (cards.masters() == 0) return cards.cheaper();
  const bool mayLeadFirst = seen.previousMayHold(cards.first.type);
  const bool mayLeadSecond = seen.previousMayHold(cards.second.type);
  const bool isFirstCheaper = cards.first.pointValue < cards.second.pointValue;
  if (isFirstCheaper && !mayLeadFirst) return kFirst;
  if (!isFirstCheaper && !mayLeadSecond) return kSecond;

  if (seen.pointsNeeded() <= 3 && HaveAllTrumpsFallen(seen)) {
    if (ShouldKeepForLastTrick(seen, cards.first, cards.second)) return kSecond;
    if (ShouldKeepForLastTrick(seen, cards.second, cards.first)) return kFirst;
  }
  const bool areAlike =
      cards.masters() == 2 && cards.areWorthTheSame() && mayLeadFirst && mayLeadSecond;
  return areAlike ? cards.ofLessPlayedSuit() : kNoChoice;
}

Verdict GiveUp(const Situation& seen, Gainer gainer) {
  const TwoCards cards = LastTwoCards(seen);
  return IfFound(seen.me.findUseLessCardAmongLastTwoCards(seen.table, seen.seat, cards.first,
                                                          cards.second, gainer));
}

// The last two cards.

int LeadFromLastTwo(const Situation& seen, const TrumpCensus& trumps) {
  // One trump held and six gone leave 8 - 1 - 6 = 1 elsewhere. If an opponent must have it, a
  // master trump is led to draw it and a losing one is kept back; if it could be with either side,
  // no card is named.
  if (trumps.held != 1 || trumps.gone != 6) return kNoChoice;
  if (!trumps.anOpponentMayTrump()) return HighestSideCard(seen);
  if (trumps.partnerMayHold) return kNoChoice;
  return trumps.masters == 1 ? seen.highest(seen.trump()) : HighestSideCard(seen);
}

// The trump Jack is out, but with a seat that has already played.
bool CanBankTrumpNine(const Situation& seen, const TrumpCensus& trumps) {
  return trumps.holds(core::kNine) && seen.isOut(Jack(seen.trump())) && !trumps.nextMayTrump() &&
         !trumps.partnerMayTrump();
}

// It holds the better of the last two trumps, and could take this trick with it.
bool CanRuffWithBetterOfLastTwo(const Situation& seen, const TrumpCensus& trumps) {
  return trumps.outstanding == 1 && trumps.held == 1 && trumps.masters == 1 && !seen.isTrumpLed() &&
         !seen.isRuffed();
}

// A side suit is led, and the last trump or the previous seat's master has settled the trick.
bool IsSideTrickSettled(const Situation& seen, const TrumpCensus& trumps) {
  return !seen.isTrumpLed() && ((trumps.gone == 7 && seen.isRuffed()) ||
                                (trumps.gone == kCardsPerSuit && seen.previousPlayedMaster()));
}

// The bidding side leads a losing trump, and the partner, last to play, may hold the better one.
bool PartnerMayTakeTrumpLead(const Situation& seen, const TrumpCensus& trumps) {
  // Five trumps gone and none held leave three with the other seats. The led trump must be
  // beatable, and there must still be trump points to gain.
  return seen.isTrumpLed() && seen.isDefender() && trumps.gone == 5 && trumps.held == 0 &&
         trumps.partnerMayTrump() && !seen.isMasterTrump(seen.table.leadPlayedValue) &&
         trumps.pointsOutstanding() > 0;
}

Verdict SecondSeatFromLastTwo(const Situation& seen, const TrumpCensus& trumps) {
  if (CanBankTrumpNine(seen, trumps)) return seen.nine(seen.trump());
  // Two trumps are left, and the leader and the partner may have one each. The discard then
  // depends on the table: the cheaper card on an empty trick, the dearer on one with points.
  const bool partnerMayRuff = !seen.isTrumpLed() && trumps.held == 0 && trumps.gone == 6 &&
                              trumps.previousMayTrump() && trumps.partnerMayHold;
  const TwoCards cards = LastTwoCards(seen);
  if (partnerMayRuff) return seen.pointsOnTable() == 0 ? cards.cheaper() : cards.dearer();
  if (PartnerMayTakeTrumpLead(seen, trumps)) return cards.dearer();
  if (CanRuffWithBetterOfLastTwo(seen, trumps) && trumps.partnerMayHold) {
    return seen.highest(seen.trump());
  }

  // The previous seat led. Its trump stands if it is the seventh gone, or the sixth and a master;
  // its side card stands if it is a master and no trump is left to ruff it.
  const bool previousWins =
      seen.isTrumpLed() ? trumps.gone == 7 || (trumps.gone == 6 && seen.previousPlayedMaster())
                        : trumps.gone == kCardsPerSuit && seen.previousPlayedMaster();
  return previousWins ? GiveUp(seen, kPreviousSeat) : kGoOn;
}

Verdict ThirdSeatFromLastTwo(const Situation& seen, const TrumpCensus& trumps) {
  if (CanBankTrumpNine(seen, trumps)) return seen.nine(seen.trump());
  const bool holdsLastTrump = trumps.held == 1 && trumps.gone == 7;
  // The side card goes on the partner's master, and the last trump is saved for the last trick,
  // where no other trump is left to beat it.
  if (holdsLastTrump && !seen.isTrumpLed() && seen.partnerPlayedMaster()) {
    return HighestSideCard(seen);
  }

  const bool isMasterBeyondRuff = seen.partnerPlayedMaster() && !trumps.anOpponentMayTrump();
  if (trumps.held == 0 && (WillPartnerKeepTrick(seen, trumps) || isMasterBeyondRuff)) {
    // FeedPartner names a card for a reason of its own or none; GiveUp then weighs the two cards
    // against each other.
    const Verdict card = FeedPartner(seen);
    return card ? card : GiveUp(seen, kOwnSide);
  }
  if (CanRuffWithBetterOfLastTwo(seen, trumps)) {
    if (seen.partnerPlayedMaster()) return HighestSideCard(seen);
    if (trumps.partnerMayTrump()) return seen.highest(seen.trump());
  }
  return IsSideTrickSettled(seen, trumps) ? GiveUp(seen, kPreviousSeat) : kGoOn;
}

// Its master trump takes this trick or the last: whichever is worth more, if it cannot have both.
Verdict ChooseTrickForMasterTrump(const Situation& seen, const TrumpCensus& trumps) {
  const int trump = seen.highest(seen.trump());
  // If the partner has the trick, the master trump is sure of the last one, so the side gets both.
  if (seen.partnerHeadsTrick()) return HighestSideCard(seen);
  // The one other trump can be with nobody but the partner, so ruffing now leaves the partner a
  // chance of the last trick.
  if (trumps.partnerMayHold && !trumps.anOpponentMayHold()) return trump;
  if (!trumps.anOpponentMayTrump()) return kGoOn;

  // What the other hands still hold: the round's points less those played, those on the table and
  // its own. With 2 on the table and 3 still out, the trump waits for the last trick; with 3
  // against 2, or an even split, it ruffs now.
  const int pointsOut = core::kPointsPerRound - seen.table.getNoOfPointPlayed() -
                        seen.pointsOnTable() - core::SumPoints(seen.hand());
  return seen.pointsOnTable() >= pointsOut ? trump : HighestSideCard(seen);
}

// Each step runs only if those before it gave no verdict, so an empty answer from FeedPartner or
// GiveUp lets the next one try. For the last seat the next seat is the leader, which is why its
// card is judged at the end.
Verdict LastSeatFromLastTwo(const Situation& seen, const TrumpCensus& trumps) {
  Verdict card;
  if (trumps.masters == 0 && seen.partnerHeadsTrick()) {
    card = trumps.sideMasters == 1 ? FeedPartner(seen) : GiveUp(seen, kOwnSide);
  }
  if (!card && CanRuffWithBetterOfLastTwo(seen, trumps)) {
    card = ChooseTrickForMasterTrump(seen, trumps);
  }
  if (!card && IsSideTrickSettled(seen, trumps)) card = GiveUp(seen, kPreviousSeat);

  const bool areTrumpsOver =
      seen.isTrumpLed() ? HaveAllTrumpsFallen(seen) : trumps.gone == kCardsPerSuit;
  if (!card && areTrumpsOver && seen.isMaster(seen.me.opponent2PlayedValue)) {
    card = GiveUp(seen, kNextSeat);
  }
  return card;
}

// The last three cards.

// With no trumps left, a discarded Nine could hand the opponents the round.
bool MayDiscardANine(const Situation& seen) {
  if (!HaveAllTrumpsFallen(seen)) return true;
  // A Nine is worth 2, so the last seat needs a margin above 2, while earlier seats ask for more
  // because cards are still to come. With a target of 6 and 3 on the table, the margin of 3 is
  // enough for the last seat but not by itself for the others.
  const int margin = seen.opponentsTarget() - seen.pointsOnTable();
  if (seen.playsLast()) return margin > 2 || seen.partnerHeadsTrick();
  if (margin > 3) return true;
  return seen.isTrumpLed() ? !seen.playsSecond() : !seen.previousPlayedMaster();
}

// Holding two Nines, it keeps both cards of the doubleton whose Jack is gone.
Verdict KeepPromisingDoubleton(const Situation& seen) {
  const int nines = CountWhere(
      seen.hand(), [](const Card& card) { return card.pointValue == core::kNinePoints; });
  // Two Nines make 4 points, so a sum below 6 allows an Ace, a Ten or a worthless third card, but
  // not a Jack, which would make 7.
  if (nines != 2 || core::SumPoints(seen.hand()) >= 6 || !MayDiscardANine(seen)) return kGoOn;

  // The two Nines are of different suits, so one belongs to the doubleton and the other is the odd
  // card. That odd Nine is what gets discarded, hence the question to MayDiscardANine above. Three
  // different suits leave no doubleton and no verdict.
  const auto doubleton =
      std::ranges::find_if(kSuits, [&](int suit) { return seen.held(suit) == 2; });
  if (doubleton == kSuits.end()) return kGoOn;
  if (!seen.isGone(Jack(*doubleton)) || seen.fallen(*doubleton) >= 5) return kGoOn;
  return FirstWhere(seen.hand(), [&](const Card& card) { return card.type != *doubleton; });
}

Verdict FeedFromLastThree(const Situation& seen, const TrumpCensus& trumps) {
  // If all three cards are side masters, the dearest goes. LeastWhere looks for the smallest key,
  // so points are negated: a Jack's -3 comes before an Ace's -1.
  if (trumps.sideMasters != 3) return FeedPartner(seen);
  return LeastWhere(
      seen.hand(), [](const Card& card) { return -card.pointValue; },
      [](const Card&) { return true; });
}

// The opponents' two trumps will take the last tricks, so points are best banked now.
bool AreLastTwoTricksLost(const Situation& seen, const TrumpCensus& trumps) {
  return trumps.outstanding == 2 && !seen.isTrumpLed();
}

// A lone master trump wins whichever trick it is played to, so it need not be spent on this one.
bool HasNoTrumpToBank(const TrumpCensus& trumps) {
  return trumps.held == 0 || (trumps.held == 1 && trumps.masters == 1);
}

Verdict SecondSeatFromLastThree(const Situation& seen, const TrumpCensus& trumps) {
  if (!AreLastTwoTricksLost(seen, trumps) || trumps.nextMayTrump() || trumps.partnerMayTrump()) {
    return kGoOn;
  }
  const int suit = seen.led();
  if (seen.holdsLedSuit()) return seen.highest(suit);
  // The next seat must be void in the suit and the best card so far beatable; otherwise the
  // partner, last to play, has no chance to win by following suit.
  const bool partnerMayWin =
      seen.partnerMayHold(suit) && !seen.nextMayHold(suit) && !seen.isMaster(seen.bestOfLedSuit());
  if (HasNoTrumpToBank(trumps) && partnerMayWin) return HighestSideCard(seen);
  return kGoOn;
}

// The next seat has no trump, or has both but will have to follow suit.
bool IsNextUnlikelyToRuff(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.partnerMayTrump()) return false;
  return !trumps.nextMayTrump() ||
         (!trumps.previousMayHold && !seen.holdsLedSuit() && seen.nextMayHold(seen.led()) &&
          seen.fallen(seen.led()) < kCardsPerSuit);
}

Verdict ThirdSeatFromLastThree(const Situation& seen, const TrumpCensus& trumps) {
  // Feeding the partner comes first and needs a hand without trumps. If it names no card, the rule
  // for the opponents' last two trumps is still tried.
  if (trumps.held == 0 && WillPartnerKeepTrick(seen, trumps)) {
    if (const Verdict card = FeedFromLastThree(seen, trumps)) return card;
  }
  if (!AreLastTwoTricksLost(seen, trumps) || seen.isRuffed()) return kGoOn;
  if (!IsNextUnlikelyToRuff(seen, trumps) || !seen.partnerPlayedMaster()) return kGoOn;
  if (seen.holdsLedSuit()) return seen.highest(seen.led());
  if (HasNoTrumpToBank(trumps)) return HighestSideCard(seen);
  return kGoOn;
}

Verdict LastSeatFromLastThree(const Situation& seen, const TrumpCensus& trumps) {
  if (trumps.held == 0 && seen.partnerHeadsTrick()) {
    if (const Verdict card = FeedFromLastThree(seen, trumps)) return card;
  }
  // The two trumps must sit with one opponent. Split between both, they could fall together on a
  // single trick, and the last two tricks would not both be lost.
  if (!AreLastTwoTricksLost(seen, trumps) || trumps.partnerMayHold ||
      trumps.bothOpponentsMayHold()) {
    return kGoOn;
  }
  if (seen.holdsLedSuit()) {
    const bool mayWin = seen.holdsTrumpAbove(seen.bestOfLedSuit()) && !seen.isRuffed();
    return seen.partnerHeadsTrick() || mayWin ? seen.highest(seen.led()) : kNoChoice;
  }
  if (HasNoTrumpToBank(trumps) && seen.partnerHeadsTrick()) return HighestSideCard(seen);
  return kGoOn;
}

}  // namespace

// The ruff that settles the round is asked first, since no discard can be worth more than that.
int Player::playSomeConstantCase(AbstractGameData& gameValue, int seat) const {
  const int ruff = trumpWithLeadTrumpCardToMeetTargetPoint(gameValue, seat);
  return ruff != kNoChoice ? ruff : skipOneSmallCardIfOtherAreLeadCard(gameValue, seat);
}

int Player::trumpWithLeadTrumpCardToMeetTargetPoint(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isTrumpShown() || seen.isTrumpLed() || seen.leads() || seen.holdsLedSuit()) {
    return kNoChoice;
  }
  // The target must still be open, and this trick must be enough to reach it. The highest trump is
  // then played as a master, which no later card can beat.
  const bool settlesRound = seen.pointsNeeded() != 0 && seen.pointsMissing() <= 0;
  return settlesRound && seen.masterTrumps() >= 1 ? seen.highestTrump() : kNoChoice;
}

// With every trump left and one loser, it throws that loser on a trick that it can afford.
int Player::skipOneSmallCardIfOtherAreLeadCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isNormal() || !seen.isTrumpShown() || seen.isTrumpLed()) return kNoChoice;
  // With no trump in any other hand, the side masters cannot be ruffed, and that is what makes
  // them count as winners.
  if (seen.held(seen.trump()) == 0 || seen.out(seen.trump()) > 0) return kNoChoice;

  const int loser = LastLoser(seen);
  // Five cards with two master side cards and two master trumps give 5 - 2 - 2 = 1 loser. The test
  // below checks for kNoChoice first, so IsLegal and cardAt never get it as an index.
  const int losers = seen.handSize() - seen.masterSideCards() - seen.masterTrumps();
  if (loser == kNoChoice || losers > 1 || !IsLegal(seen, loser)) return kNoChoice;
  return CanAffordToThrow(seen, seen.cardAt(loser)) ? loser : kNoChoice;
}

int Player::playForLast2Card(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isTrumpShown() || seen.handSize() != 2) return kNoChoice;
  const TrumpCensus trumps(seen);
  // With two master trumps both tricks are won in either order, so there is nothing to count out.
  // kNoChoice leaves the card to the other rules.
  if (trumps.masters == 2) return kNoChoice;
  if (seen.holdsLedSuit()) return CanBankLedNine(seen) ? seen.nine(seen.led()) : kNoChoice;
  if (seen.leads()) return LeadFromLastTwo(seen, trumps);
  // The seat rules below may name either card, so they are asked only when both are legal.
  if (CountLegalCards(seen) != 2) return kNoChoice;

  Verdict card;
  if (seen.playsSecond()) card = SecondSeatFromLastTwo(seen, trumps);
  if (seen.playsThird()) card = ThirdSeatFromLastTwo(seen, trumps);
  if (seen.playsLast()) card = LastSeatFromLastTwo(seen, trumps);
  return card.value_or(kNoChoice);
}

int Player::playForLast3Card(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isNormal() || !seen.isTrumpShown() || seen.handSize() != 3) return kNoChoice;
  const TrumpCensus trumps(seen);
  if (trumps.masters == 3) return kNoChoice;
  const int legalCards = CountLegalCards(seen);
  if (legalCards == 1) return kNoChoice;
  if (seen.held(seen.led()) == 2 && CanBankLedNine(seen)) return seen.indexOf(Nine(seen.led()));

  // With no trump and no card of the led suit, the hand cannot win this trick, and all three cards
  // are free to go. The doubleton rule is asked before the rules for each seat.
  const bool mustDiscard = trumps.held == 0 && legalCards == 3 && !seen.holdsLedSuit();
  Verdict card = mustDiscard ? KeepPromisingDoubleton(seen) : kGoOn;
  if (!card && seen.playsSecond()) card = SecondSeatFromLastThree(seen, trumps);
  if (!card && seen.playsThird()) card = ThirdSeatFromLastThree(seen, trumps);
  if (!card && seen.playsLast()) card = LastSeatFromLastThree(seen, trumps);
  return card.value_or(kNoChoice);
}

// Four cards are too many to count out.
int Player::playForLast4Card(AbstractGameData& /*gameValue*/, int /*seat*/) const {
  return kNoChoice;
}

int Player::findUseLessCardAmongLastTwoCards(AbstractGameData& gameValue, int seat,
                                             const Card& firstCard, const Card& secondCard,
                                             int gainer) const {
  const Situation seen(*this, gameValue, seat);
  const TwoCards cards{seen, firstCard, secondCard};
  // For cards of equal points it makes no difference at first who takes the trick. A card whose
  // suit nobody else can lead goes, and failing that, the one that is no master: of a master King
  // and a Seven, both worth nothing, the Seven.
  if (cards.areWorthTheSame()) {
    if (const Verdict card = cards.lastOfItsSuit()) return *card;
    if (cards.masters() == 1) return seen.isMaster(firstCard.rawValue) ? kSecond : kFirst;
  }
  if (gainer == kOwnSide) return GiveUpToPartner(seen, cards);
  // The answer is a place in the pair as passed, so callers must pass the cards in hand order to
  // use it as an index. A gainer outside the three known values gives kNoChoice.
  return gainer == kPreviousSeat || gainer == kNextSeat ? GiveUpToOpponent(seen, cards) : kNoChoice;
}

}  // namespace com::quarnel::cardgames::twentynine
