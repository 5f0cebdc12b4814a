/*
 * Turns raw values into texts, leaning on the header's arithmetic for rank and suit. The arrays
 * are indexed by those numbers, so their order must follow `Rank` and the suit constants.
 */
#include "cardgames/core/card_util.h"

#include <fmt/core.h>

#include <array>

std::string CardUtil::GetCardRankString(int value) {
  constexpr std::array kRankTexts{"7", "8", "Q", "K", "10", "A", "9", "j"};
  const int rank = GetCardRank(value);
  // Zero gives (0 - 1) % 8 = -1, which must not reach the array.
  return rank < 0 ? "*" : kRankTexts[rank];
}

std::string CardUtil::GetCardSuitString(int value, bool isLong) {
  constexpr std::array kSuitNames{"diamonds", "clubs", "hearts", "spades"};
  // Tested first because `GetCardSuit` answers -1 for no card.
  if (!IsCard(value)) return isLong ? "none" : "*";
  const std::string name = kSuitNames[GetCardSuit(value)];
  return isLong ? name : name.substr(0, 1);
}

std::string CardUtil::StringValue(int raw) {
  return fmt::format("{} of {}", GetCardRank(raw), GetCardSuit(raw));
}

std::string CardUtil::ToLogString(const core::CardList& cards) {
  std::string text;
  for (const core::CardPtr& card : cards) {
    if (!text.empty()) text += ", ";
    text += card->ToString(true);
  }
  return text;
}
