/*
 * Drives the ad controller against two fake networks whose loads succeed or fail on demand. Every
 * test runs twice, with the networks swapping the roles of primary and fallback, so no rule may
 * hold for one provider only. Loads and closings are reported while the app runs, which is why
 * short runs or steps stand between an action and its check.
 */
#include "services/ad_controller.h"

#include <gmock/gmock.h>

#include "driver/driver.h"

namespace {

using com::quarnel::ad::AdController;
using Loads = driver::FakeAdNetwork::Loads;

// Once with each network as the primary provider.
class AdTest : public testing::TestWithParam<std::string> {
 protected:
  // The preference is stored before the scene creates the controller, so the controller cannot
  // find another provider first.
  AdTest() {
    util::Preferences::Current().SetString("primaryAdProvider", GetParam());
    app.Show([this](engine::Object& scene) { ads = &scene.AddChild("ads").Add<AdController>(); });
    ads->SetInterstitialAdClosedAction([this] { ++closings; });
    primary.loads = fallback.loads = Loads::Succeed;
  }

  // Plays through the interstitial, if one is shown.
  char OfferOffline() {
    const bool isShown = ads->ShowInterstitialAdInOffline();
    if (isShown) primary.showing->Close();
    app.RunFor(0.1);
    return isShown ? 'A' : '-';
  }

  void ShowVideo() {
    app.RunFor(0.1);
    ads->ShowRewardedAd([this](bool isRewarded) { rewards.push_back(isRewarded); });
  }

  driver::SoleDriver app;
  // Both references point into app, which must therefore be declared before them.
  driver::FakeAdNetwork& primary = GetParam() == "gad" ? app.googleAds : app.audienceNetwork;
  driver::FakeAdNetwork& fallback = GetParam() == "gad" ? app.audienceNetwork : app.googleAds;
  AdController* ads = nullptr;
  int closings = 0;
  std::vector<bool> rewards;
};

INSTANTIATE_TEST_SUITE_P(Providers, AdTest, testing::Values("an", "gad"));

TEST_P(AdTest, OfflineInterstitialsNeedBothTheCoolDownAndTheCounter) {
  std::string offers;
  // With the 0.1 s of each offer, the sixth comes about 113.4 s after the ad of the second and is
  // refused, and the seventh, at about 123.5 s, is shown. The eighth comes about 121.1 s after
  // that one, yet the counter still holds it back.
  for (const double wait : {0, 0, 1, 1, 1, 110, 10, 121, 0, 0}) {
    app.RunFor(wait);
    offers += OfferOffline();
  }
  // The first offer only loads; the last three come after a cool-down, at counts 4, 5 and 6.
  EXPECT_EQ(offers, "-A----A--A");
  EXPECT_EQ(closings, 3);
  EXPECT_FALSE(ads->ShowInterstitialAdOnline());
}

TEST_P(AdTest, AFailedLoadFallsBackOnceAndAClosedAdIsNeverUsedAgain) {
  primary.loads = Loads::Fail;
  ads->CreateAndLoadInterstitialAd();
  app.RunFor(1);
  ASSERT_TRUE(ads->ShowInterstitialAdOnline());

  fallback.loads = Loads::Fail;
  fallback.showing->Close();
  app.RunFor(1);
  EXPECT_FALSE(fallback.requested.front());
  // Closing the ad starts one new round: the primary is asked, then the fallback. With both
  // failing it ends there, at two requests each, and does not go back and forth.
  EXPECT_EQ(primary.requested.size(), 2u);
  EXPECT_EQ(fallback.requested.size(), 2u);
  ads->ShowInterstitialAd();
  EXPECT_EQ(primary.showCount + fallback.showCount, 1);
}

TEST_P(AdTest, AnInterstitialThatFailsToShowCountsAsClosed) {
  OfferOffline();
  ASSERT_TRUE(ads->ShowInterstitialAdOnline());
  primary.showing->FailToShow();
  app.RunFor(0.1);
  EXPECT_EQ(closings, 1);
  // The failed ad is replaced by a new request, just as after a normal closing.
  EXPECT_EQ(primary.requested.size(), 2u);
}

TEST_P(AdTest, ARewardSurvivesALoadDuringItsVideoAndDoesNotCarryOver) {
  ads->CreateAndLoadRewardedAd();
  ShowVideo();
  primary.showing->EarnReward();
  app.Step();
  // A load asked for while the video is open must not clear the reward already earned.
  ads->CreateAndLoadRewardedAd();
  primary.showing->Close();
  app.Step();
  EXPECT_FALSE(ads->IsRewardedAdLoaded());

  ShowVideo();
  primary.showing->Close();
  ShowVideo();
  primary.showing->FailToShow();
  app.Step();
  // The first video gives true. The second is closed early and gives false, so the earlier reward
  // was used up. The third never appears, and its callback is not called.
  EXPECT_THAT(rewards, testing::ElementsAre(true, false));
}

TEST_P(AdTest, NothingIsRequestedWhenSwitchedOffOrForAnUnknownProvider) {
  ads->SetPrimaryAdProvider("other");
  OfferOffline();
  ads->SetPrimaryAdProvider(GetParam());
  // Switched off before Init, so that neither it nor the later offers may reach a network.
  ads->isAdActive = false;
  ads->Init();
  OfferOffline();
  ShowVideo();
  EXPECT_TRUE(primary.requested.empty() && fallback.requested.empty());
}

}  // namespace
