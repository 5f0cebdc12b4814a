// The computer player's judgement of its first four cards: how high it would bid on them, and
// whether it doubles or redoubles. It is bolder when the game is about to be won or lost, and more
// careful as the user's partner or in the table's defensive seat.
#pragma once

#include "cardgames/core/card.h"

namespace com::quarnel::cardgames::twentynine {
class AbstractGameData;
}

namespace com::quarnel::cardgames::twentynine::ai {

class CallBidder {
 public:
  static constexpr int DIAMOND = core::Card::DIAMOND;
  static constexpr int CLUB = core::Card::CLUB;
  static constexpr int HEART = core::Card::HEART;
  static constexpr int SPADE = core::Card::SPADE;
  static constexpr int card7th = core::Card::SEVENTH;

  // Added to a bid over the partner, to mark how firmly it is meant.
  static constexpr int STRONG = 100;
  static constexpr int WEAK = 0;
  static constexpr int kNoBid = 15;

  // The best value over the four suits; that suit becomes the seat's `ownTrumpType`. When no suit
  // is worth a bid, the first makes it -1 and the second leaves it.
  int calculateCall(AbstractGameData& gameValue, const core::CardList& playerCards,
                    int playerNo) const;
  int calculateCallWidthPartner(AbstractGameData& gameValue, const core::CardList& playerCards,
                                int playerNo) const;

  // 15 to 22.
  int calculateBidOfType(const AbstractGameData& gameValue, const core::CardList& playerCards,
                         int targetType, int playerNo) const;
  // 15, 18, or `STRONG` plus 18 to 20.
  int calculateBidOfTypeWidthPartner(const AbstractGameData& gameValue,
                                     const core::CardList& playerCards, int targetType,
                                     int playerNo) const;
  // 16 to 18.
  int calculate7thCardBid(const AbstractGameData& gameValue, const core::CardList& playerCards,
                          int playerNo) const;

  // Neither draws at random (doubling.cpp).
  bool giveDouble(const AbstractGameData& gameValue, const core::CardList& playerCards,
                  int playerNo) const;
  bool giveRedouble(const AbstractGameData& gameValue, const core::CardList& playerCards,
                    int playerNo, int maxPossibleBid, int bid) const;

  void Fields(util::Archive& field) {
    field("shouldCountDefensivePlayer", shouldCountDefensivePlayer);
  }

  bool shouldCountDefensivePlayer = false;
};

}  // namespace com::quarnel::cardgames::twentynine::ai
