// The root controller of the online table.
//
// The server runs the game and this controller mirrors it: every room update moves the table state
// and the view on by one step. No update tells the auction's end, a trick's winner, a marriage or a
// round's result; the controller works them out by the same rules as the server. The user's own
// move counts once the server has accepted it. The server has no computer player, so every app
// uploads what its own would do for each seat.
//
// Whatever does not fit the table state is "out of sync": the controller then asks for the room's
// snapshot and rebuilds the table from it, as it does when a lost connection comes back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgames/twentynine/ai/simulator.h"
#include "cardgames/twentynine/controller/online/game_view_controller_online.h"
#include "cardgames/twentynine/controller/online/snapshot_check.h"
#include "cardgames/twentynine/controller/table_steps.h"
#include "cardgames/twentynine/game_data_online.h"
#include "cardgames/views/room_message_controller.h"
#include "multiplayer/game_config.h"
#include "multiplayer/multi_player_client.h"
#include "services/ad_controller.h"
#include "services/scene_glue.h"

namespace com::quarnel::cardgames::twentynine::controller {

class GameControllerOnline : public engine::Component,
                             public core::IGameController,
                             public core::ITableViewListener,
                             public IGameViewListener,
                             public multiplayer::IMultiPlayerClientListener {
 public:
  using State = core::GameState;

  // IGameController.
  State GetGameState() const override { return gameData->GameDataState(); }
  const core::IGameData* GetGameData() const override { return gameData.get(); }
  void SkipForward() override {}
  void CollectTricks() override {}
  void PlayNextTrickOnTouch() override {}

  // ITableViewListener.
  void CardInHandMoved(IHandView&, int, int) override {}
  void CardInHandDragged(IHandView&, int, int) override {}
  void CardInHanDropped(IHandView& view, int index) override;

  // IGameViewListener.
  void OnViewStarted() override {}
  void OnChipsToPotAnimationComplete() override {}
  void OnCardMovedToBoardAnimationComplete() override {}
  void OnCardDistributionAnimationComplete() override;
  void OnCardMovedToGainerAnimationComplete() override;
  void OnChipsToWinnerAnimationComplete() override;
  void OnParticipantProfileInfoViewClicked(ParticipantInfoView& view) override;

  // IMultiPlayerClientListener.
  void OnRoomUpdate(const multiplayer::RoomUpdateMessage& message) override;
  void OnParticipantJoined(int seat, const Game::GameParticipant& participant) override;
  void OnParticipantLeft(int seat, const std::string& id) override;
  void OnParticpantActivated() override {}
  void ResetWaitTimeForParticipants(std::int64_t waitTime) override;
  void OnRoomChatMessage(const multiplayer::RoomChatMessage& msg) override;
  void OnPushMessage(const PushMessage& msg) override;
  void OnGameDataStateChanged(std::shared_ptr<Room> room, int gameDataState) override;
  void InvalidDistribution(int code, const std::string& reason) override;
  void OnSkipRound() override;
  void OnBidRoundStart(int seat, const std::string& participantId) override;
  void OnParticipantBidCompleted(int seat, int bid) override;
  void OnParticipantSetTrump(int seat, int suit) override;
  void OnIncreasedScoreMultiplier(int seat, int multiplier) override;
  void OnTrickRoundStarted(int trickRoundCount, int seat,
                           const std::string& participantId) override;
  void OnTurnCompleted(int seat, int rawValue, int trickRound) override;
  void OnParticipantUnlockedTrump(int seat, int suit) override;
  void OnAllOtherParticipantsLeft() override;
  void OnAllOtherTeamsLeft() override;
  void OnGameStateOutOfSync() override;

  // For the scene to bind.
  void LeaveGameAndRoom();
  void OnClickRoomInfo();
  void OnClickRoomJoinErrorOk() { sceneLoader->LoadLobby(); }
  void OnClickBackOnReconnecting();
  void OnClickQuickSwitch();
  void OnClickAFK();
  void NoAFK() { isUserAutoBid = isUserAutoPlay = false; }
  void OnActiveUserCalledDouble(bool flag);
  void OnActiveUserCalledRedouble(bool flag);
  void OnActiveUserCalledSingleHand(bool flag);
  void Reconnect();

  GameViewControllerOnline* uiController = nullptr;
  RoomMessageController* roomMessageController = nullptr;
  // Automatic mode: the user's decisions, and the user's cards, are the computer player's.
  bool isUserAutoBid = false;
  bool isUserAutoPlay = false;
  float timeHighlightWinningPlayedSet = 1;  // Seconds that a complete trick lies on the table.

  std::unique_ptr<GameDataOnline> gameData;  // Null until a room is joined.

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::RootController; }
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static constexpr char kOutOfSyncText[] = "Client Server out of sync";

  using Client = multiplayer::MultiPlayerClient;
  using ResponseError = multiplayer::requests::ResponseError;
  using TurnData = multiplayer::TurnData;

  class Restoration;
  struct Offer;

  static const ServerConfig& Config() { return GameConfig::Instance().LatestServerConfig(); }
  int UserSeat() const { return gameData->GetUserSeat(); }
  int PartnerSeat() const { return gameData->GetPartnerSeat(UserSeat()); }
  int LeftSeat() const { return gameData->GetPreviousSeat(UserSeat()); }
  int RightSeat() const { return gameData->GetNextSeat(UserSeat()); }
  Room& LatestRoom() const { return *gameData->room; }
  bool IsIn(State state) const { return GetGameState() == state; }
  void SetState(State state) { gameData->SetGameDataState(state); }
  engine::RoutineHandle DelayAction(float delay, util::Action action) {
    return RunAfter(delay, std::move(action));
  }

  // set_up.cpp
  bool FindServices();
  void WireWidgets();
  void WireQuestions();
  void EnterRoom();
  Client::SearchRoomSuccess BeginSearch();
  void ShowJoinError(const std::string& text);
  void OnJoinRoomAndGame(std::shared_ptr<Room> room, int seat, std::int64_t waitTime);
  void CreateTable(std::shared_ptr<Room> room, int seat);
  void JoinRunningGame();
  void StartRoundStartCountDown(std::int64_t seconds);
  void StopRoundStartCountDown();
  engine::Routine CountDownRoundStart();
  void SwitchTable();

  // room.cpp
  bool IsFollowing() const;
  // Passes its argument on, and takes a false one as out of sync.
  bool Accept(bool isSound);
  void AdoptRoom(std::shared_ptr<Room> room);
  void SeatParticipant(int seat, const Game::GameParticipant& participant);
  void ShowPictureOf(int seat, const Game::GameParticipant& participant);
  void EmptySeat(int seat);
  void ReplaceByBot(int seat);
  void Announce(std::string text, bool isAutoHide);
  std::string TableCode() const;
  void Address(multiplayer::requests::StandardRoomRequest& request) const;
  void SendRoomMessageRequest(int messageId);
  void GetParticipantProfile(int seat);

  // round_flow.cpp
  void NewGame();
  void NewRound();
  void ActivatePlayer();
  void InitializeRound();
  void ResetRound();
  void ContinueRound();
  void CloseMissedRound();
  void StopAllSteps();
  void StartBetting();
  engine::Routine AddChipsToPotCoroutine(std::shared_ptr<Room> room);
  bool PaysBet(const Room& room, int seat) const;
  void ChargeUserBet();
  void TakeBetsAtOnce();
  void DistributeCards(const Room& room, int set);
  void DistributeFirstSet(const Room& room);
  void DistributeSecondSet(const Room& room);
  void DealCards(const Room& room, int seat, int first, int end);
  bool HasHandsOf(int cardCount) const;
  bool HoldsContractOf(const RoundData& round) const;
  void AfterDistributeSecondSet();
  void SortSecondSet();
  void OfferSingleHand();
  void WaitForTrickRoundStart();
  void CloseAllQuestions();
  void UpdatePoints();
  void OnClickSkipButton();
  bool IsRoundOver() const;
  void AbandonRound();

  // bidding.cpp
  void StartBiding(int baseBidder);
  void SendProxyBids(Client::Success onSuccess);
  void WaitForParticipantBidPoints(int seat);
  void WaitForUserBidPoints(int time);
  void WaitForUserBidPoints() { WaitForUserBidPoints(Config().bidWaitTime); }
  void OnActiveUserBidPoints();
  void OnActiveUserPass();
  void OnUserPass() { AnswerBid(TableValues::BID_PASS); }
  void AnswerBid(int bid);
  void OnAFKUserBidPoints();
  void OnUserBidPoints(int bid);
  void TakeParticipantBidPoints(int seat, int bid);
  void CompleteBidPoints();
  void resetValuesAfterBidRound() { FixContract(*gameData); }
  void ChooseTrumpAutomatically();
  void WaitForUserSetTrump();
  void OnActiveUserSetTrump(int trump);
  void OnAFKUserSetTrump();
  void setUserTrump(int trump);
  bool AwaitsTrump() const;
  void StopTimerAndCloseBidView();
  void StopTimerAndCloseTrumpSetView();

  // multipliers.cpp
  bool IsUserOnBiddersSide() const;
  bool IsUserAlone() const { return LatestRoom().ActiveParticipantCount() == 1; }
  Offer DoubleOffer();
  Offer RedoubleOffer();
  void ManageDouble();
  void ManageRedouble();
  void ManageSingleHand();
  void Manage(const Offer& offer);
  void AnswerForOpponents(const Offer& offer);
  bool AnswerForPartner(const Offer& offer);
  bool WouldCall(int multiplier, int seat) const;
  void ShowOpponentTimers(int waitTime, int timeLeft);
  void ShowAnswerTimer(int seat, int waitTime, int timeLeft);
  void SendAnswer(int multiplier, int seat, Client::Success onSuccess = {},
                  Client::Failure onFailure = {});
  void WaitForUserDouble(int time);
  void WaitForUserDouble() { WaitForUserDouble(Config().doubleWaitTime); }
  void WaitForUserRedouble(int time);
  void WaitForUserRedouble() { WaitForUserRedouble(Config().redoubleWaitTime); }
  void WaitForUserSingleHand(int time);
  void WaitForUserSingleHand() { WaitForUserSingleHand(Config().singleHandWaitTime); }
  void OnUserCalledDouble(bool flag);
  void OnUserCalledRedouble(bool flag);
  void OnUserCalledSingleHand(bool flag);
  void TakeDouble(int seat);
  void TakeRedouble(int seat);
  void TakeSingleHand(int seat);
  void StopTimerAndCloseDoubleView();
  void StopTimerAndCloseRedoubleView();
  void StopTimerAndCloseSingleHandView();
  // What the snapshot's open question needs, with the time that is left of it.
  void ManageDoubleOnReconnect(const Room& room, int timeLeft);
  void ManageRedoubleOnReconnect(const Room& room, int timeLeft);
  void ManageSingleHandOnReconnect(const Room& room, int timeLeft);

  // tricks.cpp
  void OpenTrick(int trickRoundCount, int leader);
  void OnTrickRoundStartedAdvaced();
  void DropHeldBackTrick();
  bool IsTrickOpen() const;
  bool IsTrickComplete() const;
  bool ParticipantTookTurn(int seat, int cardRawValue);
  void LayCard(int seat, const core::CardPtr& card);
  void WaitForNextParticipantTurn();
  void ShowTurnTimer(int timeLeft);
  void Compare();
  void MoveGainedCardToPlayer();
  void TrickRoundComplete();
  void CatchUpWithTricks();
  void CloseReportedTricks();
  void ShowTrumpCard(int seat);
  void removeOverLayFrom7ThCard() { ReleaseSeventhCard(*uiController, *gameData); }
  bool checkPair();

  // user_turn.cpp
  bool IsUserToPlay() const { return IsIn(State::GS_WAITING_USER_DECISION); }
  void WaitForUserTurn(int time);
  void CloseUserTurn();
  void UserTookTurn(int seat, int cardIndex);
  void OnUserTurnAccepted(int rawValue);
  void OnUserTurnRefused();
  void UndoUserTurn();
  int CardsPlayedInRound() const;
  bool IsUnlockPending() const;
  void OnClickTrumpButton();
  void UnlockTrump(util::Action onUnlocked, bool logsRefusal);
  void PlayParticipantCardsWithComputer(int seat);
  void PlayChosenCard(int rawValue);
  void SendProxyTurns();
  bool SimulateRestOfTrick(std::vector<TurnData>& turns, bool marksReveal);

  // countdowns.cpp
  struct Countdown {
    int* secondsLeft;
    int time;
    int barTime;  // What the user's timer shows as full.
    ui::BasePopupView* popup;
    util::Action answer;
  };
  engine::Routine CountDownUserBidCoroutine(int time);
  engine::Routine CountDownUserSetTrump(int time);
  engine::Routine CountDownUserDoubleCoroutine(int time);
  engine::Routine CountDownUserRedoubleCoroutine(int time);
  engine::Routine CountDownUserSingleHandCoroutine(int time);
  engine::Routine CountDownUserTurnCoroutine(int time);
  engine::Routine CountDownAnswer(int multiplier, ui::DialogView* dialog, int time, int barTime);
  engine::Routine CountDownDecision(Countdown countdown);
  void Restart(engine::RoutineHandle& handle, engine::Routine countdown);
  void StopUserTimer() { uiController->StopParticipantArrangingTimer(*gameData, UserSeat()); }
  void ClearAllTimer();
  void ClosingPopup() {}
  bool CountTimeOut(bool isAutomatic);
  bool HasUsedUpAbsences() const;
  bool HasOtherUsers() const { return LatestRoom().ActiveParticipantCount() > 1; }
  void GoAFK();
  void AnswerAutomatically(const util::Action& answer);
  void RemoveUser();

  // game_over.cpp
  void updateScore();
  void ShowTeamScores();
  void OnRoundComplete();
  void OnClickRoundOverOk();
  void EndGame();
  void OnGameOver();
  static bool DoBotsShare() { return Config().isBetBotChips && Config().isBotTakeWinningChips; }
  std::vector<int> FindWinners() const;
  void Settle(std::vector<int> seats);
  void SettleDecidedGame();
  void ShowGameOver(const char* title, util::Action movePot);
  void MovePotToWinners();
  bool MayForfeit();
  void GameOverOnOpponentsForfeit();
  void GameOverOnTeamForfeit();
  void WinByForfeit(const char* reason, std::vector<int> seats, util::Action movePot);

  // reconnection.cpp
  void SubscribeToConnection();
  void OnDisconnect();
  void OnReconnect();
  // The table has nothing to do on these, but no earlier scene's handler may hear them either.
  void OnConnect() {}
  void OnConnectionTimeout() {}
  void OnReconnectAttempt() {}
  void OnReconnectFailed() {}
  void OnReconnecting() {}
  void OnConnectionError() {}
  void OnReconnectError() {}
  bool IsStalled();
  void LoseSync(const char* notice);
  void ReconnectToRoom();
  void OnReconnectRefused(const ResponseError& error);
  void OnReconnected(const Client::ReconnectResult& result);

  util::Ref<SoundController> soundController;
  util::Ref<ResourceController> resourceController;
  util::Ref<ad::AdController> adManager;
  util::Ref<Client> mpClient;
  LoadSceneOnClick* sceneLoader = nullptr;
  ai::TwentyNineSimulator simulator;

  // The room.
  std::int64_t participantSearchTimeRemaining = 0;  // Seconds.
  engine::RoutineHandle crCountDownRoundStart_;
  bool isLeaving_ = false;
  bool isReconnectedNow = false;  // The next trick may start whatever the table's state.
  double pauseStartTime = 0;
  int lastHeardSerial_ = 0;
  float silence_ = 0;      // Seconds since that serial.
  float heldBackFor_ = 0;  // Seconds that the room client has been missing an update.

  // The game.
  engine::RoutineHandle crAddChipsToPot_;
  bool isBetCharged_ = false;
  bool isSettled_ = false;
  // The last snapshot from while the game ran: who leaves a finished game has still won it.
  std::shared_ptr<Room> runningRoom_;
  std::vector<int> winners;
  std::int64_t winnerGain = 0;

  // The round.
  // The deal of the running round that the user joined, and sits out. The round count alone does
  // not tell a deal: a deal that the server cancels is dealt again under the same count.
  struct Deal {
    int gameId = 0;
    int roundCount = 0;
    std::vector<int> cards;
    bool operator==(const Deal&) const = default;
  };
  static Deal DealOf(const Room& room);
  std::optional<Deal> satOutDeal_;
  bool isInitializedRoundCalled = false;
  bool isSecondSetUnsorted_ = false;
  bool isUserUnlockedTrumpThisTurn = false;
  int unlockAskedAt_ = TableValues::NONE;  // `CardsPlayedInRound` when the user asked.
  engine::RoutineHandle crCollectTrick_;
  engine::RoutineHandle crAutomaticCard_;

  // The user's countdowns. All but the bid's share one counter of seconds.
  engine::RoutineHandle crCountDownUserBid;
  engine::RoutineHandle crCountDownUserSetTrump;
  engine::RoutineHandle crCountDownUserDouble;
  engine::RoutineHandle crCountDownUserRedouble;
  engine::RoutineHandle crCountDownUserSingleHand;
  engine::RoutineHandle crCountDownUserTurn;
  int countDownUserBidTime = 0;
  int countDownUserTurnTime = 0;

  // Away from the keyboard.
  int afkTurnCount = 0;       // Countdowns that ran out since the user last came back.
  int afkTurnLeaveCount = 0;  // Automatic answers since then.
  int afkCount = 0;           // Times that the user was found away at this table.
  bool isAfkDelayActive = false;
};

}  // namespace com::quarnel::cardgames::twentynine::controller
