// Prepares each offline deal the way people do at a table: the deck keeps the order in which the
// last round's tricks came back, and gets only a few cuts and block moves, so suits stay in runs.
// It is then cut again until the deal it gives is one worth playing.
#pragma once

#include "cardgames/twentynine/abstract_game_data.h"

namespace com::quarnel::cardgames::twentynine::utils {

class CardShuffler {
 public:
  static constexpr int BOTTOM_TO_UP_SHUFFLE = 0;

  // Shuffles the 32 cards in place; leaves a list of another length as it is.
  void ShuffleCardsArray(const AbstractGameData& gameValue, core::CardList& allCards);

  // Judges the deal that these 32 cards give, four at a time from the end. The first seat needs a
  // card point in its first four cards and the others in their eight, and no hand may hold every
  // Jack. A deal that gives one team every Jack passes on a draw, two times in five.
  static bool checkShuffleValidity(const core::CardList& allCards);

  int roundNumber = 0;  // Deals prepared so far.

 private:
  void Shuffle1(int gameLevel, core::CardList& cards) const;
  void Shuffle2(int gameLevel, core::CardList& cards) const;
  void Shuffle3(int gameLevel, core::CardList& cards) const;
};

}  // namespace com::quarnel::cardgames::twentynine::utils
