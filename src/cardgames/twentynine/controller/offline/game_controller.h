// The root controller of the offline table: the user (seat 0) and Top against Right and Left.
//
// A round is dealt four cards a seat, auctioned between a holder and a challenger until three seats
// have passed, given a hidden trump, perhaps doubled and redoubled, dealt four more cards, perhaps
// voided or played as a single hand, and played out in eight tricks. It moves the bidding side's
// score by the round's factor, and a score of 6 either way ends the game.
//
// Every step schedules the next one. Pending steps are not saved, so a step leaves in the table
// state all that a resumed game needs to take the next: `nextPlayer` is always the seat that is to
// act, except in `GS_PARTICIPANT_PLAYING`, where it is the seat whose card is under way.
#pragma once

#include <memory>

#include "cardgames/twentynine/card_shuffler.h"
#include "cardgames/twentynine/controller/offline/game_view_controller.h"
#include "cardgames/twentynine/controller/table_steps.h"
#include "cardgames/twentynine/game_data_offline.h"
#include "services/ad_controller.h"

namespace com::quarnel::cardgames::twentynine::controller {

class GameController : public engine::Component,
                       public core::IGameController,
                       public core::ITableViewListener,
                       public IGameViewListener {
 public:
  static constexpr char SAVE_KEY[] = "offline.save";
  static constexpr int kUserSeat = 0;
  static constexpr int kGameLength = 6;

  // IGameController.
  core::GameState GetGameState() const override { return gameData->GameDataState(); }
  const core::IGameData* GetGameData() const override { return gameData.get(); }
  void SkipForward() override {}
  void CollectTricks() override;
  void PlayNextTrickOnTouch() override;

  // ITableViewListener.
  void CardInHandMoved(IHandView&, int, int) override {}
  void CardInHandDragged(IHandView&, int, int) override {}
  void CardInHanDropped(IHandView& view, int index) override;

  // IGameViewListener.
  void OnViewStarted() override { OnUIReady(); }
  void OnChipsToPotAnimationComplete() override { CompleteBetting(); }
  void OnChipsToWinnerAnimationComplete() override;
  void OnCardDistributionAnimationComplete() override;
  void OnCardMovedToBoardAnimationComplete() override {}
  void OnCardMovedToGainerAnimationComplete() override { TrickRoundComplete(); }
  void OnParticipantProfileInfoViewClicked(ParticipantInfoView&) override {}

  void OnClickNewGame();
  void ResumeGame();
  void SaveGame();

  // For a scene to bind; the flow itself needs none of them.
  void SetGameLength(int length) { gameData->gameLength = length; }
  void StartBetting() { CompleteBetting(); }
  void AfterDistributeFirstSet() { StartBidCall(); }
  void AfterDistributeCards() { StartBidCall(); }
  void ShowScoreView() { updateScore(false); }
  void OpenningPopup() {}
  void ClosingPopup() {}

  bool isSaveGame = false;
  bool isSuggestBid = true;
  bool isUserAutoBid = false;       // The user's `Player` bids, names the trump and doubles.
  bool isUserAutoPlay = false;      // The user's `Player` plays the cards.
  bool isAutoPlayTricks = true;     // False waits for `PlayNextTrickOnTouch` after a computer card.
  bool isAutoCollectTricks = true;  // False waits for `CollectTricks` when the trick is full.
  bool isAutoCompleteTrickRound = true;
  bool isAutoCompleteRound = false;  // True goes on without the round-over dialog.
  bool isAutoCompleteGame = false;
  bool isAnimate = true;
  bool isResuming = false;

  // Seconds.
  float timeWaitDist1stSet = 0.5f;
  float timeWaitDist2ndSet = 0.5f;
  float timeWaitStartBiddingRound = 0.5f;
  float timeWaitBidDelay = 1;
  float timeWaitCompleteBiddingPoints = 0.5f;
  float timeWaitManageSinglehand = 1.5f;
  float timeWaitInitRound = 1;
  float timeWaitStartPlayingTricks = 0.5f;
  float timeWaitToStartTrickRound = 1;
  float timeWaitToNextTrick = 1;
  float timeHighlightWinningPlayedSet = 1.25f;
  float timeBotUnlockTrumpDelay = 1.5f;

  GameViewController* uiController = nullptr;
  util::Ref<SoundController> soundController;
  util::Ref<ad::AdController> adManager;
  std::unique_ptr<GameDataOffline> gameData;  // Null until the view has started.

 protected:
  // Before the view controller, whose start is the only call for a table.
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::RootController; }
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  using Step = void (GameController::*)();

  // The beat between two steps that have no time of their own.
  static constexpr float kPause = 1;

  bool IsIn(core::GameState state) const { return GetGameState() == state; }
  void SetState(core::GameState state) { gameData->SetGameDataState(state); }
  Player& PlayerAt(int seat) const { return *gameData->players[seat]; }
  engine::RoutineHandle DelayAction(float delay, Step step);

  // Set-up, rounds and dealing (game_controller.cpp).
  void FindServices();
  void InitListeners();
  void InitBiddingListeners();
  void OnUIReady();
  void Initialize(int seatCount);
  void SetStake();
  void SeatPlayers();
  void NewGame();
  void setGameLevel();
  void NewRound();
  void ContinueRound();
  void CompleteBetting();
  void DistributeCards(int set);
  void ShuffleDeck();
  void DistributeFirstSet();
  void DistributeSecondSet();
  void DealSet(int set, float waitToShow);

  // From the auction to the single hand (bidding.cpp).
  void StartBidCall();
  void GiveBidTurn(int seat, float delay);
  void TakeNextBid(int seat);
  int FindNextBidder(int seat);
  // Only these answers show in a bubble, the resumed ones too: the user gives the user's own in the
  // bid dialog, and sees it there.
  bool IsBidByComputer(int seat) const { return seat != kUserSeat || isUserAutoBid; }
  void TakeComputerBid(int seat);
  void AfterBid(int seat);
  void OnUserBid();
  void OnUserPass();
  void CompleteBiddingPoints();
  void resetValuesAfterBidRound() { FixContract(*gameData); }
  void showUserTrumpSettingView();
  void setUserTrump(int trump);
  std::vector<int> ComputerSeatsAgainst(int seat) const;
  bool IsUserAskedAgainst(int seat) const;
  void manageDouble();
  void showDoubleConfirmation(int player);
  void ShowDoublePopup();
  void OnUserCalledDouble(bool flag);
  void manageRedouble();
  void showRedoubleConfirmation(int player);
  engine::Routine ManageRedoubleCoroutine();
  void OnUserCalledRedouble(bool flag);
  void AfterDistributeSecondSet();
  bool checkTrumpValidity();
  void showInvalidTrumpAlert();
  void startNewRoundAfterInvalidTrump();
  void ManageSingleHand();
  void OnUserCalledSingleHand(bool flag);
  void startSingleHandPlay();
  void resetDataBeforeSingleHand();
  void removeOverLayFrom7ThCard() { ReleaseSeventhCard(*uiController, *gameData); }
  void ScheduleTrickPlay();

  // The tricks (trick_play.cpp).
  void WaitForTrickRoundsStart();
  void StartTrickRound(bool isAuto);
  void StartNextTrick();
  void PlayNextPlayerTrick(float delay);
  void PlayTurn();
  engine::Routine PlayComputerTurn();
  void PlayParticipantCardsWithComputer(int seat);
  core::CardPtr MoveChosenCardToTrick();
  bool ShowChosenCard();
  bool WaitsForTouch() const;
  void PassTurnOn(float delay);
  void WaitForUserTurn();
  void PlayUserCardWithComputer();
  void PlayParticipantCards(int cardIndex, int seat);
  void OnClickTrumpButton();
  void OnClickPeekTrumpButton() {}
  void showTrumpCard(bool isTrumpButtonClicked);
  bool checkPair(bool isTrumpButtonClicked);
  bool ShowPairAlert();
  void Compare();
  void MoveGainedCardToPlayer();
  void TrickRoundComplete();
  bool IsRoundPlayedOut() const;

  // Points, scores and the end of the game (scoring.cpp).
  bool IsPlayingTricks() const;
  void UpdatePoints();
  void OnClickSkipButton();
  void updateScore(bool onResume);
  void RecordGameResult();
  void OnClickRoundOverOkButton();
  bool OfferInterstitial();
  void LeaveRoundResult();
  void OnRoundComplete();
  void ShowGameOverAlert();
  void OnGameOver(int winner);

  // Saving and resuming (save_and_resume.cpp).
  void DiscardSavedGame();
  void ContinueSavedGame();
  void LayOutTable();
  void StartBettingOnResume();
  void ShowOpenAuction();
  void UpdateBidView();
  void ShowClosedAuction();
  void RestoreTrumpChoice();
  void RestoreTrumpButton();
  void ResumeBidCall();
  void ResumeBeforeTricks();
  void ResumeTrick();
  void UpdateMiddleCardsOnResume();
  void ResumeAfterTrick();
  void TrickRoundCompleteOnResume();

  utils::CardShuffler cardShuffler;
  engine::RoutineHandle crCardPlay;      // The turn that is being played.
  engine::RoutineHandle crUserCardPlay;  // The wait after the user's card.
};

// Times that a scene may offer to whoever wants them. The controller has its own.
class OfflineGamePlayTimes : public engine::Component {
 public:
  // The first that started, for as long as it lives.
  static util::Ref<OfflineGamePlayTimes>& instntace();

  float playerPlayginGap = 0;
  float trickRoundGap = 0;
  float gameRoundGap = 0;
  float playCardTime = 0;
  float takeCardTime = 0;

 protected:
  void Start() override;
};

}  // namespace com::quarnel::cardgames::twentynine::controller
