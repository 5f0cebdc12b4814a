// Signing in and out, the rewards that a sign-in brings, and deleting the account.
#include "engine/runtime.h"
#include "lobby/lobby_controller.h"
#include "multiplayer/player_profile.h"
#include "multiplayer/stored_chips.h"
#include "services/view_util.h"

namespace {

namespace requests = lobby::requests;
using requests::ResponseError;

constexpr char kUnableToLogin[] = "Unable to login. Please try again later";
constexpr char dailyBonusFormat[] = "YOU EARNED $ {0} CHIPS !";

// Null for an error that is not logged.
const char* LogLineOf(const ResponseError& error, bool isFacebook) {
  switch (error.code) {
    case ResponseError::kNoSocket:
      return "Socket is null";
    case ResponseError::kNotConnected:
      return "Socket is not connected";
    case ResponseError::kFacebookError:
      return isFacebook ? "Unable to connect with fb" : nullptr;
    case ResponseError::kFacebookCancelled:
      return isFacebook ? "FB auth canceled" : nullptr;
    case ResponseError::kUserNotFound:
      return "User not found";
    default:
      return nullptr;
  }
}

}  // namespace

void LobbyController::AutoAuth() {
  if (lobby::IsSignedIn() || !IsInternetReachable()) return UpdateFBLoginButton();
  const AuthClient::Method lastMethod = AuthClient::Instance().LastAuthMethod();
  if (lastMethod == AuthClient::Method::Device) AutoAuthWithDevice();
  if (lastMethod == AuthClient::Method::Facebook) StartRoutine(AuthFBAfterInit());
}

void LobbyController::AutoAuthWithDevice() {
  lobby::ChooseAccount(AuthClient::Method::Device);
  if (requests::ActiveSocket() && !requests::IsConnected()) return ShowToast(kUnableToLogin);
  SignInSilently(SignIn::AUTH_WITH_DEVICE);
}

engine::Routine LobbyController::AuthFBAfterInit() {
  while (!runtime().facebook().IsInitialized()) co_await engine::NextFrame{};
  if (!runtime().facebook().IsLoggedIn()) co_return;
  lobby::ChooseAccount(AuthClient::Method::Facebook);
  SignInSilently(SignIn::AUTH_WITH_FACEBOOK_SILENTLY);
}

// The device's sign-in always forgets what a play button asked for, Facebook's only when it has to
// connect first: a play button tapped while the kit was starting still goes on after it.
void LobbyController::SignInSilently(SignIn method) {
  ShowWaitingPanel(true);
  if (method == SignIn::AUTH_WITH_DEVICE || !requests::ActiveSocket()) onConnectAction_ = nullptr;
  SignInOrConnect(method);
}

void LobbyController::SignInOrConnect(SignIn method) {
  lobby::AskToSignIn(method);
  if (!requests::ActiveSocket()) return Connect();
  if (awaitingSettings_.empty() || !requests::IsConnected()) return RunPendingSignIn();
  HoldSignInForSettings();
}

// The settings on their way may yet send the app to the backup server, where the account must be
// signed in. A slow server is waited for; one that never answers does not keep a tapped button
// from doing anything.
void LobbyController::HoldSignInForSettings() {
  ShowWaitingPanel(true);
  if (!heldSignIn_.IsRunning()) heldSignIn_ = StartRoutine(RunHeldSignInLater());
}

// A sign-in that waited for the connection now waits for its settings, as long as a held one at
// most. Unlike a held one, a sign-in that the user asked for stays pending when they are refused,
// for the next connection.
void LobbyController::LimitPendingSignIn() {
  if (!lobby::IsSignInPending() || awaitingSettings_.empty()) return;
  pendingSignInLimit_.Stop();  // An earlier connection's, whose settings will never come now.
  pendingSignInLimit_ = StartRoutine(RunHeldSignInLater());
}

// Settings that come later still take effect, and a route among them signs in again on the backup.
engine::Routine LobbyController::RunHeldSignInLater() {
  co_await engine::Seconds{kLongestWait};
  if (!lobby::IsSignInPending()) co_return;
  util::LogWarning("No settings came in {} s: signing in without them", kLongestWait);
  RunPendingSignIn();
}

// A failed settings reply routes nowhere, so a sign-in that only waited for it goes on.
void LobbyController::ReleaseHeldSignIn() {
  if (!heldSignIn_.IsRunning()) return;
  heldSignIn_.Stop();
  RunPendingSignIn();
}

// Ends both waits. The pending sign-in, if any, stays.
void LobbyController::StopWaitingForSettings() {
  heldSignIn_.Stop();
  pendingSignInLimit_.Stop();
}

// The account was accepted elsewhere, as a route or a fail-over moved the link while its sign-in
// was on its way: this connection signs it in too, after its settings when they are on their way.
void LobbyController::SignInHereLater() {
  if (awaitingSettings_.empty()) return RunPendingSignIn();
  ShowWaitingPanel(true);
  if (!pendingSignInLimit_.IsRunning()) LimitPendingSignIn();
}

void LobbyController::RunPendingSignIn() {
  StopWaitingForSettings();
  const SignIn method = lobby::TakePendingSignIn();
  if (method == SignIn::AUTH_WITH_FACEBOOK) AuthWithFacebook();
  if (method == SignIn::AUTH_WITH_FACEBOOK_SILENTLY) AuthWithFacebookSilently();
  if (method == SignIn::AUTH_WITH_DEVICE) AuthWithDeviceId();
}

void LobbyController::AuthWithDeviceId() {
  lobby::SendSignIn(SignIn::AUTH_WITH_DEVICE,
                    SignInSuccess(&LobbyController::OnConnectedWithDevice),
                    SignInFailure(/*isFacebook=*/false));
}

void LobbyController::AuthWithFacebookSilently() {
  if (AuthClient::Instance().LastAuthMethod() == AuthClient::Method::Device) {
    ClearCachedLeaderboard();
  }
  lobby::SendSignIn(SignIn::AUTH_WITH_FACEBOOK_SILENTLY,
                    SignInSuccess(&LobbyController::OnConnectedWithFacebook),
                    SignInFailure(/*isFacebook=*/true));
}

void LobbyController::AuthWithFacebook() {
  if (AuthClient::Instance().AuthMethod() == AuthClient::Method::Device) ClearCachedLeaderboard();
  lobby::SendSignIn(SignIn::AUTH_WITH_FACEBOOK,
                    SignInSuccess(&LobbyController::OnConnectedWithFacebook),
                    SignInFailure(/*isFacebook=*/true));
}

// The record and the profile have taken the result over already.
LobbyController::AuthClient::Success LobbyController::SignInSuccess(
    void (LobbyController::*onConnected)(const AuthResult&)) {
  return Guard([this, onConnected](const AuthResult& result) {
    ShowWaitingPanel(false);
    std::invoke(onConnected, *this, result);
  });
}

LobbyController::AuthClient::Failure LobbyController::SignInFailure(bool isFacebook) {
  return Guard([this, isFacebook](const ResponseError& error) {
    ShowWaitingPanel(false);
    if (const char* line = LogLineOf(error, isFacebook)) util::LogError("{}", line);
    if (!isFacebook || error.code != ResponseError::kFacebookCancelled) ShowErrorToast(error);
  });
}

void LobbyController::ShowErrorToast(const ResponseError& err) {
  ShowToast(err.message.empty() ? kUnableToLogin : err.message);
}

void LobbyController::OnConnectedWithDevice(const AuthResult& result) {
  OnAuth(result);
  UpdatePlayerProfile();
}

void LobbyController::OnConnectedWithFacebook(const AuthResult& result) {
  OnConnectedWithDevice(result);
  UpdateFBLoginButton();
  deleteAccountButton->isInteractable = true;
}

// What a play button asked for goes on only over a connection that accepted the account.
void LobbyController::OnAuth(const AuthResult& result) {
  if (lobby::IsSignedIn()) util::Invoke(std::exchange(onConnectAction_, nullptr));
  if (result.hasWeeklyReward && result.weeklyRewardAmount) {
    weeklyRewardText->text = fmt::format("You are rewarded {0} chips", *result.weeklyRewardAmount);
    const std::optional<int>& rank = result.weeklyRewardRank;
    weeklyRankText->text = rank ? lobby::RankLine(*rank) : "";
    ShowWeeklyRewardView();
  } else if (result.hasDailyBonus && result.dailyBonusAmount) {
    dailyBonusAmount_ = com::quarnel::multiplayer::BoundedChips(*result.dailyBonusAmount);
    ShowDailyBonusView();
  }
}

void LobbyController::ShowDailyBonusView() {
  dailyBonusSubtitleText->text = fmt::format(dailyBonusFormat, dailyBonusAmount_);
  OpenMenu(*dailyBonusPopup);
  dailyBonusParticle->Play();
}

void LobbyController::HideDailyBonusView() {
  HidePopup(*dailyBonusPopup);
  dailyBonusParticle->Stop();
  StartRoutine(AddDailyBonusTouserChipsText());
}

// The profile holds the bonus already; only the text counts up.
engine::Routine LobbyController::AddDailyBonusTouserChipsText() {
  co_await engine::Seconds{ViewUtil::kCountUpDelay};
  const std::int64_t deltaAmount =
      std::max<std::int64_t>(dailyBonusAmount_ / ViewUtil::kCountUpSteps, 1);
  for (std::int64_t missing = dailyBonusAmount_; missing > 0;) {
    missing = std::max<std::int64_t>(missing - deltaAmount, 0);
    userChipsText->text =
        ViewUtil::FormatNumber(PlayerProfile::Instance().CurrentChips() - missing);
    co_await engine::Seconds{ViewUtil::kCountUpStepTime};
  }
}

void LobbyController::OnClickPlayAsGuest() {
  HidePopup(*signInPanel);
  if (!requests::ActiveSocket()) {
    ShowWaitingPanel(true);
  } else if (lobby::IsSignedIn()) {
    return util::Invoke(onConnectAction_);
  }
  SignInOrConnect(SignIn::AUTH_WITH_DEVICE);
}

void LobbyController::OnClickLoginWithFacebook() {
  HidePopup(*signInPanel);
  if (!requests::ActiveSocket()) ShowWaitingPanel(true);
  SignInOrConnect(SignIn::AUTH_WITH_FACEBOOK);
}

void LobbyController::OnClickLoginSwitchButton(SwitchButtonView* button) {
  if (button->IsActive()) return LogoutOfFacebook();
  if (!IsInternetReachable()) return ShowDropDown(kNoInternet);
  onConnectAction_ = nullptr;
  SignInOrConnect(SignIn::AUTH_WITH_FACEBOOK);
}

void LobbyController::LogoutOfFacebook() {
  if (AuthClient::Instance().AuthMethod() != AuthClient::Method::Facebook) return;
  lobby::ForgetAccount();
  ShowSignedOut();
}

void LobbyController::ShowSignedOut() {
  UpdatePlayerProfile();
  UpdateFBLoginButton();
  deleteAccountButton->isInteractable = false;
}

void LobbyController::OnClickDeleteAccount() {
  constexpr float kDimTime = 0.2f;
  BringToFront(deleteAccountAnimator->object());
  Reopen(deleteAccountAnimator->object());
  deleteAccountAnimator->Animate();
  ShowDimView(kDimTime, /*pointerEvent=*/false);
}

void LobbyController::OnClickDeleteAccountNo() {
  constexpr float kDimTime = 0.1f;
  deleteAccountAnimator->AnimateReverse(BeginClosing(deleteAccountAnimator->object()));
  HideDimView(kDimTime);
}

void LobbyController::OnClickDeleteAccountYes() {
  if (!IsOpen(deleteAccountAnimator->object())) return;  // A second tap as the dialog leaves.
  OnClickDeleteAccountNo();
  if (!IsInternetReachable()) return ShowDropDown(kNoInternet);
  if (!mpClient_) return ShowErrorToast({});
  if (!lobby::IsSignedIn()) return ShowToast("User is not authenticated");
  mpClient_->DeleteAccount(
      [self = util::Ref(this)] {
        lobby::ForgetAccount();
        if (self) self->ShowSignedOut();
      },
      Guard([this](const ResponseError& error) { ShowErrorToast(error); }));
}
