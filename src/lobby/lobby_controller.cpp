// The start and the end of a visit.
#include "lobby/lobby_controller.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"

// The lookups come first because the setup below uses the controllers at once. OnDestroy takes a
// null adManager_ as the sign that this never ran.
void LobbyController::Start() {
  resourceController_ = runtime().Find<ResourceController>();
  soundController_ = runtime().Find<SoundController>();
  adManager_ = runtime().Find<com::quarnel::ad::AdController>();
  mpClient_ = runtime().Find<com::quarnel::multiplayer::MultiPlayerClient>();
  remoteConfig_ = runtime().Find<com::quarnel::io::remoteConfig::RemoteConfig>();

  soundController_->PlayTheme(sound::kTheme);
  appPromo->ShowPromoButton();
  signInPanel->SetActive(false);
  lobby::SetSignInHereLater(*this, [this] { SignInHereLater(); });
  InitButtonEvents();
  // With a remote config the lobby may be set up now or only in a callback, which is why
  // isLobbySetUp_ is tested next.
  remoteConfig_ ? InitLobbyWithRemoteConfig() : InitLobby();
  // The switches may take long to come, and the lobby is in sight meanwhile.
  if (!isLobbySetUp_) UpdatePlayerProfile();
  deleteAccountButton->isInteractable = lobby::IsSignedInWith(AuthClient::Method::Facebook);
}

void LobbyController::InitButtonEvents() {
  Bind(*forceUpdateButton, *this, &LobbyController::OnclickForceUpdate);
  Bind(*onlineTableSelectView->btnSearch, *this, &LobbyController::OnClickSearch);
  Bind(*onlineTableSelectView->btnClose, *this, &LobbyController::HideOnlineTableSelectView);
  Bind(*avatarIconButton, *this, &LobbyController::ShowAvatarSelectView);
  Bind(*avatarSelectView->btnClose, *this, &LobbyController::OnClickCloseAvatarSelect);
  // The home screen takes over the picture that the picked item already shows, without loading it
  // again.
  avatarSelectView->AddOnItemClickListener(*this, [this](AvartarSelectViewItem& item) {
    playerProfileButton->sprite = item.imgAvatar->sprite;
  });
  InitLeaderboardEvents();
}

// Settings that are loaded are applied at once, those still loading are awaited through the
// callbacks, and without either the lobby starts with its buttons as they are.
void LobbyController::InitLobbyWithRemoteConfig() {
  const util::Action applyAndInit = Guard([this] {
    ApplySwitches();
    InitLobby();
  });
  // Both callbacks are in place before Get is called, so its outcome can't be missed. A failure
  // sets up the lobby without touching the switches.
  remoteConfig_->onLoadCompletedAction = applyAndInit;
  remoteConfig_->onLoadFailedAction = Guard([this] { InitLobby(); });

  if (remoteConfig_->isLoaded) {
    // Only a switched-off online play is doubted: if it was not updated in this session, it is
    // fetched again before it locks the user out. A value that allows online play is applied as it
    // is, however old.
    const bool mayBeStale =
        !remoteConfig_->Config().isOnlineAvailable && !remoteConfig_->isUpdatedThisSession;
    mayBeStale ? remoteConfig_->Get() : applyAndInit();
  } else if (!remoteConfig_->isLoading) {
    // Should a load complete later, its callback still applies the switches, and the second
    // InitLobby returns at once.
    InitLobby();
  }
}

// Runs before InitLobby, since InitAd reads the online button's state to decide on a rewarded ad.
// The leaderboard has no switch of its own and is hidden along with online play.
void LobbyController::ApplySwitches() {
  const auto& switches = remoteConfig_->Config();
  onlineButton->isInteractable = switches.isOnlineAvailable;
  leaderboardButton->object().SetActive(switches.isOnlineAvailable);
  privateButton->isInteractable = switches.isPrivateAvailable;
  offlineButton->isInteractable = switches.isOfflineAvailable;
  freeChipsAnimator->object().SetActive(switches.isFreeChipsAvailable);
}

void LobbyController::InitLobby() {
  // The exchange answers the old value, so the first call passes and later ones return. Without it
  // a late config callback would add the ad handlers and socket subscriptions twice.
  if (std::exchange(isLobbySetUp_, true)) return;
  InitAd();
  onlineTableSelectView->SetTableConfigs(Settings().onlineTableConfigs);
  UpdatePlayerProfile();

  runtime().sockets().SetAutoReconnecting(true);
  // A socket may be left from an earlier scene; this lobby has to listen to it before OnConnect
  // takes up the connection.
  if (engine::Socket* socket = lobby::requests::ActiveSocket()) Subscribe(*socket);
  // The connection may have come about while the user was in another scene.
  if (lobby::requests::IsConnected()) OnConnect();
  if (PlayerProfile::Instance().IsKickedOutOfRoom()) ReturnFromKickOut();
  AutoAuth();
  AskForRatingOrShowAd();
}

void LobbyController::InitAd() {
  if (onlineButton->isInteractable) LoadRewardedAdIfNone();
  adManager_->AddOnGADAdLoadedHandler(*this, [this] { HandleRewardedAdLoaded(); });
  adManager_->AddOnGADAdOpeningHandler(*this, [this] { HandleRewardedAdOpening(); });
  adManager_->AddOnGADAdFailedToShow(*this, [this] { HandleRewardedAdFailedToShow(); });
  // An interstitial of either kind, loaded or on its way, is enough, so returning to the lobby
  // doesn't request another on top of it.
  const bool hasInterstitial =
      adManager_->IsGADIntersitialAdLoaded() || adManager_->IsGADInterstitialAdLoading() ||
      adManager_->IsANInterstitialAdLoaded() || adManager_->IsANInterstitialAdLoading();
  if (!hasInterstitial) adManager_->CreateAndLoadInterstitialAd();
}

void LobbyController::LoadRewardedAdIfNone() {
  if (adManager_->IsRewardedAdLoaded() || adManager_->IsRewardedAdLoading()) return;
  adManager_->CreateAndLoadRewardedAd();
}

void LobbyController::ReturnFromKickOut() {
  // Cleared before anything else, so that the next visit doesn't report the same kick-out again.
  PlayerProfile::Instance().SetIsKickedOutOfRoom(false);
  // Without a connection no reply would ever come.
  if (!lobby::requests::IsConnected()) return ShowPopup(*kickOutPopup);
  ShowWaitingPanel(true);
  // Update ignores the back key from here on. The reply gives it back, or the routine does after
  // kLongestWait, 40 seconds of game time.
  isCatchBackButton_ = false;
  backButtonCountDown_ = StartRoutine(CatchBackButtonLater());
  ReconnectWithoutRoom([this] {
    reconnectingPanel->SetActive(false);
    ShowPopup(*kickOutPopup);
    CatchBackButton();
    ShowWaitingPanel(false);
  });
}

void LobbyController::CatchBackButton() {
  isCatchBackButton_ = true;
  // After a reply at 10 seconds the routine would have 30 left, and could end a later wait for the
  // back key too early.
  backButtonCountDown_.Stop();
}

// A reply that never comes must not keep the back key from the user, whatever else ends the wait.
engine::Routine LobbyController::CatchBackButtonLater() {
  co_await engine::Seconds{kLongestWait};
  // Set directly, because CatchBackButton would stop the very routine that is running here.
  isCatchBackButton_ = true;
}

// A visit brings the rating popup or the ad, not both. After one finished offline game an unrated
// app asks for a rating; on the next visit in that session isAskedForRating is set, and the ad
// gets its turn if the settings allow it.
void LobbyController::AskForRatingOrShowAd() {
  GameSession& session = GameSession::Instance();
  const bool hasPlayed = session.offlineGameCompleted > 0 || session.onlineGameCompleted > 0;
  if (hasPlayed && !session.isAskedForRating && !PlayerProfile::Instance().IsRatedApp()) {
    session.isAskedForRating = true;
    OnClickRateUs();
  } else if (Settings().isShowLobbyAd) {
    adManager_->ShowInterstitialAdInLobby();
  }
}

void LobbyController::Update() {
  if (isCatchBackButton_ && runtime().input().IsKeyDown(engine::Key::Back)) OnClickBackButton();
  // The slot is emptied before the action runs, so an action that stores a new one keeps it for
  // the next frame.
  util::Invoke(std::exchange(dispatchOnMainThreadAction_, nullptr));
}

// The side panels, the reward popups and the pickers close on the back key; over anything else it
// leaves the app, as a phone's back key does on a home screen.
bool LobbyController::BackKeyQuits() const { return !IsMenuOpen(); }

void LobbyController::OnClickBackButton() {
  if (BackKeyQuits()) return runtime().Quit();
  HideUIView();
}

void LobbyController::OnDestroy() {
  if (!adManager_) return;  // It never started.
  // The socket and the ad manager can outlive the lobby, so handlers bound to this object must be
  // gone before it is.
  if (engine::Socket* socket = lobby::requests::ActiveSocket()) Unsubscribe(*socket);
  adManager_->RemoveOnGADAdLoadedHandler(*this);
  adManager_->RemovenOnGADAdOpeningHandler(*this);
  adManager_->RemoveOnGADAdFailedToShow(*this);
  adManager_->RemovenOnFanAdOpeningHandler();
  adManager_->ClearOnFanAdLoadedHandler();
  soundController_->Stop(sound::kTheme);
}

// Tells only whether the device has a network; whether the server is connected is a separate
// question, put to requests::IsConnected.
bool LobbyController::IsInternetReachable() const {
  return runtime().device().IsInternetReachable();
}
