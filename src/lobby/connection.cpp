// The socket, its fail-over to the backup address, and the server's settings.
#include <algorithm>

#include "engine/runtime.h"
#include "lobby/lobby_controller.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"

namespace {

namespace requests = lobby::requests;
using com::quarnel::multiplayer::MultiPlayerClient;

const std::string& ActiveAddress() { return GameConfig::Instance().ActiveServerURL(); }

}  // namespace

void LobbyController::Connect() {
  engine::Socket& socket = runtime().sockets().Connect(ActiveAddress());
  Subscribe(socket);
  // A socket that was opened earlier may be connected already, and then raises no event.
  if (socket.IsConnected()) OnConnect();
}

void LobbyController::Reconnect() {
  reconnectingPanel->SetActive(true);
  runtime().sockets().SetAutoReconnecting(true);
  requests::ActiveSocket()->Reconnect();
}

void LobbyController::Subscribe(engine::Socket& socket) {
  isListening_ = true;
  SubscribeForSocketSystemEvents(socket);
  SubscrbeForGameServerEvents(socket);
}

void LobbyController::SubscribeForSocketSystemEvents(engine::Socket& socket) {
  using Event = engine::ConnectionEvent;
  using Info = const engine::ConnectionInfo&;
  socket.On(Event::Connect, *this, [this](Info) { OnConnect(); });
  socket.On(Event::ConnectTimeout, *this, [this](Info) { OnConnectionTimeout(); });
  socket.On(Event::ReconnectAttempt, *this, [this](Info) { OnReconnectAttempt(); });
  socket.On(Event::ReconnectFailed, *this, [this](Info) { OnReconnectFailed(); });
  socket.On(Event::Disconnect, *this, [this](Info) { OnDisconnect(); });
  socket.On(Event::Reconnect, *this, [this](Info info) { OnReconnect(info.attempt); });
  socket.On(Event::Reconnecting, *this, [this](Info info) { OnReconnecting(info.attempt); });
  socket.On(Event::ConnectError, *this, [this](Info info) { OnConnectionError(info.error); });
  socket.On(Event::ReconnectError, *this, [](Info info) { OnReconnectError(info.error); });
}

void LobbyController::SubscrbeForGameServerEvents(engine::Socket& socket) {
  socket.On(MultiPlayerClient::EVENT_PUSH_MESSAGE, *this,
            [this](const std::string& message) { OnRecievePushMessage(message); });
}

void LobbyController::Unsubscribe(engine::Socket& socket) {
  isListening_ = false;
  awaitingSettings_.clear();
  StopWaitingForSettings();  // A pending sign-in waits for the next connection's settings now.
  UnsubscirbeSocketSystemEvents(socket);
  UnsubscribeGameServerEvents(socket);
}

void LobbyController::UnsubscribeGameServerEvents(engine::Socket& socket) {
  socket.Off(MultiPlayerClient::EVENT_PUSH_MESSAGE, *this);
}

// After both addresses have failed nobody listens to the main socket, which may still be connected
// if a route left it so.
bool LobbyController::ListenAgain() {
  if (isListening_) return false;
  engine::Socket& socket = *requests::ActiveSocket();
  Subscribe(socket);
  if (!socket.IsConnected()) return false;
  OnConnect();
  OnReconnect(/*count=*/0);
  return !AreSettingsLoaded();
}

// The socket left behind would otherwise come back by itself, unheard.
void LobbyController::SwitchAddress(const std::string& address) {
  engine::Socket& left = *requests::ActiveSocket();
  Unsubscribe(left);
  left.StopReconnecting();
  GameConfig::Instance().SetActiveServerURL(address);
}

void LobbyController::OnConnect() {
  reconnectingPanel->SetActive(false);
  awaitingSettings_.clear();  // A request over an earlier connection is never answered.
  lobby::NoteConnected();
  if (AreSettingsLoaded()) return RunPendingSignIn();
  GetServerConfig([this] { RunPendingSignIn(); });
  LimitPendingSignIn();
}

void LobbyController::OnConnectionError(const std::string& cause) {
  util::LogError("OnConnectionError: {}", util::FromOutside(cause));
  const std::string main = Settings().MainServerURL();
  const std::string backup = Settings().BackupServerURL();
  // Settings whose backup is the main address itself have no backup: that is "failed" at once.
  if (ActiveAddress() == main && main != backup) {
    util::LogInfo("failed to connect with main server. trying to connect with backup server");
    SwitchAddress(backup);
    return Connect();
  }
  util::LogInfo("failed to connect with backup server");
  SwitchAddress(main);
  routedFrom_.clear();  // The next fail-over, and any routing, start again from the main address.
  ShowWaitingPanel(false);
  reconnectingPanel->SetActive(false);
  OpenPopup(*connectionErrorPopup);
}

void LobbyController::OnReconnectError(const std::string& cause) {
  util::LogInfo("OnReconnectError: {}", util::FromOutside(cause));
}

// It always follows `OnConnect`.
void LobbyController::OnReconnect(int /*count*/) {
  CatchBackButton();
  reconnectingPanel->SetActive(!AreSettingsLoaded());
  if (!AreSettingsLoaded()) {
    GetServerConfig([this] { ResumeSession(); });
  }
  if (lobby::IsSignedIn() && OfflineDataController::Instance().PendingChips() > 0) {
    lobby::ReportAdChips(util::LogLevel::Information);
  }
}

// The settings' completion of the connect event, which came first, has signed the account in
// here already when it had to; one that the start never chose signs in by the stored method.
void LobbyController::ResumeSession() {
  const auto announce = [this] {
    reconnectingPanel->SetActive(false);
    ShowWaitingPanel(false);
    ShowToast("Reconnected");
  };
  if (lobby::IsSignedIn()) return ReconnectWithoutRoom(announce);

  const AuthClient::Method lastMethod = AuthClient::Instance().LastAuthMethod();
  const bool isFacebookKept =
      lastMethod == AuthClient::Method::Facebook && runtime().facebook().IsLoggedIn();
  if (lastMethod == AuthClient::Method::Device || isFacebookKept) lobby::ChooseAccount(lastMethod);
  if (lobby::AccountNeedsSignInHere()) RunPendingSignIn();
  announce();
}

void LobbyController::ReconnectWithoutRoom(util::Action onReply) {
  requests::ReconnectWithRoomRequest request;
  request.sender = PlayerProfile::Instance().UserId();
  // Whatever the reply holds, and also when it is lost with the link: the lobby waits on it.
  const util::Action answered = Guard(std::move(onReply));
  request.Send(
      *requests::ActiveSocket(), [answered](const std::string&) { answered(); }, answered);
}

void LobbyController::OnClickBackOnReconnecting() {
  GameSession::Instance().SetIsPlayingOfflineMode(true);
  reconnectingPanel->SetActive(false);
}

void LobbyController::OnRecievePushMessage(const std::string& message) {
  if (const auto pushed = requests::ReadPayload<PushMessage>(message)) ShowToast(pushed->message);
}

// A reply that finds the lobby gone is dropped, and the next visit asks again.
void LobbyController::GetServerConfig(util::Action onComplete) {
  awaitingSettings_.push_back(std::move(onComplete));
  if (awaitingSettings_.size() > 1) return;
  engine::Socket& socket = *requests::ActiveSocket();
  requests::GetServerConfigRequest().Send(
      socket, Guard([this](const std::string& reply) { OnServerConfigReply(reply); }),
      Guard([this, address = socket.address()] {
        OnServerConfigFailure(requests::UnheardReply(address));
      }));
}

void LobbyController::OnServerConfigReply(const std::string& reply) {
  util::LogDebug("{}", util::FromOutside(requests::StripBrackets(reply)));
  requests::HandleReply<requests::GetServerConfigRequest::Result>(
      reply, [this](const auto& result) { OnServerConfig(*result.serverConfig); },
      [this](const ResponseError& error) { OnServerConfigFailure(error); });
}

void LobbyController::OnServerConfigFailure(const ResponseError& error) {
  util::LogError("{} : {}", util::FromOutside(error.message), error.code);
  awaitingSettings_.clear();
  reconnectingPanel->SetActive(false);
  pendingSignInLimit_.Stop();
  // Settings lost with their link are the next connection's to fetch, and its connect event signs
  // in: a sign-in now could only fail over the link that is gone, and say so to the user.
  if (!requests::IsConnected()) return heldSignIn_.Stop();
  // The account's sign-in here does not wait for settings that were refused; one that the user
  // asked for over a link still to come stays for the next connection.
  if (heldSignIn_.IsRunning()) return ReleaseHeldSignIn();
  if (lobby::AccountNeedsSignInHere()) RunPendingSignIn();
}

void LobbyController::OnServerConfig(const ServerConfig& settings) {
  GameConfig& config = GameConfig::Instance();
  config.SetLatestServerConfig(settings);
  config.SaveLatestServerConfig();
  config.SetIsLatestServerConfigLoaded(true);
  if (remoteConfig_ && remoteConfig_->HoldsData()) CloseFeaturesAsServerSays();
  if (IsUpdateRequired()) ShowForceUpdateView();
  onlineTableSelectView->SetTableConfigs(Settings().onlineTableConfigs);

  if (Settings().isRouteToBackup && IsNewRoute(Settings().BackupServerURL())) {
    routedFrom_.push_back(ActiveAddress());
    ClearCachedLeaderboard();
    config.SetIsLatestServerConfigLoaded(false);
    SwitchAddress(Settings().BackupServerURL());
    return Connect();
  }
  routedFrom_.clear();
  appPromo->ShowPromoButton();
  for (const util::Action& onComplete : std::exchange(awaitingSettings_, {})) onComplete();
}

// A backup may serve the very settings that sent the app to it, or route on to a newer backup; one
// that routes back to an address that this chain of routing has left would go round for ever.
bool LobbyController::IsNewRoute(const std::string& backup) const {
  return backup != ActiveAddress() && std::ranges::find(routedFrom_, backup) == routedFrom_.end();
}

// The server can close a feature, but never open one.
void LobbyController::CloseFeaturesAsServerSays() {
  auto& switches = remoteConfig_->Config();
  if (Settings().isOnlineAvailable) {
    LoadRewardedAdIfNone();
  } else {
    switches.isOnlineAvailable = onlineButton->isInteractable = false;
    leaderboardButton->object().SetActive(false);
  }
  if (!Settings().isOfflineAvailable) {
    switches.isOfflineAvailable = offlineButton->isInteractable = false;
  }
  if (!Settings().isPrivateAvailable) {
    switches.isPrivateAvailable = privateButton->isInteractable = false;
  }
  remoteConfig_->SaveData();
}

void LobbyController::ShowForceUpdateView() { ShowPopup(*forceUpdatePanel); }

void LobbyController::OnclickForceUpdate() {
  HideForceUpdateView();
  OpenStorePage();
}
