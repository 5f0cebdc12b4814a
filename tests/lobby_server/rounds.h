// Deals and moves written as a player would. Seat 3 deals, so seat 0 bids first and leads.
#pragma once

#include "lobby_server/round.h"
#include "support/card_notation.h"

namespace lobby_server {

inline constexpr int kDealer = 3;
inline constexpr int kDiamonds = 0;
inline constexpr int kHearts = 2;
inline constexpr int kSpades = 3;

// Seat 1 has no clubs, seat 2 no clubs either, and seat 3 no spades. Seat 0 has the marriage in
// spades and seat 1 the one in hearts.
inline std::vector<int> Deal() {
  return RawValues(
      "JC 9C AC TC KS QS 7H JD "
      "KH QH 9H 9S 7S 9D AD TD "
      "JS AS TS 8S 8H JH KD QD "
      "KC QC 8C 7C AH TH 8D 7D");
}

}  // namespace lobby_server
