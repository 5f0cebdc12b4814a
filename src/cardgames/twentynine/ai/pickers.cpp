// The judgements of single cards, and the ways of picking one, that all the rules share.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

// Counts the cards above `card` in its suit. Any number is taken: one that is no card counts as a
// diamond, and one below 0 also has the never-played "card" 0 above it.
int CountAbove(int card, const auto& counts) {
  int count = 0;
  // Clamping the lower end at -1 means a card of -3 stops the loop at 0, so the callback is never
  // asked for a negative index. For a Jack the loop does not run and the count is 0.
  for (int higher = Jack(CardUtil::GetCardSuit(card)); higher > std::max(card, -1); --higher) {
    count += counts(higher);
  }
  return count;
}

// Cards in the seat's own hand count as unplayed here, unlike in isThisCardIsLeadCard. An Ace with
// the Jack gone and the Nine live gets 1, even if the same player has both.
int UnplayedAbove(const AbstractGameData& table, int card) {
  return CountAbove(card, [&](int higher) { return table.playedCard[higher] == 0; });
}

auto OfSuit(int suit) {
  return [suit](const Card& card) { return card.type == suit; };
}

// For pickers that leave the face-down seventh card alone; those built on OfSuit may return it.
auto FaceUpOfSuit(int suit) {
  return [suit](const Card& card) { return card.type == suit && !card.is7thCard; };
}

// Until the reveal, any King and Queen held together may turn out to be the marriage.
bool MayBeMarriage(const Situation& seen, int suit) {
  return !seen.isTrumpShown() && seen.holdsPair(suit);
}

}  // namespace

bool Player::isThisCardIsLeadCard(const AbstractGameData& gameValue, int imageValue) const {
  const CardsSeen seen(*this, gameValue);
  // Only cards in other hands count, so with the Jack gone a player with Nine and Ace has two
  // masters: nothing elsewhere beats either.
  return CountAbove(imageValue, [&](int higher) { return seen.isElsewhere(higher); }) == 0;
}

bool Player::isThisCardIsLeadTrumpCard(const AbstractGameData& gameValue, int imageValue) const {
  return CardUtil::GetCardSuit(imageValue) == gameValue.trumpType &&
         isThisCardIsLeadCard(gameValue, imageValue);
}

bool Player::isThisCardIsSecondLeadCard(const AbstractGameData& gameValue, int imageValue) {
  return UnplayedAbove(gameValue, imageValue) == 1;
}

bool Player::isThisCardIsThirdLeadCard(const AbstractGameData& gameValue, int imageValue) {
  return UnplayedAbove(gameValue, imageValue) == 2;
}

bool Player::hasLeadSuit(AbstractGameData& gameValue, int seat) const {
  return hasFirstLeadOfType(gameValue, gameValue.playerCards[seat], gameValue.playType);
}

bool Player::hasSinglePair(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  // A marriage cannot lower the lowest contract.
  if (!seen.isDefender() && seen.contract() == TableValues::BID_MIN) return false;
  // Exactly two cards: with a third card in the suit, a lead need not break up the King and Queen.
  return std::ranges::any_of(
      kSuits, [&](int suit) { return seen.held(suit) == 2 && seen.holdsPair(suit); });
}

bool Player::isPartnerWillHaveLead(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand()) return false;
  const TrumpCensus trumps(seen);
  if (!seen.partnerHeadsTrick()) return false;

  // Once the partner has played, the next opponent is the only one who can still play after this
  // seat. Unable to follow or to ruff, that opponent cannot take the trick; the count of two
  // completed tricks holds this reasoning back early on.
  const bool nextIsPowerless = seen.knowsTrump() && gameValue.trickCompleteCount >= 2 &&
                               !trumps.nextMayTrump() && !seen.nextMayHold(seen.led());
  return nextIsPowerless || seen.partnerPlayedMaster();
}

int Player::findTypeOfLeadCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  // Takes the first master in hand order, not the best one. A trump is left out only when this
  // seat knows the trump.
  const int master = FirstWhere(seen.hand(), [&](const Card& card) {
    return !seen.isKnownTrump(card.type) && seen.isMaster(card.rawValue);
  });
  return master == kNoChoice ? Card::SUIT_NONE : seen.cardAt(master).type;
}

int Player::leadTrumpPointInHand(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (!seen.isTrumpShown()) return 0;
  int points = 0;
  for (const core::CardPtr& card : seen.hand()) {
    if (seen.isMasterTrump(card->rawValue)) points += card->pointValue;
  }
  return points;
}

int Player::getMinCardOfType(const CardList& cards, int type) {
  return LowestWhere(cards, OfSuit(type));
}

int Player::playSmallCard(const CardList& cards, int type) { return getMinCardOfType(cards, type); }

int Player::getMaxCardOfType(const CardList& cards, int type) {
  return HighestWhere(cards, OfSuit(type));
}

int Player::findMaxCardIndexOfType(const AbstractGameData& gameValue, int seat, int type) {
  return getMaxCardOfType(gameValue.playerCards[seat], type);
}

int Player::getCardIndexOfTypeAndValue(const CardList& cards, int type, int value) {
  return FirstWhere(cards, [&](const Card& card) {
    return FaceUpOfSuit(type)(card) && card.pointValue == value;
  });
}

int Player::playSmallCardKeepingPair(const CardList& cards, int type, int typeInHand) const {
  // The pair is read from cardsInHand and the card from the list passed in, so both have to
  // describe the same hand.
  const bool holdsPair = cardsInHand[King(type)] == 1 && cardsInHand[Queen(type)] == 1;
  const int lowest = LowestWhere(cards, [&](const Card& card) {
    return card.type == type && !(holdsPair && IsOfPair(card.rawValue, type));
  });
  if (lowest == kNoChoice) return kNoChoice;

  const int points = cards[lowest]->pointValue;
  // From King, Queen and Ace with typeInHand at 3, the Ace is the lowest card left, and it is
  // refused rather than spent to keep the pair. With typeInHand at 4 it may go; the Nine is
  // refused at any length.
  const bool isTooDear =
      points == core::kNinePoints || (points == core::kAceOrTenPoints && typeInHand == 3);
  return isTooDear ? kNoChoice : lowest;
}

int Player::findASmallSuit(AbstractGameData& gameValue, int seat) const {
  return LowestWhere(gameValue.playerCards[seat], FaceUpOfSuit(gameValue.playType));
}

int Player::playSmallSuitSuitKeepingPair(AbstractGameData& gameValue, int seat,
                                         int playbaseValue) const {
  const Situation seen(*this, gameValue, seat);
  const int suit = SuitOfBase(playbaseValue);
  // With no possible marriage at stake the ordinary low card will do. Otherwise a seat with only
  // the King and Queen of the suit gets kNoChoice, and the pair stays whole.
  if (!MayBeMarriage(seen, suit)) return seen.followLow();
  return LowestWhere(seen.hand(), [&](const Card& card) {
    return card.type == seen.led() && !IsOfPair(card.rawValue, suit);
  });
}

int Player::playLeadTrumpCard(AbstractGameData& gameValue, int seat) const {
  return HighestWhere(gameValue.playerCards[seat], FaceUpOfSuit(gameValue.trumpType));
}

int Player::playSmallTrumpCard(AbstractGameData& gameValue, int seat) const {
  return LowestWhere(gameValue.playerCards[seat], FaceUpOfSuit(gameValue.trumpType));
}

int Player::playSmallTrumpCardKeepingPair(AbstractGameData& gameValue, int seat,
                                          int trumpbaseValue) const {
  const Situation seen(*this, gameValue, seat);
  const int suit = SuitOfBase(trumpbaseValue);
  if (!MayBeMarriage(seen, suit)) return seen.lowestTrump();
  return LowestWhere(seen.hand(), [&](const Card& card) {
    return FaceUpOfSuit(seen.trump())(card) && !IsOfPair(card.rawValue, suit);
  });
}

int Player::TrumpWithSmallCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  return LowestWhere(seen.hand(), [&](const Card& card) {
    // The face-down card may be chosen here. The lowest trump that still beats the best ruff wins
    // at least cost: over a Ten, from Eight, Ace and Jack, it is the Ace.
    return card.type == seen.trump() && card.rawValue > seen.bestRuff();
  });
}

}  // namespace com::quarnel::cardgames::twentynine
