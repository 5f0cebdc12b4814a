// The ad service: interstitials and rewarded videos from two networks, Google Mobile Ads ("GAD")
// and Audience Network ("AN"). The first instance lives for the whole run.
//
// Ads are loaded from the primary provider, and from the other when that fails; a closed ad is
// replaced at once. Interstitials are paced by a cool-down that runs on across scenes, and in the
// offline game also by a counter that lets only every third chance through.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ports/ads.h"

namespace com::quarnel::ad {

class AdController : public engine::Component {
 public:
  static constexpr char AD_PROVIDER_GAD[] = "gad";
  static constexpr char AD_PROVIDER_AN[] = "an";
  static constexpr const char* DEFAULT_PRIMARY_AD_PROVIDER = AD_PROVIDER_AN;
  static constexpr char KEY_PRIME_AD_PROVIDER[] = "primaryAdProvider";

  // With any other code than the two above nothing is loaded. Setting it also stores it.
  const std::string& PrimaryAdProvider() const { return primaryAdProvider_; }
  void SetPrimaryAdProvider(std::string provider);
  void Init();

  // Loading.

  void CreateAndLoadInterstitialAd();
  void CreateAndLoadRewardedAd();
  void CreateAndLoadGADInterstitialAd() { CreateAndLoad(gadInterstitial_); }
  void CreateAndLoadANInterstitialAd() { CreateAndLoad(anInterstitial_); }
  void CreateGADRewardedAd() { Create(gadRewarded_); }
  void LoadGADRewardedAd() { Load(gadRewarded_); }
  void CreateAndLoadGADRewardedAd() { CreateAndLoad(gadRewarded_); }
  void CreateAndLoadANRewardedAd() { CreateAndLoad(anRewarded_); }

  bool IsGADIntersitialAdLoaded() const { return gadInterstitial_.IsLoaded(); }
  bool IsGADInterstitialAdLoading() const { return gadInterstitial_.isLoading; }
  bool IsANInterstitialAdLoaded() const { return anInterstitial_.IsLoaded(); }
  bool IsANInterstitialAdLoading() const { return anInterstitial_.isLoading; }
  bool IsGADRewardedAdLoaded() const { return gadRewarded_.IsLoaded(); }
  bool IsGADRewardedAdLoading() const { return gadRewarded_.isLoading; }
  bool IsANRewardedAdLoaded() const { return anRewarded_.IsLoaded(); }
  bool IsANRewardedAdLoading() const { return anRewarded_.isLoading; }
  bool IsRewardedAdLoaded() const { return IsGADRewardedAdLoaded() || IsANRewardedAdLoaded(); }
  bool IsRewardedAdLoading() const { return IsGADRewardedAdLoading() || IsANRewardedAdLoading(); }

  // Interstitials. True: one is being shown, and the closed action follows.

  void ShowInterstitialAdInLobby() { ShowAfterCoolDown(); }
  bool ShowInterstitialAdInOffline();
  bool ShowInterstitialAdOnline();
  bool ShowInterstitialAdOnline(util::Action onComplete);
  // Without any pacing.
  void ShowInterstitialAd();

  // Runs whenever an interstitial closes or fails to show, until it is replaced or cleared.
  void SetInterstitialAdClosedAction(util::Action onClose) { interstitialAdCloseAction_ = onClose; }
  void ClearInterstitialAdClosedction() { interstitialAdCloseAction_ = nullptr; }
  void ResetInterstitialAdCounter() { interstitialAdCounter_ = 0; }
  void SetInterstitialAdCoolDownTime(float time) { interstitialAdCoolDownTime_ = time; }
  void SetInterstitialAdFrequency(int frequency);

  // Rewarded videos.

  // When the video closes, the action hears whether the reward was earned. It is not called when
  // no video is shown.
  void ShowRewardedAd(std::function<void(bool isRewarded)> rewardedAdCloseAction);

  // These reach only the Google rewarded ad that exists now.
  void AddOnGADAdLoadedHandler(const util::Lifetime& owner, util::Action handler);
  void AddOnGADAdOpeningHandler(const util::Lifetime& owner, util::Action handler);
  void AddOnGADAdFailedToShow(const util::Lifetime& owner, util::Action handler);
  void RemoveOnGADAdLoadedHandler(const util::Lifetime& owner);
  void RemovenOnGADAdOpeningHandler(const util::Lifetime& owner);
  void RemoveOnGADAdFailedToShow(const util::Lifetime& owner);

  // For the Audience Network videos that are created from now on.
  void SetOnFanRewardedAdLoadedHandler(util::Action callback);
  void ClearOnFanAdLoadedHandler() { SetOnFanRewardedAdLoadedHandler(nullptr); }
  // Runs just before an Audience Network video is shown.
  void SetOnFanAdOpeningHandler(util::Action handler);
  void RemovenOnFanAdOpeningHandler() { SetOnFanAdOpeningHandler(nullptr); }

  // The Google banner.

  void CreateBanner();
  void LoadBanner();
  void ShowBannerAd();
  void HideBannerAd();

  bool isAdActive = true;
  bool isBannerAdActive = false;
  bool isInterstitialAdActive = true;
  bool isRewardedAdActive = true;
  bool isGADEnabled = true;
  bool isANEnabled = true;
  bool isPrintLog = false;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Start() override;

 private:
  enum class Network { Google, Audience };

  // The current ad of one kind on one network.
  struct Slot {
    bool IsLoaded() const { return ad && ad->IsLoaded(); }

    Network network;
    engine::AdKind kind;
    std::shared_ptr<engine::Ad> ad;
    bool isLoading = false;
  };

  // Null when that network is disabled or missing.
  engine::AdNetwork* PortOf(Network network) const;
  bool IsPrimary(Network network) const;
  bool IsEnabled(const Slot& slot) const;
  const std::string& UnitIdOf(const Slot& slot) const;
  Slot& SlotOf(Network network, engine::AdKind kind);
  // The one to show first; null when neither network has one loaded.
  Slot* LoadedSlot(engine::AdKind kind);

  void Create(Slot& slot);
  void Load(Slot& slot);
  void CreateAndLoad(Slot& slot);
  void LoadFromPrimary(engine::AdKind kind);
  void LoadUnlessLoading(engine::AdKind kind);
  void Subscribe(Slot& slot);
  void OnFailedToLoad(Slot& slot, const std::string& message);
  void OnFailedToShow(Slot& slot, const std::string& message);
  void OnClosed(Slot& slot);
  void FireInterstitialAdClosedAction() const { util::Invoke(interstitialAdCloseAction_); }

  // Starts a load when there is no interstitial at all.
  bool HasInterstitial();
  bool ShowAfterCoolDown();
  bool ShowAndCoolDown();
  engine::Routine ActivateInterstitialAd();
  void Show(Slot& slot);
  engine::Ad* GadRewardedAd() const;

  Slot gadInterstitial_{Network::Google, engine::AdKind::Interstitial};
  Slot gadRewarded_{Network::Google, engine::AdKind::Rewarded};
  Slot anInterstitial_{Network::Audience, engine::AdKind::Interstitial};
  Slot anRewarded_{Network::Audience, engine::AdKind::Rewarded};
  // Kept apart, as a load that starts while it plays takes over its slot.
  std::shared_ptr<engine::Ad> shownAd_;
  std::unique_ptr<engine::Ad> gadBannerView_;

  util::Action onANRewardedAdLoadedCallback_;
  util::Action onANAdOpeningHandler_;
  util::Action interstitialAdCloseAction_;
  std::function<void(bool)> rewardedAdCloseAction_;
  bool isRewared_ = false;

  float interstitialAdCoolDownTime_ = 120;  // Seconds.
  bool interstitialAdCoolDownComplete_ = true;
  engine::RoutineHandle coolDown_;
  int interstitialAdCounter_ = 0;
  int interstitialAdFrequency_ = 3;
  std::string primaryAdProvider_ = DEFAULT_PRIMARY_AD_PROVIDER;
};

}  // namespace com::quarnel::ad
