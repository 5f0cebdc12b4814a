// When the table asks for the room's snapshot, and what it does with the reply.
#include <algorithm>

#include "cardgames/twentynine/controller/online/restoration.h"
#include "engine/runtime.h"
#include "multiplayer/player_profile.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;
using multiplayer::requests::ActiveSocket;

// Seconds.
constexpr float kWaitForMissingUpdate = 3;
constexpr int kSilenceBeyondLongestWait = 20;

int LongestWait(const ServerConfig& config) {
  return std::max({config.bidWaitTime, config.setTrumpWaitTime, config.doubleWaitTime,
                   config.redoubleWaitTime, config.singleHandWaitTime, config.turnWaitTime});
}

}  // namespace

void Controller::SubscribeToConnection() {
  using Event = engine::ConnectionEvent;
  using Info = const engine::ConnectionInfo&;
  engine::Socket* socket = ActiveSocket();
  if (!socket) return;
  socket->On(Event::Disconnect, *this, [this](Info) { OnDisconnect(); });
  socket->On(Event::Reconnect, *this, [this](Info) { OnReconnect(); });
  socket->On(Event::Connect, *this, [this](Info) { OnConnect(); });
  socket->On(Event::ConnectTimeout, *this, [this](Info) { OnConnectionTimeout(); });
  socket->On(Event::ReconnectAttempt, *this, [this](Info) { OnReconnectAttempt(); });
  socket->On(Event::ReconnectFailed, *this, [this](Info) { OnReconnectFailed(); });
  socket->On(Event::Reconnecting, *this, [this](Info) { OnReconnecting(); });
  socket->On(Event::ConnectError, *this, [this](Info) { OnConnectionError(); });
  socket->On(Event::ReconnectError, *this, [this](Info) { OnReconnectError(); });
}

void Controller::OnDisconnect() {
  uiController->HideSlowConnectionPopup();
  uiController->ShowReconnectingPopup(true);
  uiController->tableView->SetDragEnabled(false);
}

void Controller::OnReconnect() {
  uiController->ShowReconnectingPopup(false);
  uiController->HideReconnectingExitToLobby();
  uiController->tableView->SetDragEnabled(true);
  ReconnectToRoom();
}

void Controller::Reconnect() {
  runtime().sockets().SetAutoReconnecting(true);
  if (engine::Socket* socket = ActiveSocket()) socket->Reconnect();
}

void Controller::Update() {
  if (!gameData || !IsStalled()) return;
  silence_ = heldBackFor_ = 0;
  OnGameStateOutOfSync();
}

// The room client notices a lost update only by those that follow it, and none follow a game's
// last. So the table also gives up on one that is long overdue.
bool Controller::IsStalled() {
  const engine::Socket* socket = ActiveSocket();
  const bool isListening = IsFollowing() && socket && socket->IsConnected();
  const bool isPlaying = LatestRoom().GameState() == Game::STATE_RUNNING && !isSettled_ &&
                         !(IsRoundOver() && gameData->IsGameOver());
  const int serial = mpClient->LastRoomUpdateSerial();
  const bool isSilent = std::exchange(lastHeardSerial_, serial) == serial;
  const float step = runtime().clock().deltaTime;
  silence_ = isListening && isPlaying && isSilent ? silence_ + step : 0;
  heldBackFor_ = isListening && !mpClient->roomUpdateQeue.empty() ? heldBackFor_ + step : 0;
  return heldBackFor_ > kWaitForMissingUpdate ||
         silence_ - kSilenceBeyondLongestWait > static_cast<float>(LongestWait(Config()));
}

// A private table plays on after a game is complete.
void Controller::OnGameStateOutOfSync() {
  const std::shared_ptr<Room>& room = mpClient->Room();
  if (!gameData || !room) return;
  if (room->GameState() != Game::STATE_COMPLETE || mpClient->IsRoomPrivate()) ReconnectToRoom();
}

void Controller::LoseSync(const char* notice) {
  ReconnectToRoom();
  Announce(notice, true);
}

void Controller::ReconnectToRoom() {
  if (isLeaving_) return;
  if (!gameData) return sceneLoader->LoadLobby();
  const bool isOver = IsIn(State::GS_SHOWING_AD) || IsIn(State::GS_GAME_OVER);
  if (isOver && !mpClient->IsRoomPrivate()) return;
  uiController->HideSlowConnectionPopup();
  mpClient->Reconnect(Guard([this](const auto& result) { OnReconnected(result); }),
                      Guard([this](const auto& error) { OnReconnectRefused(error); }));
}

// A reply lost with the link says nothing of the seat, and the link's return asks again. Any other
// failure ends the table, a reply that came but could not be used among them: asking again would
// only bring the same answer.
void Controller::OnReconnectRefused(const ResponseError& error) {
  if (error.code == ResponseError::kNotConnected) {
    return util::LogInfo("The room's snapshot did not come; it will be asked for again");
  }
  if (error.code == ResponseError::kNoRoom) {
    PlayerProfile::Instance().SetIsKickedOutOfRoom(
        std::exchange(mpClient->IsKickedOutOfRoom, false));
  } else {
    util::LogError("{}", util::FromOutside(error.ToString()));
  }
  isLeaving_ = true;
  sceneLoader->LoadLobby();
}

void Controller::OnReconnected(const Client::ReconnectResult& result) {
  if (isLeaving_) return;
  if (const std::string_view flaw = FindFlawForRestore(*result.room, UserSeat()); !flaw.empty()) {
    util::LogError("Unable to restore the table: {}", flaw);
    isLeaving_ = true;
    return sceneLoader->LoadLobby();
  }
  NoAFK();
  uiController->AFKMode(false);
  util::LogInfo("OnReconnected to room");
  util::LogInfo("Game Data {}", static_cast<int>(GetGameState()));
  uiController->toastDropDownTop->isAutoHide = true;
  uiController->toastDropDownTop->Show("Reconnected to room", Toast::TOP, Toast::MEDIUM);
  Restoration(*this, result).Run();
}

}  // namespace com::quarnel::cardgames::twentynine::controller
