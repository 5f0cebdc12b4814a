/*
 * Scripts ads without a real network: each call updates the public record at once, while the
 * matching event is posted for later. A load settles itself under `Succeed` or `Fail`; under
 * `Wait` the test must end it with FinishLoading or FailToLoad.
 */
#include "driver/fake_ads.h"

namespace driver {

using FakeAd = FakeAdNetwork::FakeAd;

std::unique_ptr<engine::Ad> FakeAdNetwork::CreateAd(engine::AdKind kind, const std::string&) {
  return std::make_unique<FakeAd>(*this, kind);
}

void FakeAd::Load() {
  network_.requested.emplace_back(this);
  if (network_.loads == Loads::Succeed) FinishLoading();
  if (network_.loads == Loads::Fail) FailToLoad();
}

void FakeAd::Show() {
  // A showing uses the load up, so IsLoaded is false from here until another load finishes.
  isLoaded_ = false;
  network_.showing = this;
  ++network_.showCount;
  network_.Post(Guard([this] { onOpening(); }));
}

void FakeAd::FinishLoading() {
  network_.Post(Guard([this] {
    // Set inside the posted action, so IsLoaded cannot turn true before the frame that also raises
    // onLoaded.
    isLoaded_ = true;
    onLoaded();
  }));
}

void FakeAd::FailToLoad() {
  network_.Post(Guard([this] { onFailedToLoad("no fill"); }));
}

void FakeAd::FailToShow() {
  network_.showing = nullptr;
  network_.Post(Guard([this] { onFailedToShow("expired"); }));
}

void FakeAd::EarnReward() {
  network_.Post(Guard([this] { onRewardEarned(); }));
}

void FakeAd::Close() {
  network_.showing = nullptr;
  network_.Post(Guard([this] { onClosed(); }));
}

std::optional<engine::Intent> FakeAndroid::GetLaunchIntentForPackage(const std::string& name) {
  if (!installedPackages.contains(name)) return std::nullopt;
  return engine::Intent{.action = "android.intent.action.MAIN"};
}

}  // namespace driver
