// The app with its lobby, beside the stand-in server.
#pragma once

#include <gmock/gmock.h>

#include "lobby/account.h"
#include "lobby_server/harness/harness.h"
#include "multiplayer/game_config.h"
#include "multiplayer/player_profile.h"
#include "scenes/scenes.h"

class LobbyTest : public testing::Test {
 protected:
  using Address = lobby_server::Harness::Address;
  using Kind = lobby_server::Message::Kind;
  using Loads = driver::FakeAdNetwork::Loads;

  static constexpr char kSettings[] = "getServerConfigRequest";
  static constexpr char kGuestSignIn[] = "authWithDeviceIdRequest";
  static constexpr char kFacebookSignIn[] = "authWithFacbookIdRequest";

  LobbyTest() { Launch(); }

  // A new run on the same device. Its first frame is still to come.
  void Launch() {
    // The Facebook login belongs to the device, so it is carried from the old run to the new one.
    // On the constructor's call there is no app yet to read it from.
    const auto facebookLogin = app ? app->facebook.token : std::nullopt;
    app.reset();
    app.emplace(engine::Runtime::Setup{.configuration = configuration, .dataFolder = folder});
    app->facebook.token = facebookLogin;
    app->device.unixTime = harness.server().now();
    // Belongs to the app just built; a pointer kept from before a launch must not be used for the
    // new run.
    line = &harness.Attach(*app);
    scenes::StartApp(app->runtime());
    // An empty scene stands for the table, so a test can see that it was entered without a game
    // starting.
    app->runtime().AddScene("online", [](engine::Object&) {});
  }

  // Taps each in turn, and lets what follows settle.
  void Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
      // A button may appear only as a result of the tap before it, hence the wait.
      app->WaitFor(path, 5);
      app->Tap(path);
    }
    Settle();
  }

  void Settle() { app->RunFor(0.6); }

  void Visit(const std::string& scene) {
    app->runtime().LoadScene(scene);
    Settle();
  }

  void SignInAs(const std::string& button) {
    // Signing in by way of the online button ends in the table picker. This needs more than one
    // kind of table in the settings, as a single kind is entered without a picker.
    Tap({"online", "signIn/" + button, "tablePicker/close"});
  }

  // Nothing is left over the home screen.
  bool IsAtHome() {
    return app->CanTap("offline") && app->CanTap("settings") && !app->IsShown("waiting");
  }

  int Count(std::string_view event) { return static_cast<int>(harness.Sent(event).size()); }
  ServerConfig& served() { return harness.settings().config; }
  static PlayerProfile& profile() { return PlayerProfile::Instance(); }
  // Needs a signed-in user whose account still exists.
  const lobby_server::Account& account() { return harness.accounts().Get(profile().UserId()); }

  engine::Configuration configuration;
  std::shared_ptr<util::MemoryFolder> folder = std::make_shared<util::MemoryFolder>();
  lobby_server::Harness harness;
  // Declared after the folder and the harness, so it is destroyed before them.
  std::optional<driver::SoleDriver> app;
  lobby_server::Harness::Line* line = nullptr;
};
