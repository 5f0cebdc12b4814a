/*
 * Runs the desktop substitutes for the ad networks and the Android bridge beneath the real ad
 * controller and sharing code. Desktop wires them into a driven app and requests one ad of each
 * kind. The tests then advance virtual time, tap or press keys, and look at the text on screen and
 * at what the callbacks report.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/standin/desktop_android.h"
#include "platform/standin/test_ads.h"
#include "services/ad_controller.h"
#include "services/native_android.h"

namespace {

using com::quarnel::ad::AdController;

// The ports are declared before the app, which holds pointers to them, so they are built first and
// destroyed last.
struct Desktop {
  explicit Desktop(bool showTestAds)
      : app({.ports = {.googleAds = &google, .audienceNetwork = &audience, .android = &android},
             .configuration = {.ads = {.showTestAds = showTestAds}}}) {
    app.Show([this](engine::Object& scene) { ads = &scene.AddChild("ads").Add<AdController>(); });
    ads->CreateAndLoadInterstitialAd();
    ads->CreateAndLoadRewardedAd();
    app.RunFor(0.1);
  }

  std::string clipboard;
  platform::TestAdNetwork google;
  platform::TestAdNetwork audience;
  // Reports success only for text that is not empty, after storing it.
  platform::DesktopAndroid android{[this](auto& text) { return !(clipboard = text).empty(); }};
  driver::SoleDriver app;
  AdController* ads = nullptr;
};

TEST(TestAdsTest, NoneLoadsUnlessConfigured) {
  Desktop desktop(false);
  EXPECT_FALSE(desktop.ads->IsRewardedAdLoaded() || desktop.ads->IsRewardedAdLoading());
  EXPECT_FALSE(desktop.ads->ShowInterstitialAdOnline());
}

TEST(TestAdsTest, AnInterstitialOutlivesItsSceneAndClosesOnATap) {
  Desktop desktop(true);
  bool isClosed = false;
  ASSERT_TRUE(desktop.ads->ShowInterstitialAdOnline([&] { isClosed = true; }));
  // Replaces the scene the ad was opened from, so the ad and its callback cannot depend on that
  // scene.
  desktop.app.Show([](engine::Object&) {});
  EXPECT_TRUE(desktop.app.SeesText("Test ad"));
  desktop.app.TapAt({100, 600});
  EXPECT_TRUE(isClosed);
  EXPECT_FALSE(desktop.app.SeesText("Test ad"));
}

TEST(TestAdsTest, AVideoEarnsOnlyAfterFiveSecondsAndKeepsTheBackKeyToItself) {
  Desktop desktop(true);
  std::vector<bool> rewards;
  // One time on each side of the five-second limit.
  for (const double watched : {4.8, 5.2}) {
    desktop.ads->ShowRewardedAd([&](bool isRewarded) { rewards.push_back(isRewarded); });
    desktop.app.RunFor(watched);
    desktop.app.Press(engine::Key::Back);
    EXPECT_FALSE(desktop.app.runtime().input().IsKeyDown(engine::Key::Back));
    // Lets the closing be reported and the next video load; the second round requests none itself.
    desktop.app.RunFor(1);
  }
  EXPECT_THAT(rewards, testing::ElementsAre(false, true));
}

TEST(DesktopAndroidTest, SharingCopiesTheTextAndSaysSoForAWhile) {
  Desktop desktop(false);
  util::NativeAndroidShare::Share("", "Join me");
  desktop.app.Step();
  EXPECT_EQ(desktop.clipboard, "Join me");
  EXPECT_TRUE(desktop.app.SeesText("Copied"));
  desktop.app.RunFor(4);
  EXPECT_FALSE(desktop.app.SeesText("Copied"));
}

}  // namespace
