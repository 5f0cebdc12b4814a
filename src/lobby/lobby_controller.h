// The root controller of the lobby, one for each visit: connection, sign-in, the ways into a game,
// leaderboards, menus and profile. Each of these has a source file of its own.
//
// The server is contacted only when the user has signed in before or asks for online play. The
// chain is then: connection (to the backup address if the main one fails), the server's settings
// (once a run), the pending sign-in, and last whatever the user had asked for.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/particle_system.h"
#include "io/remoteConfig/remote_config.h"
#include "lobby/account.h"
#include "lobby/leaderboard_cache.h"
#include "lobby/leaderboard_view.h"
#include "lobby/menu_views.h"
#include "lobby/profile_views.h"
#include "lobby/table_views.h"
#include "multiplayer/game_config.h"
#include "multiplayer/multi_player_client.h"
#include "services/ad_controller.h"
#include "services/sound_controller.h"
#include "ui/animators.h"
#include "ui/toast.h"

class LobbyController : public engine::Component {
 public:
  // The parameters of `popupAnimator`.
  static constexpr char kIsWaiting[] = "isWaiting";
  static constexpr char kDropDownInfo[] = "dropDownInfo";
  // The anchored positions of the side panels while they are hidden.
  static constexpr engine::Vec2 initialSettigsViewPosition{792, 0};
  static constexpr engine::Vec2 initialUserProfileViewPosition{-896, 0};

  // What the scene binds its buttons to.

  void OnClickOffline();
  void OnClickOnline();
  void OnClickPrivateTable();
  void OnClickPrivateTablePassOkay();
  void OnClickPrivateTableCreate();
  void OnClickBackOnReconnecting();

  void ShowSignInPanel() { ShowPopup(*signInPanel); }
  void OnClickPlayAsGuest();
  void OnClickLoginWithFacebook();
  void OnClickLoginSwitchButton(SwitchButtonView* button);
  void LogoutOfFacebook();
  void OnClickDeleteAccount();
  void OnClickDeleteAccountYes();
  void OnClickDeleteAccountNo();
  void HideWeeklyRewardView() { HidePopup(*weeklyRewardPopup); }
  void HideDailyBonusView();

  void OnClickLeaderboardButton();
  void OnClickProfileButton();
  void ShowUserProfileView();
  void HideUserProfileView();
  void OnChangeDisplayName();
  void ClearPlayerProfile() { playerProfileView->ResetView(); }

  void ShowSettingsView();
  void HideSettingsView();
  // Leaves the dim layer.
  void HideSettingsViewOnly();
  void OnClickAbout();
  void OnClickShare();
  void OnClickRateUs() { OpenPopup(*ratingPopup); }
  void OnClickRate();
  void OnClickFreeChips();
  void OnClickFreeChipsYes();
  void OnClickClosePopup(engine::Object* popup);
  // Closes the side panels, the rewards and the table picker. Other popups stay.
  void HideUIView();

  // The home screen.
  engine::Button* offlineButton = nullptr;
  engine::Button* onlineButton = nullptr;
  engine::Button* privateButton = nullptr;
  engine::Button* leaderboardButton = nullptr;
  engine::Animator* freeChipsAnimator = nullptr;  // On the free-chips button.
  engine::Image* playerProfileButton = nullptr;   // Shows the user's picture.
  engine::Text* userNameText = nullptr;
  engine::Text* userChipsText = nullptr;
  AppPromo* appPromo = nullptr;

  // The side panels, over a dim layer that closes them when it is tapped.
  engine::Image* dimWithPointerEvents = nullptr;
  engine::Object* settingsView = nullptr;
  SwitchButtonView* loginSwitchButton = nullptr;
  engine::Button* deleteAccountButton = nullptr;
  PlayerProfileView* playerProfileView = nullptr;       // On the side panel itself.
  engine::InputField* displayNameInputField = nullptr;  // The profile view's own field.
  engine::Button* avatarIconButton = nullptr;
  AvatarSelectView* avatarSelectView = nullptr;

  // The popups. They and their dim layer, which only shields, are all the children of one parent.
  engine::Image* dimWithoutPointerEvents = nullptr;
  engine::Object* signInPanel = nullptr;
  OnlineTableSelectView* onlineTableSelectView = nullptr;
  engine::Object* privateTableMenu = nullptr;  // Holds the next three.
  engine::Object* createOrJoinPanel = nullptr;
  CreateTableView* createPrivateTableView = nullptr;
  JoinPrivateTableView* joinPrivateTableView = nullptr;
  LeaderboardView* leaderboardView = nullptr;
  InfoViewController* aboutView = nullptr;
  engine::Object* dailyBonusPopup = nullptr;
  engine::Text* dailyBonusSubtitleText = nullptr;
  engine::ParticleSystem* dailyBonusParticle = nullptr;
  engine::Object* weeklyRewardPopup = nullptr;
  engine::Text* weeklyRankText = nullptr;
  engine::Text* weeklyRewardText = nullptr;
  engine::Object* freeChipsPopup = nullptr;
  engine::Text* freeChipsText = nullptr;
  engine::Object* ratingPopup = nullptr;
  com::quarnel::ui::BaseAnimator* deleteAccountAnimator = nullptr;
  engine::Object* forceUpdatePanel = nullptr;
  engine::Button* forceUpdateButton = nullptr;
  engine::Object* connectionErrorPopup = nullptr;
  engine::Object* kickOutPopup = nullptr;

  // The notices above them all.
  engine::Object* reconnectingPanel = nullptr;
  engine::Animator* popupAnimator = nullptr;
  engine::Text* dropDownInfoText = nullptr;
  Toast* toast = nullptr;

  // No side panel, reward popup or picker is open, so the back key leaves the app.
  bool BackKeyQuits() const;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::RootController; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using AuthClient = lobby::auth::AuthClient;
  using AuthResult = lobby::auth::AuthResult;
  using ResponseError = lobby::requests::ResponseError;

  using SignIn = lobby::SignIn;

  static constexpr int kClientVersion = 4;
  // Seconds of game time that the lobby waits for the server before it gives the screen back. A
  // live server answers in that time, however slow; what it sends later still takes effect.
  static constexpr float kLongestWait = 40;
  static constexpr char kNoInternet[] = "Ooops! no internet connection";

  static ServerConfig& Settings() { return GameConfig::Instance().LatestServerConfig(); }
  static bool AreSettingsLoaded() { return GameConfig::Instance().IsLatestServerConfigLoaded(); }
  static bool IsUpdateRequired() { return Settings().clientVersion > kClientVersion; }
  bool IsInternetReachable() const;

  // lobby_controller.cpp
  void InitButtonEvents();
  void InitLobbyWithRemoteConfig();
  void ApplySwitches();
  void InitLobby();
  void InitAd();
  void LoadRewardedAdIfNone();
  void ReturnFromKickOut();
  void CatchBackButton();
  engine::Routine CatchBackButtonLater();
  void AskForRatingOrShowAd();
  void OnClickBackButton();

  // connection.cpp
  void Connect();
  void Reconnect();
  void Subscribe(engine::Socket& socket);
  void SubscribeForSocketSystemEvents(engine::Socket& socket);
  void SubscrbeForGameServerEvents(engine::Socket& socket);
  void Unsubscribe(engine::Socket& socket);
  void UnsubscirbeSocketSystemEvents(engine::Socket& socket) { socket.OffConnectionEvents(*this); }
  void UnsubscribeGameServerEvents(engine::Socket& socket);
  // True when a connection that nobody heard of has yet to fetch its settings.
  bool ListenAgain();
  void SwitchAddress(const std::string& address);
  void OnConnect();
  void OnConnectionError(const std::string& cause);
  void OnReconnect(int count);
  static void OnReconnectError(const std::string& cause);
  // The lobby has nothing to do on these, but no earlier subscriber may hear them either.
  void OnConnectionTimeout() {}
  void OnReconnectAttempt() {}
  void OnReconnectFailed() {}
  void OnDisconnect() {}
  void OnReconnecting(int /*count*/) {}
  void ResumeSession();
  void ReconnectWithoutRoom(util::Action onReply);
  void OnRecievePushMessage(const std::string& message);
  void GetServerConfig(util::Action onComplete);
  void OnServerConfigReply(const std::string& reply);
  void OnServerConfigFailure(const ResponseError& error);
  void OnServerConfig(const ServerConfig& settings);
  bool IsNewRoute(const std::string& backup) const;
  void CloseFeaturesAsServerSays();
  void ShowForceUpdateView();
  void HideForceUpdateView() { HidePopup(*forceUpdatePanel); }
  void OnclickForceUpdate();

  // sign_in.cpp
  void AutoAuth();
  void AutoAuthWithDevice();
  engine::Routine AuthFBAfterInit();
  // At once when there is a socket; otherwise after the connection and the settings.
  void SignInOrConnect(SignIn method);
  void SignInSilently(SignIn method);
  void HoldSignInForSettings();
  void LimitPendingSignIn();
  void StopWaitingForSettings();
  engine::Routine RunHeldSignInLater();
  // After a sign-in that the account's own on this address has to follow.
  void SignInHereLater();
  void ReleaseHeldSignIn();
  void RunPendingSignIn();
  void AuthWithDeviceId();
  void AuthWithFacebookSilently();
  void AuthWithFacebook();
  AuthClient::Success SignInSuccess(void (LobbyController::*onConnected)(const AuthResult&));
  AuthClient::Failure SignInFailure(bool isFacebook);
  void OnConnectedWithDevice(const AuthResult& result);
  void OnConnectedWithFacebook(const AuthResult& result);
  void OnAuth(const AuthResult& result);
  void ShowWeeklyRewardView() { OpenMenu(*weeklyRewardPopup); }
  void ShowDailyBonusView();
  engine::Routine AddDailyBonusTouserChipsText();
  void UpdateFBLoginButton() { loginSwitchButton->SetActive(lobby::IsFacebookLinked()); }
  void ShowSignedOut();
  void ShowErrorToast(const ResponseError& err);

  // play.cpp
  bool MayPlayWithoutAsking() const;
  bool WaitForSignInHere(util::Action next);
  void AskToSignIn(util::Action next, float fromScale = 0);
  void Refuse(const char* reason);
  bool CanAfford(std::int64_t chips);
  void ChoosePublicTable();
  void ShowOnlineTableSelectView();
  void HideOnlineTableSelectView();
  void OnClickSearch();
  void LoadOnlineScene();
  void ShowPrivateTableOptions();
  void LoadPrivateTable(int roomId);
  void DisableOnAsyncSceneLoad();

  // leaderboards.cpp
  void InitLeaderboardEvents();
  void ShowLeaderboardView();
  void HideLeaderboardView();
  // After a failure the tapped tab, if any, gives way to the other of its pair.
  void FetchLeaderboard(TabButton* tapped);
  lobby::BoardKey SelectedBoard() const;
  bool IsInSight(const lobby::BoardKey& board) const;
  void OnLoadedLeaderboard(const std::string& name, const lobby::GetLeaderboardResult& result);
  static void ClearCachedLeaderboard() { lobby::ClearCachedLeaderboards(); }

  // profile.cpp
  void UpdatePlayerProfile();
  void MoveUserPorfileView(engine::Vec2 position);
  void SlideProfileOut();
  void ShowUserPicture();
  void ShowPicture(const engine::Sprite& picture);
  void Rename(const std::string& name);
  void ShowAvatarSelectView();
  void HideAvatarSelectView();
  void OnClickCloseAvatarSelect();

  // menus.cpp
  void MoveSettingsView(engine::Vec2 position) { settingsView->SetAnchoredPosition(position); }
  void OpenStorePage();
  engine::Routine WaitUntilRewardAdClose();
  void RewardUser();
  void HandleRewardedAdLoaded();
  // The screen shows nothing of a video's progress.
  void HandleRewardedAdOpening() {}
  void HandleRewardedAdFailedToShow() {}
  void UpdateFreeChipsButton() {}

  // panels.cpp
  void ShowToast(std::string text) { toast->Show(std::move(text), Toast::TOP, Toast::MEDIUM); }
  void ShowDropDown(std::string text);
  void ShowWaitingPanel(bool flag);
  engine::Routine WaitingPanelCounDown();
  // Shown, and not on its way out.
  bool IsOpen(const engine::Object& view) const;
  bool IsMenuOpen() const;
  // The first two dim the screen at once, the third gradually.
  void ShowPopup(engine::Object& popup);
  void OpenPopup(engine::Object& popup, float fromScale = 0);
  void OpenMenu(engine::Object& popup, float delay = 0);
  void HidePopup(engine::Object& popup);
  void Grow(engine::Object& view, float fromScale, float delay = 0);
  void Shrink(engine::Object& view);
  using MovePanel = void (LobbyController::*)(engine::Vec2 position);
  void SlideIn(engine::Object& panel, MovePanel move, float time);
  void SlideOut(engine::Object& panel, MovePanel move, engine::Vec2 hiddenPosition, float time);
  void Slide(engine::Object& panel, MovePanel move, engine::Vec2 to, engine::Tween tween);
  // Marks the view as closing, and answers the completion that hides it.
  util::Action BeginClosing(engine::Object& view);
  void OnUIAnimComplete(engine::Object& view);
  void Reopen(engine::Object& view);
  void BringToFront(engine::Object& popup);
  engine::Object* FrontPopup() const;
  void ShowDimView(float time, bool pointerEvent);
  // A layer stays while something that needs it is still open.
  void HideDimView(float time);
  void HideDimAction();
  void FadeOut(engine::Image& layer, float time);
  void Fade(engine::Image& layer, float to, engine::Tween tween);
  void MoveDimAlpha(float value) { dimWithPointerEvents->color.a = value; }
  void MoveDimAlphaNoPointerEvent(float value) { dimWithoutPointerEvents->color.a = value; }

  ResourceController* resourceController_ = nullptr;
  SoundController* soundController_ = nullptr;
  com::quarnel::ad::AdController* adManager_ = nullptr;
  com::quarnel::multiplayer::MultiPlayerClient* mpClient_ = nullptr;
  com::quarnel::io::remoteConfig::RemoteConfig* remoteConfig_ = nullptr;  // May be absent.

  bool isLobbySetUp_ = false;
  bool isCatchBackButton_ = true;
  bool isListening_ = false;  // To the socket of the active address.
  // Not empty while the settings are being fetched.
  std::vector<util::Action> awaitingSettings_;
  std::vector<std::string> routedFrom_;  // The addresses that the settings have routed away from.
  util::Action onConnectAction_;         // Waits for the sign-in.
  util::Action dispatchOnMainThreadAction_;

  std::set<const engine::Object*> closingViews_;
  engine::RoutineHandle waitingPanelCountDown_;
  engine::RoutineHandle backButtonCountDown_;  // While the back key waits for the server.
  engine::RoutineHandle heldSignIn_;  // A sign-in that waits for the settings of a live link.
  engine::RoutineHandle pendingSignInLimit_;  // One that waited for the link, and then for them.
  engine::RoutineHandle rewardWait_;
  bool isRewardedAdClosed_ = false;
  bool isRewarded_ = false;
  std::int64_t dailyBonusAmount_ = 0;
};
