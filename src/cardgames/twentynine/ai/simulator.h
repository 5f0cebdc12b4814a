// Plays out the current trick of an online table, one card a step, on a private clone. The server
// uses these cards for the seats that no person plays.
#pragma once

#include <memory>

#include "cardgames/twentynine/game_data_online.h"

namespace com::quarnel::cardgames::twentynine::ai {

// A step that cannot be made (no table, no such card, an empty seat) answers false and leaves the
// clone as it was.
class TwentyNineSimulator {
 public:
  // What a card is worth when the seat revealed the trump and then had none.
  static constexpr int kFruitlessRevealValue = -100;

  void NewSimulation(const GameDataOnline& table) { gameData = table.Clone(); }
  void EndSimulation();
  void SimComplete() { step = doStep = 0; }
  GameDataOnline* GetGameData() const { return gameData.get(); }

  // Plays the computer's card for the seat on turn; in a single hand, the lone player's partner is
  // passed over. A trick that is already full is collected instead.
  bool NextTrick();
  // Plays a card chosen elsewhere: the one at `cardIndex` in the hand of the seat on turn.
  bool PlayParticipantCards(int cardIndex, int seat);
  // The card that the latest successful step played, and the seat that really played it.
  const multiplayer::TurnData& LastTurn() const { return lastTurn_; }

  // The parts of `NextTrick`. They need a clone.
  bool PlayTrickRound();
  bool PlayNextPlayerTrick();
  // Chooses and records the seat's card, which stays in its hand.
  bool PlayParticipantCardsWithComputer(int seat);
  // Gives the lead to the trick's winner and clears the board. No points are counted.
  void Compare();
  void MoveGainedCardToPlayer() {}

  bool isPrintLog = false;
  std::unique_ptr<GameDataOnline> gameData;
  int step = 0;       // Steps made in the current request.
  int doStep = 0;     // Steps requested.
  int roundStep = 0;  // Steps made in all.

 private:
  bool PlaySingleHandStep();
  bool PlayStep();
  bool PlayComputerCard(int seat);
  void PutOnBoard(int seat, core::CardPtr card);
  int SeatOnTurn() const;

  multiplayer::TurnData lastTurn_;
};

}  // namespace com::quarnel::cardgames::twentynine::ai
