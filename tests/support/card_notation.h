// Cards written as a player would: "JS 9S TH 7D", rank then suit. A trailing "*" marks the
// face-down seventh card.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cardgames/core/card_util.h"

// A letter's position is the card's core::Rank value, from the weakest, 7, to the strongest, J.
// Reordering the letters changes which card a name means.
inline constexpr std::string_view kRankLetters = "78QKTA9J";
// Here the position is the suit number: D is 0 and S is 3.
inline constexpr std::string_view kSuitLetters = "DCHS";

// Needs two characters, each from the lists above, and ignores what follows them, so "7S*" reads
// as 7S. "JS" becomes suit 3 and rank 7.
inline int Raw(std::string_view name) {
  const auto suit = static_cast<int>(kSuitLetters.find(name[1]));
  return CardUtil::RawValue(suit, static_cast<core::Rank>(kRankLetters.find(name[0])));
}

inline std::string NameOf(int raw) {
  // The braces build a string of these two characters, rank first, which undoes Raw.
  return {kRankLetters[CardUtil::GetCardRank(raw)], kSuitLetters[CardUtil::GetCardSuit(raw)]};
}

// Names must be parted by single spaces with none in front, since an empty name has no letters for
// Raw to read. An empty text gives an empty list.
inline core::CardList Cards(std::string_view names) {
  core::CardList cards;
  while (!names.empty()) {
    const std::string_view name = names.substr(0, names.find(' '));
    const int raw = Raw(name);
    core::Card& card = *cards.emplace_back(std::make_shared<core::Card>());
    card.SetValues(raw, CardUtil::GetCardPoints(raw), CardUtil::GetCardRank(raw));
    card.is7thCard = name.ends_with('*');
    // The last name has no space after it, so the step is held to what is left: "JS 9S" loses 3
    // characters, then 2.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
  }
  return cards;
}

inline std::vector<int> RawValues(const core::CardList& cards) {
  std::vector<int> values;
  for (const auto& card : cards) values.push_back(card->rawValue);
  return values;
}

inline std::vector<int> RawValues(std::string_view names) { return RawValues(Cards(names)); }

// The seventh card's "*" is not written back.
inline std::string NamesOf(const core::CardList& cards) {
  std::string names;
  for (const auto& card : cards) names += (names.empty() ? "" : " ") + NameOf(card->rawValue);
  return names;
}
