/*
 * Loads the shared services into a driven app and checks them through its fakes for audio, assets,
 * Facebook and Android. The fixture can load the same scene again, which shows what outlives a
 * scene change. Answers to picture requests arrive on a step of the app, so tests step before they
 * read them. Services are looked up at each use and not kept, since a new scene may bring other
 * instances.
 */
#include "scenes/services.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "scenes/kit.h"
#include "services/native_android.h"
#include "services/resource_controller.h"
#include "services/scene_glue.h"
#include "services/sound_controller.h"

namespace {

using engine::Sprite;
using engine::Vec2;

class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { LoadScene(); }

  // Also called by a test to stand for a later scene, which adds the services a second time.
  void LoadScene() {
    app.Show([](engine::Object& scene) {
      scenes::AddServices(scene);
      scenes::AddButton(scenes::AddCanvas(scene, "canvas", 0), "button", scenes::Fill(), "Tap");
    });
  }

  SoundController& sounds() { return *app.runtime().Find<SoundController>(); }
  ResourceController& resources() { return *app.runtime().Find<ResourceController>(); }

  driver::SoleDriver app{{.configuration = {.facebook = {.appAccessToken = "secret"}}}};
};

TEST_F(ServicesTest, TheFirstSoundServicePlaysOnInLaterScenes) {
  sounds().PlayTheme("theme");
  LoadScene();
  app.Tap("button");
  app.Tap("button");
  // Two taps give two clicks, so the services added by the second scene do not play each click
  // again.
  EXPECT_EQ(app.audio.CountOf("sounds/uiButtonClick.wav"), 2);
  EXPECT_TRUE(app.audio.IsLooping("sounds/theme.wav"));

  sounds().SetThemeEnabled(false);
  // Written straight to the preferences, past the running service. The next tap is silent, so the
  // service reads the setting when it plays and not just once at its start.
  util::Preferences::Current().SetInt(SoundController::kEffectsKey, 2);
  sounds().Stop("theme");
  sounds().PlayTheme("theme");
  app.Tap("button");
  EXPECT_EQ(app.audio.CountOf("sounds/uiButtonClick.wav"), 2);
  EXPECT_FALSE(app.audio.IsLooping("sounds/theme.wav"));
}

TEST_F(ServicesTest, EveryListedPictureAndSoundIsAmongTheAssets) {
  for (const auto* sprites :
       {&resources().cardSprites, &resources().avatarSprites, &resources().countryFlagSprites,
        &resources().countryRectFlagSprites}) {
    for (const Sprite& sprite : *sprites) {
      EXPECT_TRUE(app.device.ReadAsset(sprite.source())) << sprite.source();
    }
  }
  for (const Sound& sound : sounds().sounds) EXPECT_TRUE(app.device.ReadAsset(sound.clip));
}

TEST_F(ServicesTest, LookUps) {
  EXPECT_FALSE(resources().GetCardSprite(-1));
  EXPECT_FALSE(resources().GetCardSprite(33));
  // This index holds the user's own picture and stays empty until that has been fetched.
  EXPECT_FALSE(resources().GetAvatarSprite(101));
  EXPECT_EQ(resources().GetCountryFlagSprite(std::nullopt).name(), "ZZ");
  // The flag look-up ignores case, while the name look-up below does not and hands an unknown code
  // back unchanged.
  EXPECT_EQ(resources().GetCountryRectFlagSprite("bd").source(), "flags/rect/BD.png");
  EXPECT_FALSE(resources().GetCountryRectFlagSprite("ZZ"));
  // The code becomes part of a file path, so one with path characters in it gives no picture.
  EXPECT_FALSE(resources().GetCountryFlagSprite("../BD"));
  EXPECT_EQ(resources().GetCountryName("BD"), "Bangladesh");
  EXPECT_EQ(resources().GetCountryName("bd"), "bd");
  EXPECT_EQ(resources().GetCountryISO("Nepal"), "NP");
  EXPECT_NE(JSONLoader::ReturnFileResource("/Files/countryISO.JSON"), "");
}

TEST_F(ServicesTest, AUserIdStaysOneSegmentAndABadPictureGivesTheFirstAvatar) {
  app.facebook.pictures["7/picture?type=small"] = "picture";
  // 5 MiB, an answer too large to be taken as a picture.
  app.facebook.pictures["huge/picture?type=small"] = std::string(5 << 20, 'x');
  std::map<std::string, Sprite> pictures;
  // Only the first request is made with the flag set, and it carries no token of its own; the
  // third carries the app's. In the third id, / ? and = are escaped, so it cannot add segments or
  // a query to the path.
  for (const std::string id : {"7", "huge", "../me/feed?x="}) {
    resources().GetFacbookProfileImage(
        id, id == "7", [&](auto& userId, auto& sprite) { pictures[userId] = sprite; }, "small");
  }
  app.Step();

  EXPECT_EQ(pictures["7"].source(), "picture");
  EXPECT_EQ(pictures["huge"], resources().GetAvatarSprite(0));
  EXPECT_EQ(pictures["../me/feed?x="], resources().GetAvatarSprite(0));
  EXPECT_TRUE(app.facebook.graphRequests[0].formData.empty());
  EXPECT_EQ(app.facebook.graphRequests[2].path, "..%2Fme%2Ffeed%3Fx%3D/picture?type=small");
  EXPECT_EQ(app.facebook.graphRequests[2].formData.at("access_token"), "secret");
}

TEST_F(ServicesTest, TheUsersOwnPictureIsFetchedUntilItArrives) {
  for (int request = 0; request < 3; ++request) {
    resources().GetUserFacebookProfileImage(nullptr);
    app.Step();
    app.facebook.pictures["me/picture?type=large"] = "picture";
  }
  // The first request finds no picture, the second gets it, and the third is answered without
  // asking again.
  EXPECT_EQ(app.facebook.graphRequests.size(), 2u);
  EXPECT_EQ(resources().GetAvatarSprite(101).source(), "picture");
}

TEST_F(ServicesTest, TheCameraFitsAgainAfterEveryResize) {
  engine::Object* felt = nullptr;
  app.Show([&](engine::Object& scene) {
    felt = &scene.AddChild("felt");
    auto& fit = scene.Add<CameraSizeController>();
    fit.area = &felt->Add<engine::SpriteRenderer>();
    fit.area->size = {16, 9};
    fit.areaObject = felt;
  });
  // The camera size is half the visible height. On 2340x1080 the height fits, 9 / 2 = 4.5, and the
  // width is stretched by 2.1667 * 9 / 16 = 1.219. On 1440x1080 the width of 16 needs a height of
  // 12, so the size is 6 and the stretch 12 / 9 = 1.333. The last screen must also undo the
  // stretch left by the one before.
  const std::tuple<Vec2, float, Vec2> cases[] = {{{2340, 1080}, 4.5f, {1.219f, 1}},
                                                 {{1440, 1080}, 6, {1, 1.333f}},
                                                 {{1920, 1080}, 5.4f, {1, 1}}};
  for (const auto& [screen, cameraSize, scale] : cases) {
    app.Send(engine::ScreenResize{screen});
    EXPECT_NEAR(app.runtime().camera().orthographicSize, cameraSize, 0.001);
    EXPECT_LT(Length(felt->scale - scale), 0.001);
  }
}

TEST_F(ServicesTest, TheAndroidBridge) {
  util::NativeAndroidShare::Share("", "hello");
  // The chooser wraps the real intent, so the action, type and text are found on its target.
  const engine::Intent& chooser = app.android.started.at(0);
  EXPECT_EQ(chooser.title, "Share");
  EXPECT_EQ(chooser.target->action, "android.intent.action.SEND");
  EXPECT_EQ(chooser.target->type, "text/plain");
  EXPECT_EQ(chooser.target->Extra("android.intent.extra.TEXT"), "hello");

  app.android.installedPackages = {"game"};
  EXPECT_TRUE(util::NativeAndroidPackageChecker::HasPackage("game"));
  // The package is still listed, so the answer changes only because this is no longer Android.
  app.android.isAndroid = false;
  EXPECT_FALSE(util::NativeAndroidPackageChecker::HasPackage("game"));
}

}  // namespace
