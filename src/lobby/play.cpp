// The three ways into a game. Each makes its checks, writes what the next scene is to play, and
// loads that scene. A refusal leaves the lobby as it was, with one message.
#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "lobby/lobby_controller.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"
#include "services/scene_glue.h"

namespace {

using GameType = GameSession::GameType;

// A guest is offered the Facebook login once a run.
struct SignInOffer {
  bool isAskedFBLogin = false;
};

constexpr std::int64_t kLeastChipsForPrivatePlay = 1000;
constexpr float kPickerDimTime = 0.45f;

}  // namespace

void LobbyController::OnClickOffline() {
  // Needs neither connection, account nor chips, so there is nothing to check before loading.
  GameSession::Instance().SetType(GameType::offlineGame);
  runtime().LoadScene(LoadSceneOnClick::kOfflineScene);
}

void LobbyController::OnClickOnline() {
  if (!IsInternetReachable()) return Refuse(kNoInternet);
  // The session is filled in before the remaining checks, because the tap may pause at a sign-in
  // and go on later through proceed, which does not set these values again.
  GameSession& session = GameSession::Instance();
  session.SetType(GameType::onlineGame);
  session.SetPreviousRoom(0);
  session.SetTableId(0);
  mpClient_->searchAccessType = Room::ACCESS_TYPE_PUBLIC;

  const auto proceed = [this] { ChoosePublicTable(); };
  // Without a socket there is no connection state to examine, so this test has to precede the
  // calls below that depend on one.
  if (!lobby::requests::ActiveSocket()) return AskToSignIn(proceed);
  if (ListenAgain()) return;
  if (!lobby::requests::IsConnected()) return Reconnect();
  if (Settings().isServerReadyToUpdate) return Refuse("Server is offline for maintenece");
  if (IsUpdateRequired()) return ShowForceUpdateView();
  // True means that the action has been taken over and will run later or after the sign-in panel,
  // so this tap must end here.
  if (WaitForSignInHere(proceed)) return;
  MayPlayWithoutAsking() ? proceed() : AskToSignIn(proceed);
}

void LobbyController::OnClickPrivateTable() {
  constexpr float kHalfSize = 0.5f;
  const auto proceed = [this] { ShowPrivateTableOptions(); };
  if (!IsInternetReachable()) return Refuse(kNoInternet);
  if (!lobby::requests::ActiveSocket()) return AskToSignIn(proceed);
  if (ListenAgain()) return;
  // A socket that the fail-over left does not try by itself.
  if (!lobby::requests::IsConnected()) {
    return lobby::requests::ActiveSocket()->IsReconnecting() ? reconnectingPanel->SetActive(true)
                                                             : Reconnect();
  }
  if (Settings().isServerReadyToUpdate) {
    return Refuse("Private Table feature is unavailable at this momment");
  }
  if (WaitForSignInHere(proceed)) return;
  if (MayPlayWithoutAsking()) return proceed();
  IsUpdateRequired() ? ShowForceUpdateView() : AskToSignIn(proceed, kHalfSize);
}

bool LobbyController::MayPlayWithoutAsking() const {
  // A Facebook user passes at once. A guest who is signed in is asked on the first tap, which sets
  // the flag, and passes on the next one in the same run.
  return lobby::IsSignedIn() &&
         (runtime().facebook().IsLoggedIn() || util::Single<SignInOffer>().isAskedFBLogin);
}

// A game is never entered over a connection that has not accepted the account, which the user
// signed in with elsewhere in this run: the user waits for its sign-in here, as after a tap, or
// is asked to sign in when this connection has tried and been refused.
bool LobbyController::WaitForSignInHere(util::Action next) {
  // False leaves the decision to the caller: either this connection has accepted the account, or
  // there is no authenticated account to wait for.
  if (lobby::IsSignedIn() || !AuthClient::Instance().IsAuthenticated()) return false;
  const bool isOnItsWay = lobby::IsSigningInHere() || heldSignIn_.IsRunning();
  // Nothing is running and nothing is pending, so waiting would never end; the user is asked
  // instead.
  if (!isOnItsWay && !lobby::IsSignInPending()) {
    AskToSignIn(std::move(next));
    return true;
  }
  // Kept in a single field, so a newer request replaces an older one.
  onConnectAction_ = std::move(next);
  ShowWaitingPanel(true);
  // Starts a sign-in only if none is under way or held back, so repeated taps do not pile up
  // attempts.
  if (!isOnItsWay) SignInHereLater();
  return true;
}

void LobbyController::AskToSignIn(util::Action next, float fromScale) {
  // Set when the panel is shown, not when it is answered, so dismissing it also counts as having
  // been asked.
  util::Single<SignInOffer>().isAskedFBLogin = true;
  onConnectAction_ = std::move(next);
  ShowSignInPanel();
  Grow(*signInPanel, fromScale);
}

void LobbyController::Refuse(const char* reason) {
  runtime().device().Vibrate();
  ShowDropDown(reason);
}

// Tells the user when not.
bool LobbyController::CanAfford(std::int64_t chips) {
  if (PlayerProfile::Instance().CurrentChips() >= chips) return true;
  ShowToast("Insufficient chips");
  return false;
}

void LobbyController::ChoosePublicTable() {
  // With several tables the picker takes over, and the load follows from OnClickSearch. With just
  // one there is nothing to pick, so its id is used directly.
  if (Settings().OnlineTableCount() > 1) return ShowOnlineTableSelectView();
  GameSession::Instance().SetTableId(Settings().GetOnlineTableConfigAt(0).id);
  LoadOnlineScene();
}

void LobbyController::ShowOnlineTableSelectView() {
  onlineTableSelectView->CheckEligibility();
  signInPanel->SetActive(false);
  OpenMenu(onlineTableSelectView->object());
}

void LobbyController::HideOnlineTableSelectView() {
  Shrink(onlineTableSelectView->object());
  HideDimView(kPickerDimTime);
}

void LobbyController::OnClickSearch() {
  GameSession::Instance().SetTableId(onlineTableSelectView->GetTableId());
  LoadOnlineScene();
}

void LobbyController::LoadOnlineScene() {
  // Checked again here, since the connection can change while the picker is open. The resumed call
  // runs this method from the top and so repeats the chip check too.
  if (WaitForSignInHere([this] { LoadOnlineScene(); })) return;
  GameSession& session = GameSession::Instance();
  session.SetType(GameType::onlineGame);
  // The minimum itself is enough: at a minimum of 5000, a user with 5000 chips enters and one with
  // 4999 is refused.
  if (!CanAfford(Settings().GetOnlineTableConfig(session.TableId()).minChipsRequired)) {
    // The sign-in panel may still be up when this runs as its follow-up action. Hiding it moves
    // the dim layer behind whichever popup remains, such as the picker.
    return HidePopup(*signInPanel);
  }
  if (Settings().OnlineTableCount() > 1) HideOnlineTableSelectView();
  DisableOnAsyncSceneLoad();
  runtime().LoadSceneAsync(LoadSceneOnClick::kOnlineScene);
}

void LobbyController::ShowPrivateTableOptions() {
  if (!Settings().privateTableConfigs.empty() && !CanAfford(kLeastChipsForPrivatePlay)) return;
  signInPanel->SetActive(false);
  // Resets the menu to its first choice, as the create or join view may still be active from the
  // last visit.
  createOrJoinPanel->SetActive(true);
  createPrivateTableView->object().SetActive(false);
  joinPrivateTableView->object().SetActive(false);
  ShowPopup(*privateTableMenu);
}

void LobbyController::OnClickPrivateTablePassOkay() {
  const auto kind =
      Settings().GetPrivateTableConfig(joinPrivateTableView->GetPrivateTableConfigId());
  if (!Settings().privateTableConfigs.empty() && !CanAfford(kind.minChipsRequired)) return;
  LoadPrivateTable(joinPrivateTableView->GetPrivateTableCode());
}

void LobbyController::OnClickPrivateTableCreate() {
  if (!CanAfford(createPrivateTableView->GetBetAmount())) return;
  // Bet and player count belong to a new room only, so they are set here and not in
  // LoadPrivateTable, which joining a room also uses.
  GameSession::Instance().SetBetAmount(createPrivateTableView->GetBetAmount());
  mpClient_->searchMinPlayerCount = createPrivateTableView->GetPlayerCount();
  LoadPrivateTable(GameSession::kNewRoom);
}

void LobbyController::LoadPrivateTable(int roomId) {
  // The room id is captured by value, so the resumed call enters the room chosen now, even if the
  // input changes during the wait.
  if (WaitForSignInHere([this, roomId] { LoadPrivateTable(roomId); })) return;
  GameSession::Instance().SetType(GameType::privateGame);
  GameSession::Instance().SetRoomId(roomId);
  mpClient_->searchAccessType = Room::ACCESS_TYPE_PRIVATE;
  mpClient_->searchRoomId = roomId;
  ShowWaitingPanel(true);
  DisableOnAsyncSceneLoad();
  runtime().LoadSceneAsync(LoadSceneOnClick::kOnlineScene);
}

void LobbyController::DisableOnAsyncSceneLoad() {
  // Removes the handlers of the three entrances, so a tap during the load cannot start a second
  // one. They are not put back here, so call this only once the load is certain.
  for (engine::Button* entry : {onlineButton, offlineButton, privateButton}) entry->onClick.Clear();
}
