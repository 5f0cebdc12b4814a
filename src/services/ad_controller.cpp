// Set-up, loading, and the networks' events.
#include "services/ad_controller.h"

#include "engine/runtime.h"

namespace com::quarnel::ad {

using engine::AdKind;

void AdController::Start() {
  if (!engine::KeepFirst(*this)) return;
  primaryAdProvider_ =
      util::Preferences::Current().GetString(KEY_PRIME_AD_PROVIDER, DEFAULT_PRIMARY_AD_PROVIDER);
  Init();
}

void AdController::SetPrimaryAdProvider(std::string provider) {
  primaryAdProvider_ = std::move(provider);
  util::Preferences::Current().SetString(KEY_PRIME_AD_PROVIDER, primaryAdProvider_);
}

void AdController::Init() {
  if (!isAdActive) {
    // `IsEnabled` reads two of these flags, so clearing them also stops later loads. `Init` itself
    // never sets them back to true.
    isBannerAdActive = isInterstitialAdActive = isRewardedAdActive = false;
    return;
  }
  const engine::Configuration::Ads& ids = runtime().configuration().ads;
  if (engine::AdNetwork* google = PortOf(Network::Google)) {
    google->SetPausesAppOnIos(true);
    google->Initialize([] { util::LogInfo("Google Mobile Ads is initialised"); });
    google->SetTestDevices(ids.googleTestDeviceIds);
  }
  if (engine::AdNetwork* audience = PortOf(Network::Audience)) {
    audience->Initialize(nullptr);
    audience->SetTestDevices({ids.audienceTestDeviceId});
  }
}

engine::AdNetwork* AdController::PortOf(Network network) const {
  if (network == Network::Google) return isGADEnabled ? runtime().ports().googleAds : nullptr;
  return isANEnabled ? runtime().ports().audienceNetwork : nullptr;
}

bool AdController::IsPrimary(Network network) const {
  return primaryAdProvider_ == (network == Network::Google ? AD_PROVIDER_GAD : AD_PROVIDER_AN);
}

bool AdController::IsEnabled(const Slot& slot) const {
  const bool isKindActive =
      slot.kind == AdKind::Rewarded ? isRewardedAdActive : isInterstitialAdActive;
  return isKindActive && PortOf(slot.network);
}

const std::string& AdController::UnitIdOf(const Slot& slot) const {
  const engine::Configuration::Ads& ids = runtime().configuration().ads;
  const bool isGoogle = slot.network == Network::Google;
  if (slot.kind == AdKind::Rewarded) {
    return isGoogle ? ids.googleRewardedId : ids.audienceRewardedId;
  }
  return isGoogle ? ids.googleInterstitialId : ids.audienceInterstitialId;
}

AdController::Slot& AdController::SlotOf(Network network, AdKind kind) {
  const bool isGoogle = network == Network::Google;
  if (kind == AdKind::Rewarded) return isGoogle ? gadRewarded_ : anRewarded_;
  return isGoogle ? gadInterstitial_ : anInterstitial_;
}

void AdController::CreateAndLoadInterstitialAd() { LoadFromPrimary(AdKind::Interstitial); }
void AdController::CreateAndLoadRewardedAd() { LoadFromPrimary(AdKind::Rewarded); }

void AdController::LoadFromPrimary(AdKind kind) {
  for (const Network network : {Network::Google, Network::Audience}) {
    if (IsPrimary(network)) CreateAndLoad(SlotOf(network, kind));
  }
}

void AdController::LoadUnlessLoading(AdKind kind) {
  // Both networks are asked, as a failed load may have moved on to the other one.
  if (SlotOf(Network::Google, kind).isLoading || SlotOf(Network::Audience, kind).isLoading) return;
  LoadFromPrimary(kind);
}

void AdController::CreateAndLoad(Slot& slot) {
  Create(slot);
  Load(slot);
}

void AdController::Create(Slot& slot) {
  if (!IsEnabled(slot)) {
    if (isPrintLog) util::LogInfo("That network or kind of ad is switched off");
    return;
  }
  slot.ad = PortOf(slot.network)->CreateAd(slot.kind, UnitIdOf(slot));
  // Set when the ad is created, so the slot counts as loading from `Create` until the ad reports
  // success or failure. It has to precede `Load`, whose answer clears it.
  slot.isLoading = true;
  Subscribe(slot);
  if (&slot == &anRewarded_) slot.ad->onLoaded.Add(*this, onANRewardedAdLoadedCallback_);
}

void AdController::Load(Slot& slot) {
  // There may be no ad: `Create` makes none while the kind or the network is off, and
  // `LoadGADRewardedAd` can be called without it.
  if (IsEnabled(slot) && slot.ad) slot.ad->Load();
}

void AdController::Subscribe(Slot& slot) {
  engine::Ad& ad = *slot.ad;
  // The handlers hold the slot, not the ad. The slots are members of this controller, so the
  // reference stays good when a slot gets another ad.
  ad.onLoaded.Add(*this, [&slot] { slot.isLoading = false; });
  ad.onFailedToLoad.Add(*this, [this, &slot](auto& message) { OnFailedToLoad(slot, message); });
  ad.onFailedToShow.Add(*this, [this, &slot](auto& message) { OnFailedToShow(slot, message); });
  // Only noted here; `OnClosed` passes it on and clears it for the next video.
  ad.onRewardEarned.Add(*this, [this] { isRewared_ = true; });
  ad.onClosed.Add(*this, [this, &slot] { OnClosed(slot); });
  ad.onImpression.Add(*this, [] { util::LogDebug("An ad logged its impression"); });
  ad.onClick.Add(*this, [] { util::LogDebug("An ad was clicked"); });
  ad.onLeavingApp.Add(*this, [] { util::LogInfo("An ad is leaving the app"); });
}

void AdController::OnFailedToLoad(Slot& slot, const std::string& message) {
  slot.isLoading = false;
  util::LogInfo("An ad failed to load: {}", util::FromOutside(message));
  Slot& other =
      SlotOf(slot.network == Network::Google ? Network::Audience : Network::Google, slot.kind);
  // Only a failure of the primary network leads to the other. With "an" as primary, a failure
  // there tries Google, and one at Google ends the chain, so two failing networks do not call each
  // other in turn. An ad that the other already has or is fetching is kept.
  if (IsPrimary(slot.network) && !other.IsLoaded() && !other.isLoading) CreateAndLoad(other);
}

void AdController::OnFailedToShow(Slot& slot, const std::string& message) {
  util::LogInfo("An ad failed to show: {}", util::FromOutside(message));
  // The game waits for an interstitial to close, and would wait for ever.
  if (slot.kind == AdKind::Interstitial) OnClosed(slot);
}

void AdController::OnClosed(Slot& slot) {
  // Lets go of the shown ad, and empties the slot only if it still holds that one. A load during
  // the show has put a new ad there, which this line must not drop.
  if (slot.ad == std::exchange(shownAd_, nullptr)) slot.ad = nullptr;
  if (slot.kind == AdKind::Rewarded) {
    // Both are cleared before the action runs, so it is called once and can set up the next video
    // without that being wiped afterwards.
    util::Invoke(std::exchange(rewardedAdCloseAction_, nullptr), std::exchange(isRewared_, false));
    CreateAndLoadRewardedAd();
  } else {
    // Here the action comes last, so the replacement is requested before the game goes on.
    CreateAndLoadInterstitialAd();
    FireInterstitialAdClosedAction();
  }
}

engine::Ad* AdController::GadRewardedAd() const {
  // Also null before the first ad is created, and then the methods below do nothing: a handler
  // added too early is dropped, not kept for later.
  return isRewardedAdActive ? gadRewarded_.ad.get() : nullptr;
}

void AdController::AddOnGADAdLoadedHandler(const util::Lifetime& owner, util::Action handler) {
  if (engine::Ad* ad = GadRewardedAd()) ad->onLoaded.Add(owner, std::move(handler));
}

void AdController::AddOnGADAdOpeningHandler(const util::Lifetime& owner, util::Action handler) {
  if (engine::Ad* ad = GadRewardedAd()) ad->onOpening.Add(owner, std::move(handler));
}

void AdController::AddOnGADAdFailedToShow(const util::Lifetime& owner, util::Action handler) {
  if (engine::Ad* ad = GadRewardedAd()) {
    ad->onFailedToShow.Add(owner, [handler](const std::string&) { util::Invoke(handler); });
  }
}

void AdController::RemoveOnGADAdLoadedHandler(const util::Lifetime& owner) {
  // Takes away whatever that owner added to the event, so the controller itself must not be
  // passed: its own handler, which clears `isLoading`, would go too.
  if (engine::Ad* ad = GadRewardedAd()) ad->onLoaded.RemoveAllOf(owner);
}

void AdController::RemovenOnGADAdOpeningHandler(const util::Lifetime& owner) {
  if (engine::Ad* ad = GadRewardedAd()) ad->onOpening.RemoveAllOf(owner);
}

void AdController::RemoveOnGADAdFailedToShow(const util::Lifetime& owner) {
  if (engine::Ad* ad = GadRewardedAd()) ad->onFailedToShow.RemoveAllOf(owner);
}

void AdController::SetOnFanRewardedAdLoadedHandler(util::Action callback) {
  // Kept in the controller, for `Create` to add to the next video. While videos or the network are
  // off the call changes nothing, not even with null.
  if (IsEnabled(anRewarded_)) onANRewardedAdLoadedCallback_ = std::move(callback);
}

void AdController::SetOnFanAdOpeningHandler(util::Action handler) {
  if (IsEnabled(anRewarded_)) onANAdOpeningHandler_ = std::move(handler);
}

}  // namespace com::quarnel::ad
