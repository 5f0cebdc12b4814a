// What outlives a run: the profile, the pending values, the server's settings and the switches.
#include <gmock/gmock.h>

#include <limits>

#include "driver/driver.h"
#include "io/remoteConfig/internet_check.h"
#include "io/remoteConfig/remote_config.h"
#include "multiplayer/game_config.h"
#include "multiplayer/offline_data_controller.h"
#include "multiplayer/player_profile.h"
#include "support/log_capture.h"

namespace {

using com::quarnel::io::remoteConfig::RemoteConfig;
using testing::ElementsAre;

// The settings and the folder belong to the test and not to the app, so that Restart can end one
// run and start another on the same stored data. A value that comes back after Restart must have
// gone through the folder.
class StoredState : public testing::Test {
 protected:
  StoredState() { Restart(); }

  // A change to configuration counts only for an app built after it, so tests that alter a setting
  // call this before they look at the result.
  void Restart() {
    app.reset();
    app.emplace(engine::Runtime::Setup{.configuration = configuration, .dataFolder = folder});
  }

  engine::Configuration configuration;
  std::shared_ptr<util::MemoryFolder> folder = std::make_shared<util::MemoryFolder>();
  // Declared last and so destroyed first, while the configuration and the folder still exist.
  std::optional<driver::SoleDriver> app;
};

TEST_F(StoredState, TheProfileComesBackWithItsBalancesAsFloats) {
  PlayerProfile& profile = PlayerProfile::Instance();
  EXPECT_EQ(profile.DisplayName() + profile.CountryIso(), "UnknownZZ");
  profile.SetUserId("u1");
  profile.SetDisplayName("Asha");
  // This is 2^24 + 1, the first whole number that a 32-bit float cannot hold. It stays exact
  // within the run and is 16777216 after the restart.
  profile.SetCurrentChips(16'777'217);
  profile.SetHighestChips(123'456'789);
  // The lower value is ignored. The 123456789 set before it comes back as 123456792, because
  // floats of that size are 8 apart.
  profile.SetHighestChips(500);
  profile.SetHandPlayedCount(9);
  profile.SetHandWonCount(2);
  EXPECT_EQ(profile.CurrentChips(), 16'777'217);

  Restart();
  // The user id is not stored, unlike the name and the counts below. The 7 lost hands were never
  // set: they are the 9 played less the 2 won.
  EXPECT_EQ(PlayerProfile::Instance().UserId(), "");
  EXPECT_EQ(PlayerProfile::Instance().ToString(),
            "displayName: Asha\ncreationTime: 0\nchips: 16777216\nhighestChips: 123456792\n"
            "handPlayed: 9\nhandWon: 2\nhandLost: 7");

  // As a float this rounds up to 2^63, one more than the type can hold, so a plain cast back would
  // be undefined and could give a negative balance. Loading has to limit the value first.
  PlayerProfile::Instance().SetCurrentChips(std::numeric_limits<std::int64_t>::max());
  Restart();
  EXPECT_GT(PlayerProfile::Instance().CurrentChips(), 0);
}

TEST_F(StoredState, ClearingTheProfileKeepsWhatBelongsToTheDevice) {
  PlayerProfile& before = PlayerProfile::Instance();
  before.SetCountryIso("BD");
  before.SetDisplayImage(101);
  before.SetCurrentChips(700);
  before.SetHighestChips(800);
  before.SetHandLostCountOffline(3);
  before.SetHasOfflineSavedGame(true);
  before.Clear();
  // Clear resets the country in memory only. The stored "BD" is untouched and returns with the
  // next run, as do the offline count and the saved game flag.
  EXPECT_EQ(before.CountryIso(), "ZZ");

  Restart();
  const PlayerProfile& after = PlayerProfile::Instance();
  // A cleared profile is called "User", whereas one that was never filled in is called "Unknown".
  EXPECT_EQ(after.DisplayName() + after.CountryIso(), "UserBD");
  EXPECT_EQ(after.DisplayImage() + after.CurrentChips() + after.HighestChips(), 0);
  EXPECT_EQ(after.HandLostCountOffline(), 3);
  EXPECT_TRUE(after.HasOfflineSavedGame() && !after.IsRatedApp());
}

TEST_F(StoredState, PendingValuesAreNeverNegativeNorMadeUp) {
  OfflineDataController& pending = OfflineDataController::Instance();
  pending.SetPendingChips(3000);
  pending.SetPendingAdViewCount(-1);
  // A move takes no more than there is: 3000 of the 5000 chips asked for, and no ad view, because
  // the -1 was stored as 0. The return value tells what was really moved.
  const PendingValues carried = pending.MovePendingValuesInTemp({.chips = 5000, .adViewCount = 1});
  EXPECT_EQ(carried, PendingValues{.chips = 3000});
  // The result is below zero and is stored as 0. Were it kept, the 3000 moved back next would not
  // bring the balance to 3000.
  pending.SetPendingChips(pending.PendingChips() - 5000);
  pending.MoveTempValuesInPending(carried);
  // The second call finds nothing left to return. If it added the same values again, the balance
  // would be 6000.
  pending.MoveTempValuesInPending(carried);
  EXPECT_EQ(pending.PendingChips(), 3000);
}

TEST_F(StoredState, WithoutUsableSettingsOnlinePlayIsClosed) {
  // Text that is not JSON has the same effect as no file: the built-in settings apply. It is
  // written before the test first asks for GameConfig.
  folder->Write("serverconfig", "damaged");
  const ServerConfig& settings = GameConfig::Instance().LatestServerConfig();
  EXPECT_EQ(settings.clientVersion, 3);
  EXPECT_THAT(settings.onlineTableConfigs, ElementsAre(ServerConfig::TableConfig{1, 5000, 0}));
  EXPECT_TRUE(settings.isServerReadyToUpdate && settings.isOfflineAvailable);
  EXPECT_FALSE(settings.isOnlineAvailable || settings.isPrivateAvailable);
  // The address is put together from the host, port and TLS setting of the configuration.
  EXPECT_EQ(GameConfig::Instance().ActiveServerURL(), "http://lobby.invalid:80/lobby");

  // An IPv6 host has to be put in brackets, or its colons could not be told from the one before
  // the port.
  configuration.lobby = {.host = "::1", .backupPort = 8443, .useTls = true};
  Restart();
  EXPECT_EQ(GameConfig::Instance().LatestServerConfig().BackupServerURL(),
            "https://[::1]:8443/lobby");
}

TEST_F(StoredState, SavedSettingsComeBackWithAnAbsentAddressFilledIn) {
  GameConfig& config = GameConfig::Instance();
  // Fields absent from the JSON keep their defaults, which is why turnWaitTime is 10 at the end.
  config.SetLatestServerConfig(util::FromJson<ServerConfig>(
      R"({"mainServerURL":"https://main.example:9/lobby","bidWaitTime":7})"));
  // The getter returns a reference to the settings in force, so this edit is part of what the next
  // line saves.
  config.LatestServerConfig().defaultTableConfig.id = 5;
  config.SaveLatestServerConfig();

  // A save that fails must neither throw nor harm the file already there. The empty settings put
  // in memory here would show after the restart if they had replaced it.
  folder->isFull = true;
  config.SetLatestServerConfig({});
  EXPECT_NO_THROW(config.SaveLatestServerConfig());

  Restart();
  const ServerConfig& settings = GameConfig::Instance().LatestServerConfig();
  EXPECT_EQ(GameConfig::Instance().ActiveServerURL(), "https://main.example:9/lobby");
  EXPECT_EQ(settings.BackupServerURL(), "http://lobby.invalid:8080/lobby");
  EXPECT_EQ(settings.bidWaitTime, 7);
  EXPECT_EQ(settings.turnWaitTime, 10);
  EXPECT_EQ(settings.defaultTableConfig.id, 5);
}

// One bad address from the server must not cut every later run off.
TEST_F(StoredState, AnAddressOfNoUseCountsAsMissing) {
  const struct {
    const char* address;
    bool useTls;
    const char* inForce;
  } cases[] = {
      {"http://main.example/lobby", false, "http://main.example/lobby"},
      {"HTTPS://main.example:8443/lobby", true, "HTTPS://main.example:8443/lobby"},
      {"http://main.example/lobby", true, "https://lobby.invalid:80/lobby"},
      {"", false, "http://lobby.invalid:80/lobby"},
      {"wss://main.example/lobby", false, "http://lobby.invalid:80/lobby"},
      {"ftp://main.example/lobby", false, "http://lobby.invalid:80/lobby"},
      {"http:///lobby", false, "http://lobby.invalid:80/lobby"},
      {"main.example", false, "http://lobby.invalid:80/lobby"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.address);
    configuration.lobby.useTls = each.useTls;
    // The first restart puts useTls into force. The second, after the save, makes the address come
    // from the file and not from memory.
    Restart();
    ServerConfig reply;
    reply.SetMainServerURL(each.address);
    GameConfig::Instance().SetLatestServerConfig(reply);
    GameConfig::Instance().SaveLatestServerConfig();
    Restart();
    EXPECT_EQ(GameConfig::Instance().ActiveServerURL(), each.inForce);
  }
}

TEST(ServerConfig, TableLookUpsTakeTheFirstMatchOrTheDefault) {
  const ServerConfig settings{.onlineTableConfigs = {{1, 10, 0}, {2, 20, 0}},
                              .privateTableConfigs = {{4, 2500, 0}, {5, 2500, 9}}};
  EXPECT_EQ(settings.GetOnlineTableConfig(2).betAmount, 20);
  EXPECT_EQ(settings.GetPrivateTableConfig(5).minChipsRequired, 9);
  // No table has the id 7, so the default comes back, with its id of 0.
  EXPECT_EQ(settings.GetOnlineTableConfig(7), (ServerConfig::TableConfig{0, 1000, 1000}));
  // This one takes a position and not an id. Two tables have the positions 0 and 1, so 2 is
  // already past the end.
  EXPECT_EQ(settings.GetOnlineTableConfigAt(2).id, 0);
  // Tables 4 and 5 share the bet of 2500, and the earlier one wins. A bet of 10 exists only among
  // the online tables, so the private look-up gives the default's id.
  EXPECT_EQ(settings.GetPrivateTableConfigId(2500), 4);
  EXPECT_EQ(settings.GetPrivateTableConfigId(10), 0);
}

class Switches : public StoredState {
 protected:
  static constexpr char kUrl[] = "https://switches.invalid";
  static constexpr char kOfflineOnly[] = R"({"isOfflineAvailable":true})";

  // Sets the answer, enters a scene that holds the switches and listens to them. The caller must
  // Step before the answer is handed over, which leaves time to attach the handlers after Show.
  // Clearing heard drops what an earlier visit left in it.
  RemoteConfig& Visit(engine::HttpResponse answer) {
    app->http.answers[kUrl] = std::move(answer);
    app->Show([](engine::Object& scene) { scene.AddChild("switches").Add<RemoteConfig>(kUrl); });
    RemoteConfig& switches = *app->runtime().Find<RemoteConfig>();
    switches.OnLoadCompletedEvent.Add(switches, [this] { heard += "event "; });
    switches.onLoadCompletedAction = [this] { heard += "completed"; };
    switches.onLoadFailedAction = [this] { heard += "failed"; };
    heard.clear();
    return switches;
  }

  std::string heard;
};

TEST_F(Switches, AreFetchedAtEachVisitUntilOnlinePlayIsOpen) {
  // The first document leaves online play closed, so the second visit fetches again. The second
  // document opens it, so the third visit sends no request and counts as loaded at once.
  for (const char* document : {kOfflineOnly, R"({"isOnlineAvailable":true})"}) {
    const RemoteConfig& switches = Visit({200, document});
    EXPECT_TRUE(switches.isLoading && !switches.isLoaded);
    app->Step();
    EXPECT_EQ(heard, "event completed");
    EXPECT_TRUE(switches.isLoaded && switches.isUpdatedThisSession && !switches.isLoading);
  }
  RemoteConfig& switches = Visit({});
  EXPECT_TRUE(switches.isLoaded && !switches.isUpdatedThisSession);
  // A new document replaces the old one as a whole: the offline switch of the first is off again
  // because the second does not mention it.
  EXPECT_TRUE(switches.Config().isOnlineAvailable && !switches.Config().isOfflineAvailable);
  EXPECT_EQ(app->http.requests.size(), 2u);
}

// A server that writes its document in Latin-1 costs the odd characters, not the switches.
TEST_F(Switches, ADocumentThatIsNotUtf8IsReadAllTheSame) {
  // In UTF-8 the byte 0xe9 must be followed by two continuation bytes, but here a quote follows.
  RemoteConfig& switches = Visit({200, "{\"isOnlineAvailable\":true,\"note\":\"caf\xe9\"}"});
  app->Step();
  EXPECT_EQ(heard, "event completed");
  EXPECT_TRUE(switches.Config().isOnlineAvailable);
}

TEST_F(Switches, AFailedFetchLeavesTheCachedOnes) {
  Visit({200, kOfflineOnly});
  app->Step();
  // JSON in the body is not enough, as the 503 and the 304 show, and neither is status 200 with a
  // body that is no JSON object.
  const engine::HttpResponse failures[] = {{.error = "refused"},
                                           {503, R"({"error":"down"})"},
                                           {304, "{}"},
                                           {200, "<html>"},
                                           {200, "[]"}};
  for (const engine::HttpResponse& failure : failures) {
    RemoteConfig& switches = Visit(failure);
    app->Step();
    EXPECT_EQ(heard, "failed") << failure.body;
    EXPECT_FALSE(switches.isLoading || switches.isLoaded);
    EXPECT_TRUE(switches.Config().isOfflineAvailable);
  }
}

TEST_F(Switches, AFetchEndsQuietlyOnAFullDiskOrAfterTheLobbyIsLeft) {
  // The answer itself is good, but it cannot be stored, and that alone makes the fetch count as
  // failed.
  folder->isFull = true;
  Visit({200, kOfflineOnly});
  app->Step();
  EXPECT_EQ(heard, "failed");

  // The answer is held back until the scene with the switches has been replaced. Once released, it
  // must reach none of the handlers.
  app->http.isHolding = true;
  Visit({200, kOfflineOnly});
  app->Show([](engine::Object&) {});
  app->http.isHolding = false;
  app->Step();
  EXPECT_EQ(heard, "");
}

TEST_F(StoredState, TheProbeLogsWhatItFinds) {
  configuration.probeAddress = "https://probe.invalid";
  Restart();
  // Created after the restart, so that lines logged while the app starts are not captured. The 5
  // in "used byte5" is the length of "hello".
  const LogCapture log;
  app->http.answers[configuration.probeAddress] = {200, "hello"};
  app->Show([](engine::Object& scene) { scene.Add<InternetCheck>(); });
  app->Step();
  EXPECT_THAT(log.lines,
              ElementsAre("Reachable via Local Area Network.", "used byte5", "is connected"));
}

}  // namespace
