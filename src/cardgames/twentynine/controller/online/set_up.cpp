// The controller's life: its start, finding a room and sitting down, pausing, and leaving.
#include <algorithm>

#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "engine/runtime.h"
#include "multiplayer/game_session.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;
using GameType = GameSession::GameType;
namespace requests = multiplayer::requests;

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kAttemptsOnResume = 100;
constexpr float kQuickSwitchDelay = 0.5f;

// Turns the code of a failed join into the popup's text. EnterRoom uses it for joining an existing
// private room; a failed creation shows the error's own message instead. A code other than the two
// named here gets the last, general text.
const char* JoinErrorText(int code) {
  using Error = requests::ResponseError;
  if (code == Error::kRoomFull) return "Private table is full\nPlease try again later";
  if (code == Error::kNoRoom) return "The table is no longer existing";
  return "Unable to join table\nPlease try again later";
}

bool IsPrivate(const Room& room) { return room.accessType == Room::ACCESS_TYPE_PRIVATE; }

// Whoever joins a running game in this state is shown no cards.
bool IsArranged(const Room& room) {
  return room.GameDataState() == RoundData::ALL_PARTICIPANTS_ARRANGED_CARD;
}

// The round's first deal has begun: a user who comes now sits it out. One who comes before it,
// while the bets are taken, is dealt in, whatever cards the snapshot already holds.
bool IsDealt(const RoundData& round) {
  // The list holds the states before the deal, and whatever is missing from it counts as dealt. So
  // DISTRIBUTING_CARD gives false, while DISTRIBUTING_CARD_ONE and WAITING_PARTICIPANT_BID_POINTS
  // give true. A new state that precedes the deal must be added here, or JoinRunningGame would
  // record the round as one the user sits out.
  constexpr int kBeforeTheDeal[] = {RoundData::NONE, RoundData::STARTING_NEW_GAME,
                                    RoundData::CONTINUE_NEW_ROUND, RoundData::BETTING,
                                    RoundData::DISTRIBUTING_CARD};
  return std::ranges::count(kBeforeTheDeal, round.state) == 0;
}

}  // namespace

// The listener, the widgets and the connection handlers are in place before EnterRoom sends the
// first request, so a quick reply or room event finds them ready.
void Controller::Start() {
  // Set before FindServices, because a missing service sends the user back to the lobby through
  // it.
  sceneLoader = &object().Get<LoadSceneOnClick>();
  if (!FindServices()) return sceneLoader->LoadLobby();
  mpClient->SetListener(this);
  mpClient->SubscribeForRoomEvents();
  // Ads are optional, unlike the services above: without this controller the game simply goes on.
  adManager = runtime().Find<ad::AdController>();
  if (adManager) {
    adManager->ResetInterstitialAdCounter();
    adManager->HideBannerAd();
    // An ad may close when no game is waiting for it, so the game ends here only if there is a
    // table and its state is still GS_SHOWING_AD.
    adManager->SetInterstitialAdClosedAction(Guard([this] {
      if (gameData && IsIn(State::GS_SHOWING_AD)) EndGame();
    }));
  }
  WireWidgets();
  WireQuestions();
  SubscribeToConnection();
  EnterRoom();
}

// Stops at the first service that is missing and leaves the fields after it unset: without a
// ResourceController, mpClient is not even looked for. That is why OnDestroy and OnApplicationQuit
// test mpClient before they use it.
bool Controller::FindServices() {
  const auto find = [this]<class Service>(util::Ref<Service>& service, const char* name) {
    service = runtime().Find<Service>();
    if (!service) util::LogError("Unable to find {}.", name);
    return static_cast<bool>(service);
  };
  if (!find(soundController, "SoundController script")) return false;
  soundController->Stop(sound::kTheme);
  return find(resourceController, "ResourceController") && find(mpClient, "MultiPlayerClient");
}

void Controller::WireWidgets() {
  GameViewControllerOnline& view = *uiController;
  view.AddGameViewListener(this);
  view.GetTableView()->AddTableViewListener(this);
  view.tableView->gameController = this;
  // Both exits leave in the same way, whether the user gives up a reconnection or a search. In the
  // second case isLeaving_ also deals with a room that is found too late.
  Bind(*view.reconnectExitYesButton, *this, &Controller::LeaveGameAndRoom);
  Bind(*view.searchingExitYesButton, *this, &Controller::LeaveGameAndRoom);
  view.trumpButton->AddOnclickListener(Guard([this] { OnClickTrumpButton(); }));
  Bind(*view.skipButton, *this, &Controller::OnClickSkipButton);
  roomMessageController->OnMessageClickHandler.Add(
      *this, [this](int messageId) { SendRoomMessageRequest(messageId); });
}

void Controller::WireQuestions() {
  GameViewControllerOnline& view = *uiController;
  Bind(*view.bidView->btnBid, *this, &Controller::OnActiveUserBidPoints);
  Bind(*view.bidView->btnPass, *this, &Controller::OnActiveUserPass);
  OnTrumpChosen(view, *this, [this](int trump) { OnActiveUserSetTrump(trump); });
  OnAnswered(*view.doubleView, *this, [this](bool flag) { OnActiveUserCalledDouble(flag); });
  OnAnswered(*view.redoubleView, *this, [this](bool flag) { OnActiveUserCalledRedouble(flag); });
  OnAnswered(*view.singleHandView, *this,
             [this](bool flag) { OnActiveUserCalledSingleHand(flag); });
  view.trumpAlertView->btnPositive->onClick.Add(*this, [&view] { view.trumpAlertView->Close(); });
  Bind(*view.roundOverAlert->btnPositive, *this, &Controller::OnClickRoundOverOk);
}

// A public access type searches for a room. A private one creates a table if the wanted room id is
// kNewRoom, and otherwise joins the session's room. Another access type sends nothing.
// BeginSearch() runs while the arguments are evaluated, so the overlay is up before the request
// goes out.
void Controller::EnterRoom() {
  const std::string& access = mpClient->searchAccessType;
  if (access == Room::ACCESS_TYPE_PUBLIC) {
    uiController->roomInfoButton->object().SetActive(false);
    return mpClient->SearchPublicRoom(
        BeginSearch(), Guard([this](const ResponseError&) { ShowJoinError(kOutOfSyncText); }));
  }
  if (access != Room::ACCESS_TYPE_PRIVATE) return;
  uiController->roomInfoButton->object().SetActive(true);
  if (uiController->switchRoomButton) uiController->switchRoomButton->isInteractable = false;
  if (mpClient->searchRoomId == GameSession::kNewRoom) {
    return mpClient->CreatePrivateRoom(
        BeginSearch(), Guard([this](const ResponseError& error) { ShowJoinError(error.message); }));
  }
  mpClient->JoinPrivateRoom(
      GameSession::Instance().RoomId(), BeginSearch(),
      Guard([this](const ResponseError& error) { ShowJoinError(JoinErrorText(error.code)); }));
}

// A user who gave up the search has been seated all the same, and would be charged a bet.
Controller::Client::SearchRoomSuccess Controller::BeginSearch() {
  uiController->searchingOverlay->SetActive(true);
  // The reply can come after the controller is gone, so the callback tests its reference first. It
  // holds the client on its own account, and can therefore give the seat back even without a
  // controller.
  return [self = util::Ref(this), client = mpClient](auto room, int seat, std::int64_t waitTime) {
    if (!self || self->isLeaving_) return client->LeaveRoom({}, {});
    self->OnJoinRoomAndGame(std::move(room), seat, waitTime);
  };
}

void Controller::ShowJoinError(const std::string& text) {
  uiController->joinRoomErrorText->text = text;
  uiController->joinGameErrorPopup->SetActive(true);
}

// Refuses an unplayable room before anything is built from it. After that the order matters: the
// views are cleared, CreateTable makes gameData, and only then do the calls that read gameData
// follow.
void Controller::OnJoinRoomAndGame(std::shared_ptr<Room> room, int seat, std::int64_t waitTime) {
  const bool isRunning = room->GameState() == Game::STATE_RUNNING;
  // FindFlaw asks for a full deck only while cards are being dealt, but JoinRunningGame deals from
  // the snapshot in other states too, so a running room must have its deck here. An arranged room
  // is exempt, as JoinRunningGame returns before it deals.
  const bool lacksCards = isRunning && !IsArranged(*room) && !HasDeal(room->game.gameData);
  // IsSeat comes first, so that a seat number out of range is never handed on to the room.
  if (!IsSeat(seat) || room->IsSeatEmpty(seat) || !FindFlaw(*room).empty() || lacksCards) {
    util::LogError("The room that the server offered cannot be played in");
    mpClient->LeaveRoom({}, {});
    return ShowJoinError(kOutOfSyncText);
  }
  uiController->searchingOverlay->SetActive(false);
  uiController->ResetAllViews();
  // Passes a copy of the pointer, since the room is still read below.
  CreateTable(room, seat);
  // A count of 1 means that the user is alone at the private table, so the table's code is shown.
  // Someone who joins a table with others at it does not see it.
  if (IsPrivate(*room) && room->TotalParticipantCount() == 1) {
    uiController->ShowPrivateTableCreateInfo(TableCode());
  }
  isRunning ? JoinRunningGame() : uiController->OnUserJoinTable(*gameData);
  // Has to come before the countdown is started on the next line, which it would otherwise stop as
  // well.
  if (room->GameState() == Game::STATE_AUTO_STARTING) StopAllRoutines();
  // The wait arrives in milliseconds and the division drops the rest: 7500 counts down from 7, and
  // 900 gives 0, which shows no number. A private table gets no countdown.
  if (!IsPrivate(*room)) StartRoundStartCountDown(waitTime / kMillisecondsPerSecond);
  for (int other = 0; other < kSeatCount; ++other) {
    if (!room->IsSeatEmpty(other)) ShowPictureOf(other, room->game.participants[other]);
  }
}

void Controller::CreateTable(std::shared_ptr<Room> room, int seat) {
  const GameSession& session = GameSession::Instance();
  // The session still holds kNewRoom for the user who asked for a new private table. That user
  // plays for the bet chosen in the session, everyone else for the room's bet.
  const bool isCreator =
      session.Type() == GameType::privateGame && session.RoomId() == GameSession::kNewRoom;
  gameData = std::make_unique<GameDataOnline>();
  gameData->Init();
  gameData->SetUserSeatNumber(seat);
  gameData->SetBet(isCreator ? session.BetAmount() : room->bet);
  gameData->gameLength = room->game.gameData.gameLength;
  gameData->roundLength = room->game.gameData.roundLength;
  for (int other = 0; other < kSeatCount; ++other) {
    if (!room->IsSeatEmpty(other)) gameData->AddParticipant(other, room->game.participants[other]);
  }
  // Copied before the next line moves the pointer away; the other way round, runningRoom_ could
  // end up empty.
  runningRoom_ = room;
  AdoptRoom(std::move(room));
}

// The bets of this game were taken before the user came.
void Controller::JoinRunningGame() {
  const Room& room = LatestRoom();
  isBetCharged_ = true;
  uiController->OnUserJoinRunningTable(*gameData);
  if (IsArranged(room)) return;
  // Only a round past its first deal is recorded as sat out. In BETTING, for example, satOutDeal_
  // is left alone and the user plays the round.
  if (IsDealt(room.game.gameData)) satOutDeal_ = DealOf(room);
  ResetRound();
  gameData->SetPot(room.pot);
  soundController->PlaySoundEffect(sound::kBlindBet);
  uiController->OnBetComplete(*gameData, false);
  // OnJoinRoomAndGame lets no room come this far without a full deck, so a whole hand can be read
  // for each active seat.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (room.IsParticipantActive(seat)) DealCards(room, seat, 0, TableValues::CARD_PER_HAND);
  }
  uiController->OnCardDistributedForRunningGame(*gameData);
}

void Controller::ResetWaitTimeForParticipants(std::int64_t waitTime) {
  if (!IsFollowing()) return;
  Announce("Unable to Find Players. Searching again...", true);
  StartRoundStartCountDown(waitTime);
}

void Controller::StartRoundStartCountDown(std::int64_t seconds) {
  // The clamp turns a negative wait into 0 and keeps the countdown's later cast to int from losing
  // anything.
  participantSearchTimeRemaining =
      std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max());
  Restart(crCountDownRoundStart_, CountDownRoundStart());
}

void Controller::StopRoundStartCountDown() {
  crCountDownRoundStart_.Stop();
  // A stopped routine does not reach its own last line, so the text has to be hidden here.
  uiController->ShowRoundStartingCountDownText(false);
}

// Reads the remaining time once, at its start, so a new value takes effect only through a restart.
// With 3 it shows 3, 2 and 1 for a second each and then hides the text; with 0 it skips the loop.
engine::Routine Controller::CountDownRoundStart() {
  uiController->ShowRoundStartingCountDownText(true);
  for (auto seconds = static_cast<int>(participantSearchTimeRemaining); seconds > 0; --seconds) {
    uiController->SetRoundStartCountDownText(seconds);
    co_await engine::Seconds{1};
  }
  uiController->ShowRoundStartingCountDownText(false);
}

void Controller::LeaveGameAndRoom() {
  // Set before the request goes out, so that a room found from now on is handed back by the
  // callback from BeginSearch.
  isLeaving_ = true;
  mpClient->LeaveRoom([this] { sceneLoader->LoadLobbyAsync(); }, {});
}

// Goes to the lobby without waiting for a reply, unlike LeaveGameAndRoom. Automatic reconnecting
// is switched off first, so the socket does not keep trying from the lobby.
void Controller::OnClickBackOnReconnecting() {
  GameSession::Instance().SetIsPlayingOfflineMode(true);
  runtime().sockets().SetAutoReconnecting(false);
  sceneLoader->LoadLobby();
}

// The scene loader keeps the delay, as the game may stop the controller's routines at any moment.
void Controller::OnClickQuickSwitch() {
  sceneLoader->RunAfter(kQuickSwitchDelay, Guard([this] { SwitchTable(); }));
}

void Controller::SwitchTable() {
  // Without gameData the user has not sat down yet, so there is no table to leave and the scene
  // can be loaded at once.
  if (!gameData) {
    GameSession::Instance().SetType(GameType::onlineGame);
    return sceneLoader->LoadOnlineGame();
  }
  engine::Socket* socket = requests::ActiveSocket();
  if (!socket) return;
  requests::LeaveGameAndRoomRequest request;
  Address(request);
  // The reply, whatever it holds, only says that the server is done with the room; one lost with
  // the link must not hold the user at this table.
  const util::Action moveOn = Guard([this, roomId = request.roomId] {
    // The id was copied into the action, because the request is a local that is gone by the time a
    // reply arrives.
    GameSession::Instance().SetPreviousRoom(roomId);
    sceneLoader->LoadOnlineGame();
  });
  const auto onReply = [moveOn](const std::string&) { moveOn(); };
  request.Send(*socket, onReply, moveOn);
}

// The server's clock ran on, so the user has that much less time.
void Controller::OnApplicationPause(bool isPaused) {
  const double now = runtime().clock().realTime;
  if (isPaused) {
    pauseStartTime = now;
    return;
  }
  engine::Socket* socket = requests::ActiveSocket();
  if (gameData && socket && !socket->IsConnected()) socket->Reconnect(0, kAttemptsOnResume);
  // The cast drops the fraction: paused at 100.0 and resumed at 112.7, the user loses 12 seconds.
  countDownUserTurnTime -= static_cast<int>(now - pauseStartTime);
}

void Controller::OnApplicationQuit() {
  if (mpClient) mpClient->LeaveRoom({}, {});
}

// Takes back the handlers that were registered at the start, so that none of them calls a
// destroyed controller. Each owner is tested first, as Start may have given up before finding it.
void Controller::OnDestroy() {
  if (engine::Socket* socket = requests::ActiveSocket()) socket->OffConnectionEvents(*this);
  if (mpClient) {
    mpClient->UnsubscirbeRoomEvents();
    mpClient->ClearListener();
  }
  if (adManager) adManager->ClearInterstitialAdClosedction();
}

}  // namespace com::quarnel::cardgames::twentynine::controller
