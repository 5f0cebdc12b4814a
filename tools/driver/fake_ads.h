// An ad network and an Android runtime for tests to script.
#pragma once

#include <set>

#include "engine/ports/ads.h"
#include "engine/ports/android.h"

namespace driver {

class FakeAdNetwork final : public engine::AdNetwork {
 public:
  enum class Loads { Fail, Succeed, Wait };

  class FakeAd final : public engine::Ad {
   public:
    FakeAd(FakeAdNetwork& network, engine::AdKind kind) : kind(kind), network_(network) {}

    void Load() override;
    bool IsLoaded() const override { return isLoaded_; }
    void Show() override;

    // Each raises its event in the next frame.
    void FinishLoading();
    void FailToLoad();
    void FailToShow();
    void EarnReward();
    void Close();

    const engine::AdKind kind;

   private:
    FakeAdNetwork& network_;
    bool isLoaded_ = false;
  };

  std::unique_ptr<engine::Ad> CreateAd(engine::AdKind kind, const std::string& unitId) override;

  Loads loads = Loads::Fail;
  // Every ad that began to load, in order; those that were dropped read null.
  std::vector<util::Ref<FakeAd>> requested;
  // The ad that covers the screen.
  util::Ref<FakeAd> showing;
  int showCount = 0;
};

class FakeAndroid final : public engine::Android {
 public:
  bool IsRunningOnAndroid() const override { return isAndroid; }
  void StartActivity(const engine::Intent& intent) override { started.push_back(intent); }
  std::optional<engine::Intent> GetLaunchIntentForPackage(const std::string& name) override;

  bool isAndroid = true;
  std::set<std::string> installedPackages;
  std::vector<engine::Intent> started;
};

}  // namespace driver
