/*
 * Gives cards their derived values, their order and their texts, and offers helpers over lists of
 * shared cards. `SetValues` works out suit and tie-break from the raw value, and the comparers
 * later read those stored numbers instead of computing them again.
 */
#include "cardgames/core/card.h"

#include <algorithm>

#include "cardgames/core/card_util.h"

namespace com::quarnel::cardgames::core {
namespace {

// Subtracts two truth values, so it cannot overflow as `first - second` could: 7 and 3 give 1 - 0
// = 1.
int Order(int first, int second) { return (first > second) - (first < second); }

// Keyed on the card's place in a suit of thirteen, whatever the deck.
int SubSortValue(int rawValue) {
  constexpr int kFullSuit = 13;
  // Among raw values 1 to 32, 1, 14 and 27 give 10; 2, 15 and 28 give 15; 13 and 26 give 20; the
  // rest give 0.
  switch ((rawValue - 1) % kFullSuit) {
    case 0:
      return 10;
    case 1:
      return 15;
    case kFullSuit - 1:
      return 20;
    default:
      return 0;
  }
}

const char* SuitText(int suit, bool isShort) {
  if (suit == Card::DIAMOND) return isShort ? " D" : " of Diamonds";
  if (suit == Card::SPADE) return isShort ? " S" : " of Spades";
  if (suit == Card::HEART) return isShort ? " H" : " of Hearts";
  return isShort ? " C" : " of Clubs";
}

}  // namespace

int Card::CardComparatorColorDsc::Compare(const Card& first, const Card& second) const {
  // Descending order comes from swapping the arguments: raw values 9 and 4 give `Order(4, 9)`,
  // which is -1, so the 9 sorts first.
  return Order(second.rawValue, first.rawValue);
}

int Card::CardComparatorColorAsc::Compare(const Card& first, const Card& second) const {
  return Order(first.rawValue, second.rawValue);
}

int Card::CardComparatorDSC::Compare(const Card& first, const Card& second) const {
  const int byRank = Order(second.sortValue, first.sortValue);
  // The tie-break counts only between equal ranks, so it can never lift a card over a higher
  // `sortValue`.
  return byRank != 0 ? byRank : Order(second.subSortValue, first.subSortValue);
}

void Card::Initialize() {
  rawValue = kNoCard;
  pointValue = kUnsetPoints;
  sortValue = 0;
}

void Card::SetValues(int rValue, int pValue, int sValue) {
  rawValue = rValue;
  pointValue = pValue;
  sortValue = sValue;
  subSortValue = SubSortValue(rValue);
  // Derived here so that the suit agrees with the raw value: 20 gives (20 - 1) / 8 = 2, hearts.
  // Assigning `rawValue` directly leaves `type` and `subSortValue` as they were.
  type = CardUtil::GetCardSuit(rValue);
}

std::string Card::ToString(bool isShort) const {
  return CardUtil::GetCardRankString(rawValue) + SuitText(type, isShort);
}

void Card::Fields(util::Archive& field) {
  field("isUsed", isUsed);
  field("isPlayable", isPlayable);
  field("rawValue", rawValue);
  field("type", type);
  field("pointValue", pointValue);
  field("sortValue", sortValue);
  field("subSortValue", subSortValue);
  field("groupValue", groupValue);
  field("is7thCard", is7thCard);
}

CardList CloneCards(const CardList& cards) {
  CardList clones;
  clones.reserve(cards.size());
  for (const CardPtr& card : cards) clones.push_back(card->Clone());
  return clones;
}

CardPtr FindCard(const CardList& cards, int rawValue) {
  // The projection reads through each pointer, so the list must hold no null.
  const auto found = std::ranges::find(cards, rawValue, &Card::rawValue);
  return found == cards.end() ? nullptr : *found;
}

int SumPoints(const CardList& cards) {
  int points = 0;
  for (const CardPtr& card : cards) points += card->pointValue;
  return points;
}

}  // namespace com::quarnel::cardgames::core
