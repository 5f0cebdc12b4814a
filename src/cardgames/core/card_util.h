// Arithmetic on raw card values, and the cards' texts.
#pragma once

#include <string>

#include "cardgames/core/card.h"

class CardUtil {
 public:
  static constexpr int rankSize = core::kCardsPerSuit;
  static constexpr int suitSize = core::kSuitCount;

  CardUtil() = delete;

  static constexpr bool IsCard(int value) { return value >= 1 && value <= core::kCardCount; }
  static constexpr bool IsSuit(int suit) { return suit >= 0 && suit < suitSize; }
  static constexpr int RawValue(int suit, core::Rank rank) { return suit * rankSize + rank + 1; }

  // `Card::SUIT_NONE` for a value that is no card.
  static constexpr int GetCardSuit(int value) {
    return IsCard(value) ? (value - 1) / rankSize : core::Card::SUIT_NONE;
  }
  static int GetCardSuit(const core::Card& card) { return GetCardSuit(card.rawValue); }

  // A `core::Rank`; negative for most values below 1.
  static constexpr int GetCardRank(int value) {
    return static_cast<int>((std::int64_t{value} - 1) % rankSize);
  }
  static int GetCardRank(const core::Card& card) { return GetCardRank(card.rawValue); }

  static constexpr int GetCardPoints(int value) {
    const int rank = GetCardRank(value);
    if (rank == core::kJack) return core::kJackPoints;
    if (rank == core::kNine) return core::kNinePoints;
    return rank >= core::kTen ? core::kAceOrTenPoints : 0;
  }

  static constexpr bool IsDiamonds(int value) { return GetCardSuit(value) == core::Card::DIAMOND; }
  static constexpr bool IsClubs(int value) { return GetCardSuit(value) == core::Card::CLUB; }
  static constexpr bool IsHearts(int value) { return GetCardSuit(value) == core::Card::HEART; }
  static constexpr bool IsSpades(int value) { return GetCardSuit(value) == core::Card::SPADE; }

  static std::string GetCardRankString(int value);
  static std::string GetCardSuitString(int value, bool isLong);

  // For logs: "7 of 3" (rank and suit as numbers), and "j S, 9 H".
  static std::string StringValue(int raw);
  static std::string ToLogString(const core::CardList& cards);
};
