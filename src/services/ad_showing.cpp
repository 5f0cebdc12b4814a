// Showing ads, and the pacing of interstitials.
#include "engine/runtime.h"
#include "services/ad_controller.h"

namespace com::quarnel::ad {

using engine::AdKind;

// Audience is tried first unless Google is the primary network, in which case the two pointers
// swap. The other slot is only a fallback, and null means that neither network has a loaded ad of
// this kind.
AdController::Slot* AdController::LoadedSlot(AdKind kind) {
  Slot* first = &SlotOf(Network::Audience, kind);
  Slot* second = &SlotOf(Network::Google, kind);
  if (IsPrimary(Network::Google)) std::swap(first, second);
  if (first->IsLoaded()) return first;
  return second->IsLoaded() ? second : nullptr;
}

void AdController::Show(Slot& slot) {
  // The shown ad is recorded before it opens. The opening handler runs ahead of `Show`, and only
  // for the Audience rewarded slot.
  shownAd_ = slot.ad;
  if (&slot == &anRewarded_) util::Invoke(onANAdOpeningHandler_);
  shownAd_->Show();
}

void AdController::SetInterstitialAdFrequency(int frequency) {
  // The frequency is a divisor in `ShowInterstitialAdInOffline`, so 0 and negative values become
  // 1. At 1 every counter value is a multiple, and each call tries to show.
  interstitialAdFrequency_ = std::max(frequency, 1);
}

// True means that an ad object exists, not that it has loaded. When neither network has one, this
// call starts the creation and still answers false.
bool AdController::HasInterstitial() {
  if (!isInterstitialAdActive) return false;
  if (gadInterstitial_.ad || anInterstitial_.ad) return true;
  CreateAndLoadInterstitialAd();
  return false;
}

// With a frequency of 3 and the counter at 4, two calls move it to 5 and 6, and the third shows an
// ad and leaves it at 7.
bool AdController::ShowInterstitialAdInOffline() {
  if (!HasInterstitial()) return false;
  // The counter stops at a multiple of the frequency, and waits there for the cool-down.
  if (interstitialAdCounter_ % interstitialAdFrequency_ != 0) {
    // During the cool-down every call counts. After it, a call counts only if an ad is loaded.
    const bool isChance = !interstitialAdCoolDownComplete_ || LoadedSlot(AdKind::Interstitial);
    if (isChance) ++interstitialAdCounter_;
    return false;
  }
  if (!interstitialAdCoolDownComplete_ || !ShowAndCoolDown()) return false;
  ++interstitialAdCounter_;
  return true;
}

bool AdController::ShowInterstitialAdOnline() {
  util::LogInfo("ShowInterstitialAdOnline");
  return ShowAfterCoolDown();
}

bool AdController::ShowInterstitialAdOnline(util::Action onComplete) {
  SetInterstitialAdClosedAction(std::move(onComplete));
  return ShowInterstitialAdOnline();
}

// Ignores both the counter and the cool-down, and starts no new cool-down.
void AdController::ShowInterstitialAd() {
  if (!HasInterstitial()) return;
  Slot* slot = LoadedSlot(AdKind::Interstitial);
  slot ? Show(*slot) : LoadUnlessLoading(AdKind::Interstitial);
}

bool AdController::ShowAfterCoolDown() {
  // `HasInterstitial` comes first so that missing ads are created even while the cool-down still
  // runs.
  return HasInterstitial() && interstitialAdCoolDownComplete_ && ShowAndCoolDown();
}

// Callers check the cool-down themselves. Without a loaded ad this only asks for one, and the
// pacing stays as it was.
bool AdController::ShowAndCoolDown() {
  Slot* slot = LoadedSlot(AdKind::Interstitial);
  if (!slot) {
    LoadUnlessLoading(AdKind::Interstitial);
    return false;
  }
  // An earlier wait left running would set the flag in the middle of the new cool-down.
  coolDown_.Stop();
  coolDown_ = StartRoutine(ActivateInterstitialAd());
  Show(*slot);
  return true;
}

engine::Routine AdController::ActivateInterstitialAd() {
  interstitialAdCoolDownComplete_ = false;
  co_await engine::Seconds{interstitialAdCoolDownTime_};
  interstitialAdCoolDownComplete_ = true;
}

void AdController::ShowRewardedAd(std::function<void(bool)> rewardedAdCloseAction) {
  if (!isRewardedAdActive) return;
  rewardedAdCloseAction_ = std::move(rewardedAdCloseAction);
  Slot* slot = LoadedSlot(AdKind::Rewarded);
  if (!slot) return LoadUnlessLoading(AdKind::Rewarded);
  // Cleared before each showing, so that a reward from an earlier ad does not count for this one.
  isRewared_ = false;
  Show(*slot);
}

void AdController::CreateBanner() {
  engine::AdNetwork* google = PortOf(Network::Google);
  // Without the Google port no view is made, and the other banner methods then do nothing.
  if (!isBannerAdActive || !google) return;
  gadBannerView_ = google->CreateAd(AdKind::Banner, runtime().configuration().ads.googleBannerId);
  gadBannerView_->onLoaded.Add(*this, [] { util::LogInfo("The banner is loaded"); });
  gadBannerView_->onFailedToLoad.Add(*this, [](const std::string& message) {
    util::LogInfo("The banner failed to load: {}", util::FromOutside(message));
  });
}

void AdController::LoadBanner() {
  if (isBannerAdActive && gadBannerView_) gadBannerView_->Load();
}

void AdController::ShowBannerAd() {
  if (isBannerAdActive && gadBannerView_) gadBannerView_->Show();
}

void AdController::HideBannerAd() {
  if (isBannerAdActive && gadBannerView_) gadBannerView_->Hide();
}

}  // namespace com::quarnel::ad
