// Rebuilds the online table from the snapshot of a reconnection, in one pass. Afterwards the hands,
// trick, contract, trump, multiplier, points, scores and pot are the snapshot's, the screen shows
// them, and a user whom the server awaits is asked.
//
// The steps are in restore_steps.cpp. Which of them run depends on the last snapshot that the table
// had and on the state of the new one: restore_tables.cpp lists them.
//
// The room client still holds the old snapshot meanwhile, so what a step sends carries its numbers.
#pragma once

#include <span>

#include "cardgames/twentynine/controller/online/game_controller_online.h"

namespace com::quarnel::cardgames::twentynine::controller {

class GameControllerOnline::Restoration {
 public:
  // The snapshot has passed `FindFlawForRestore`.
  Restoration(GameControllerOnline& controller, const Client::ReconnectResult& result);

  void Run();

 private:
  struct Row;
  struct Tables;

  // restore_tables.cpp
  bool IsAnotherGame() const;
  void ReconnectToSameRound();
  void ReconnectToRunningGameInSameRound();
  void ReconnectToNewRound();
  // False when neither the table nor, for a round under way, the running game's has a row.
  bool RunRow(std::span<const Row> rows);

  // restore_steps.cpp: the game.
  void UpdateSeats();
  void PlaceDealerChip();
  void UpdateScoreOnReconnect();
  void UpdateChipsOnReconnect();
  void AdoptChips();
  void OpenFirstRound();
  void Bets();
  void CompleteGame();

  // The round.
  void ClearTable();
  void ClearTableForWaitingGame();
  void CloseAnsweredQuestions();
  void UpdateDeckOnReconect();
  void MarkPlayedCards();
  void UpdateTimersOnReconnect();
  void RoundReset();
  void InitOnce();
  void NextRound() { controller_.ContinueRound(); }
  void AwaitDeal();
  void RoundOver();
  void ShowRoundNumber();

  // The cards.
  void DealFirstSet() { controller_.DistributeCards(room_, kFirstSet); }
  // When the table last saw the bets taken.
  void DealAfterBets();
  void Cards1() { UpdateParticipantsCardOnReconnect(kFirstSet); }
  void Cards2() { UpdateParticipantsCardOnReconnect(kSecondSet); }
  void UpdateParticipantsCardOnReconnect(int set);
  // All eight but those of completed tricks, with no regard to the open trick or the trump.
  void UpdateParticipantsCardOnReconnect();
  void FillHands(int cardsDealt);
  void RestoreSeventhCard();
  void UpdateMiddleCardsOnReconnect();
  int PlayValueOf(const TurnData& turn) const;
  void UpdateTurnData(int seat, int rawValue, int playValue);

  // The contract.
  void Contract();
  void UpdateBidAndPointsOnReconnect();
  void BidBoardRestore();
  void BidderCopy();
  void TrumpRestore();
  void TrumpButtonRestore();
  void CoveredButton();
  void ScoreBoards() { view_.ShowScoreBoards(); }
  void ShowContract();
  void ShowMultiplierMark();
  void ShowMarriageMark();

  // The questions.
  void CloseBid() { controller_.StopTimerAndCloseBidView(); }
  void CloseTrump() { controller_.StopTimerAndCloseTrumpSetView(); }
  void CloseDouble() { controller_.StopTimerAndCloseDoubleView(); }
  void CloseRedouble() { controller_.StopTimerAndCloseRedoubleView(); }
  void CloseSingle() { controller_.StopTimerAndCloseSingleHandView(); }
  void CloseAll() { controller_.CloseAllQuestions(); }
  void BidRestore();
  void StartBidingOnReconnect();
  void StartBiddingOnReconnect(int seat);
  void UpdateBidViewOnReconnect();
  void BidWait();
  void SetTrumpWait();
  void DoubleWait();
  void RedoubleWait();
  void RedoubleAnew() { controller_.ManageRedouble(); }
  void SingleWait();
  void SingleAnew() { controller_.ManageSingleHand(); }

  // The tricks.
  void AwaitFirstTrick() { controller_.WaitForTrickRoundStart(); }
  void CopyTrickNumber();
  void AwaitNextTrick();
  void HighlightWinner() { highlightsWinner_ = true; }
  void TrickRestore();
  void ResumeTrick();
  void TurnWait();
  int TimeLeft(int waitTime) const { return waitTime - secondsWaited_; }

  GameControllerOnline& controller_;
  GameViewControllerOnline& view_;
  GameDataOnline& table_;
  const std::shared_ptr<Room> oldRoom_;
  const std::shared_ptr<Room> newRoom_;
  const Room& room_;
  const RoundData& round_;
  // As the server sent them: a payout here changes the snapshot's.
  const std::vector<Game::GameParticipant> participants_;
  const int secondsWaited_;  // By the server, since its last event.
  bool highlightsWinner_ = false;
};

}  // namespace com::quarnel::cardgames::twentynine::controller
