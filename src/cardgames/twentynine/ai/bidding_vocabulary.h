// The words in which the bids and the doubles are written.
#pragma once

#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine::ai {

// The game scores from one seat's side, and that seat's temperament. A game ends at six either way.
struct Standing {
  Standing(const AbstractGameData& table, int seat)
      : ours(table.GetTeamScore(seat)),
        theirs(table.GetTeamScore(table.GetNextSeat(seat))),
        isUsersPartner(seat == table.GetPartnerSeat(table.userSeatNo)),
        isUsersOpponent(seat == table.GetNextSeat(table.userSeatNo) ||
                        seat == table.GetPreviousSeat(table.userSeatNo)),
        isDefensive(seat == table.defensiveAIPlayer),
        isHardLevel(table.gameLevel == TableValues::GAME_LEVEL_HARD) {}

  bool weAreNearWinning() const { return ours >= 4; }
  bool weAreNearLosing() const { return ours <= -4; }
  bool theyAreNearWinning() const { return theirs >= 4; }
  bool theyAreNearLosing() const { return theirs <= -4; }
  bool weAreOneFromWinning() const { return ours == 5; }
  bool weAreOneFromLosing() const { return ours == -5; }
  bool theyAreOneFromWinning() const { return theirs == 5; }
  bool theyAreOneFromLosing() const { return theirs == -5; }
  bool isNobodyNearWinning() const { return !weAreNearWinning() && !theyAreNearWinning(); }
  // The opponents have reached `score`, and a failed bid will not lose us the game.
  bool mustStopThemAt(int score) const { return theirs >= score && !weAreNearLosing(); }
  // Only these seats ever stretch a bid to the full.
  bool mayBeBold() const { return !isUsersPartner && !(isHardLevel && isDefensive); }

  int ours;
  int theirs;
  bool isUsersPartner;
  bool isUsersOpponent;
  bool isDefensive;
  bool isHardLevel;
};

// A hand as a whole.
struct HandShape {
  explicit HandShape(const CardList& cards) {
    for (const core::CardPtr& card : cards) {
      points += card->pointValue;
      jacks += card->pointValue == core::kJackPoints;
      suits += ++lengths[card->type] == 1;
    }
  }

  bool hasJack() const { return jacks >= 1; }
  bool hasLongSuit() const { return std::ranges::max(lengths) >= 3; }
  bool hasSuitOf(int length) const { return std::ranges::count(lengths, length) > 0; }
  bool isOneSuit() const { return suits == 1; }

  int points = 0;
  int jacks = 0;
  int suits = 0;
  std::array<int, core::kSuitCount> lengths{};
};

}  // namespace com::quarnel::cardgames::twentynine::ai
