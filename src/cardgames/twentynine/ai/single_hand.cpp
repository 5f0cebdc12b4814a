// A single hand has no trump and no points to count: only winning the trick matters. So every seat
// wins when it can, and otherwise keeps the cards that may win later.
#include <utility>

#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

// Suits are tried in the order of `kSuits`, and `qualifies` is asked just about suits that the
// seat holds. The answer is `kNoChoice` when none passes.
int LowestOfFirstSuit(const Situation& seen, const auto& qualifies) {
  return FirstVerdict(kSuits, [&](int suit) {
    return seen.held(suit) > 0 && qualifies(suit) ? Verdict(seen.lowest(suit)) : kGoOn;
  });
}

int SuitToLead(const Situation& seen) {
  // A suit held entirely in masters comes first, since whichever card is led from it wins.
  for (const int suit : kSuits) {
    if (seen.held(suit) > 0 && seen.mastersHeld(suit) == seen.held(suit)) return suit;
  }
  for (const int suit : kSuits) {
    if (seen.held(suit) > 0 && seen.timesLed(suit) > 0) return suit;
  }
  // Most masters decide, then length: one master among three cards beats one among two, and both
  // beat four cards without a master. The first suit wins a tie.
  return std::ranges::max(
      kSuits, {}, [&](int suit) { return std::pair(seen.mastersHeld(suit), seen.held(suit)); });
}

int WinOrFollowLow(const Situation& seen) {
  const int best = seen.bestOfLedSuit();
  // The first winner in hand order is taken, not the cheapest. Without one the seat follows low,
  // and a seat void in the suit gets `kNoChoice`.
  const int winner = FirstWhere(seen.hand(), [&](const Card& card) {
    return card.type == seen.led() && card.rawValue > best;
  });
  return winner != kNoChoice ? winner : seen.lowest(seen.led());
}

bool HoldsOfSuit(const CardList& cards, int suit, const auto& qualifies) {
  return FirstWhere(cards, [&](const Card& card) {
           return card.type == suit && qualifies(card.rawValue);
         }) != kNoChoice;
}

}  // namespace

int Player::playForSingleHand(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.leads()) return seen.highest(SuitToLead(seen));

  int card = WinOrFollowLow(seen);
  // From here on the seat is void in the led suit and can only discard. The steps run from the
  // least costly discard to the most costly. If all of them fail, `kNoChoice` sends `Play` on to
  // the ordinary chain.
  if (card == kNoChoice) card = playUseLessType(gameValue, seat);
  if (card == kNoChoice) card = playSmallTypeKeepingLead(gameValue, seat);
  if (card == kNoChoice) card = playUseLessCard(gameValue, seat);
  return card;
}

// Nobody will lead a suit that nobody else holds.
int Player::playUseLessType(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  // Cards on the table are not out. With 3 held, 4 gone and 1 on the table, 8 - 3 - 4 - 1 = 0, so
  // the suit qualifies.
  return LowestOfFirstSuit(seen, [&](int suit) { return seen.out(suit) == 0; });
}

// A high card needs one guard for each card above it; a card beyond those can go.
int Player::playSmallTypeKeepingLead(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const auto sparesBehindMaster = [&](int suit) {
    return seen.held(suit) > 1 && hasFirstLeadOfType(gameValue, seen.hand(), suit);
  };
  // With the Jack still out, a Nine needs one small card to play under it. From Nine, Eight and
  // Seven the Seven can go, and the Eight remains as the guard.
  const auto sparesBehindSecond = [&](int suit) {
    return seen.held(suit) > 2 && hasSecondLeadOfType(gameValue, seen.hand(), suit);
  };
  const auto sparesBehindThird = [&](int suit) {
    return seen.held(suit) == 4 && hasThirdLeadOfType(gameValue, seen.hand(), suit);
  };
  // All suits are tried for one kind of spare before the next kind. A spare behind a master in
  // spades therefore goes before a spare behind a second-best card in diamonds.
  int card = LowestOfFirstSuit(seen, sparesBehindMaster);
  if (card == kNoChoice) card = LowestOfFirstSuit(seen, sparesBehindSecond);
  if (card == kNoChoice) card = LowestOfFirstSuit(seen, sparesBehindThird);
  return card;
}

int Player::playUseLessCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const CardList& hand = seen.hand();
  return LowestOfFirstSuit(seen, [&](int suit) {
    if (hasFirstLeadOfType(gameValue, hand, suit) || hasSecondLeadOfType(gameValue, hand, suit)) {
      return false;
    }
    // Two cards are too few to guard a third-best card, so nothing is lost by breaking them up.
    // Three cards with a third-best card do give up a needed guard, which is why this rule is
    // asked last.
    return seen.held(suit) <= 2 ||
           (seen.held(suit) == 3 && hasThirdLeadOfType(gameValue, hand, suit));
  });
}

bool Player::hasFirstLeadOfType(const AbstractGameData& gameValue, const CardList& cards,
                                int type) const {
  return HoldsOfSuit(cards, type, [&](int card) { return isThisCardIsLeadCard(gameValue, card); });
}

// This one and `hasThirdLeadOfType` judge by the table and the given cards alone, while
// `hasFirstLeadOfType` also asks the player's own record.
bool Player::hasSecondLeadOfType(const AbstractGameData& gameValue, const CardList& cards,
                                 int type) {
  return HoldsOfSuit(cards, type,
                     [&](int card) { return isThisCardIsSecondLeadCard(gameValue, card); });
}

bool Player::hasThirdLeadOfType(const AbstractGameData& gameValue, const CardList& cards,
                                int type) {
  return HoldsOfSuit(cards, type,
                     [&](int card) { return isThisCardIsThirdLeadCard(gameValue, card); });
}

}  // namespace com::quarnel::cardgames::twentynine
