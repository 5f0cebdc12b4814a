// Settings, about pages, sharing, rating and free chips.
#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "lobby/lobby_controller.h"
#include "multiplayer/player_profile.h"
#include "services/native_android.h"

namespace {

constexpr float settingsViewShowTime = 0.15f;
constexpr float settingsViewHideTime = 0.1f;
constexpr char kInvitation[] = "Let's Zandoril. This is an awesome game. Download link: \n";

}  // namespace

void LobbyController::ShowSettingsView() {
  // Refreshes the Facebook switch before the panel slides in, so the user sees the current link
  // state.
  UpdateFBLoginButton();
  SlideIn(*settingsView, &LobbyController::MoveSettingsView, settingsViewShowTime);
}

void LobbyController::HideSettingsView() {
  // Has to come first: it marks the panel as closing, and HideDimView keeps the side panels' dim
  // layer for as long as it finds one open.
  HideSettingsViewOnly();
  HideDimView(settingsViewHideTime);
}

void LobbyController::HideSettingsViewOnly() {
  SlideOut(*settingsView, &LobbyController::MoveSettingsView, initialSettigsViewPosition,
           settingsViewHideTime);
}

void LobbyController::OnClickAbout() {
  constexpr float kHalfSize = 0.5f;
  aboutView->Open();
  OpenPopup(aboutView->object(), kHalfSize);
}

void LobbyController::OnClickShare() {
  util::NativeAndroidShare::Share("", kInvitation + runtime().configuration().store.appLink);
}

void LobbyController::OnClickRate() {
  // Recorded on the tap itself, before the store opens; whether the user really rates is not
  // checked.
  PlayerProfile::Instance().SetIsRatedApp(true);
  OpenStorePage();
}

void LobbyController::OpenStorePage() {
  runtime().device().OpenUrl(runtime().configuration().store.appLink);
}

void LobbyController::OnClickFreeChips() {
  if (adManager_->IsRewardedAdLoaded()) {
    freeChipsText->text =
        fmt::format("Get {0} chips by watching a short video", Settings().rewardVideoAdBonus);
    return OpenPopup(*freeChipsPopup);
  }
  // Blames the connection only when no ad is on its way. Otherwise the user is told to try later,
  // and a load is requested for the next attempt.
  if (!adManager_->IsRewardedAdLoading() && !IsInternetReachable()) {
    return ShowDropDown(kNoInternet);
  }
  ShowDropDown("Free chips not available at this moment. Please try again later");
  LoadRewardedAdIfNone();
}

void LobbyController::OnClickFreeChipsYes() {
  // Cleared before the routine starts: a true left by the previous ad would end the new wait at
  // once and reward the user too early.
  isRewardedAdClosed_ = false;
  rewardWait_.Stop();
  rewardWait_ = StartRoutine(WaitUntilRewardAdClose());
  adManager_->ShowRewardedAd(Guard([this](bool isRewarded) {
    // Only notes the outcome. The waiting routine sees the flag on a later frame and does the
    // rewarding there.
    isRewardedAdClosed_ = true;
    isRewarded_ = isRewarded;
  }));
}

engine::Routine LobbyController::WaitUntilRewardAdClose() {
  while (!isRewardedAdClosed_) co_await engine::NextFrame{};
  RewardUser();
}

void LobbyController::RewardUser() {
  if (!isRewarded_) return;
  const std::int64_t bonus = Settings().rewardVideoAdBonus;
  OfflineDataController& unreported = OfflineDataController::Instance();
  // The bonus is noted as pending before any report, so one earned offline is still counted. With
  // a bonus of 500, pending chips go from 1000 to 1500 and pending views from 2 to 3, while the
  // profile's own chips also rise by 500 below.
  unreported.SetPendingChips(unreported.PendingChips() + bonus);
  unreported.SetPendingAdViewCount(unreported.PendingAdViewCount() + 1);
  if (lobby::requests::IsConnected() && lobby::IsSignedIn()) {
    lobby::ReportAdChips(util::LogLevel::Error);
  }

  PlayerProfile& profile = PlayerProfile::Instance();
  profile.SetCurrentChips(profile.CurrentChips() + bonus);
  profile.SetHighestChips(profile.CurrentChips());
  UpdatePlayerProfile();
}

void LobbyController::HandleRewardedAdLoaded() {
  // Stores the refresh instead of running it here. There is one slot, so a later assignment
  // replaces an action that is still waiting.
  dispatchOnMainThreadAction_ = [this] { UpdateFreeChipsButton(); };
}
