// A playing card. Cards cross every interface as their raw value, 1 to 32: diamonds, clubs, hearts
// and spades in blocks of eight, each block rising 7, 8, Q, K, 10, A, 9, J. So of two cards of one
// suit the higher raw value wins.
//
// A table makes its cards once and moves the same objects between deck, hands and trick.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "util/record.h"

namespace com::quarnel::cardgames::core {

class Card;
using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;

inline constexpr int kSuitCount = 4;
inline constexpr int kCardsPerSuit = 8;
inline constexpr int kCardCount = kSuitCount * kCardsPerSuit;
inline constexpr int kNoCard = 33;  // The raw value of a card that was never set.

// A card's place in its suit, as `CardUtil::GetCardRank` gives it.
enum Rank : int { kSeven, kEight, kQueen, kKing, kTen, kAce, kNine, kJack };

inline constexpr int kCardsPerSet = 4;  // A hand is dealt in two sets.
inline constexpr int kFirstSet = 1;
inline constexpr int kSecondSet = 2;

inline constexpr int kJackPoints = 3;
inline constexpr int kNinePoints = 2;
inline constexpr int kAceOrTenPoints = 1;
inline constexpr int kPointsPerRound = 28;

class Card {
 public:
  static constexpr int DIAMOND = 0;
  static constexpr int CLUB = 1;
  static constexpr int HEART = 2;
  static constexpr int SPADE = 3;
  static constexpr int SEVENTH = 4;  // The trump choice "my seventh card".
  static constexpr int NO_TRUMP = 5;
  static constexpr int SUIT_NONE = -1;

  // The comparers answer 1 when `first` sorts after `second`, -1 when before and 0 when equal.
  struct CardComparatorColorDsc {  // Raw value descending: the order of every hand.
    int Compare(const Card& first, const Card& second) const;
  };
  struct CardComparatorColorAsc {  // Raw value ascending.
    int Compare(const Card& first, const Card& second) const;
  };
  struct CardComparatorDSC {  // `sortValue` descending, then `subSortValue` descending.
    int Compare(const Card& first, const Card& second) const;
  };

  void Initialize();
  void SetValues(int rValue, int pValue, int sValue);
  CardPtr Clone() const { return std::make_shared<Card>(*this); }

  // "Q H" or "Q of Hearts", by the stored `type`.
  std::string ToString(bool isShort = true) const;

  void Fields(util::Archive& field);
  bool operator==(const Card&) const = default;

  bool isUsed = false;
  bool isPlayable = false;  // Set by the table's legality rules.
  int rawValue = kNoCard;
  int type = 0;  // The suit.
  int pointValue = kUnsetPoints;
  int sortValue = 0;  // The rank.
  int subSortValue = 0;
  int groupValue = 0;
  bool is7thCard = false;  // Lies face down as the bidder's trump until the reveal.

 private:
  static constexpr int kUnsetPoints = 5;
};

// Equal but distinct cards, in the same order.
CardList CloneCards(const CardList& cards);

// The first card of that raw value; null when there is none.
CardPtr FindCard(const CardList& cards, int rawValue);

int SumPoints(const CardList& cards);

// Sorts with one of `Card`'s comparers. An insertion sort: stable, and a hand has eight cards.
template <class Comparer>
void SortCards(CardList& cards, const Comparer& comparer) {
  for (std::size_t sorted = 1; sorted < cards.size(); ++sorted) {
    for (std::size_t i = sorted; i > 0 && comparer.Compare(*cards[i - 1], *cards[i]) > 0; --i) {
      cards[i - 1].swap(cards[i]);
    }
  }
}

}  // namespace com::quarnel::cardgames::core

// The short name means the same inside and outside `com::quarnel::cardgames`.
namespace core = com::quarnel::cardgames::core;
