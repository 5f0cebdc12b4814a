// Start-up, the connection with its two addresses, and the server's settings.
#include "lobby/leaderboard_cache.h"
#include "lobby/lobby_fixture.h"
#include "multiplayer/game_session.h"
#include "support/log_capture.h"

namespace {

using com::quarnel::multiplayer::auth::AuthClient;
using engine::Reachability;
using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;
class ConnectionTest : public LobbyTest {
 protected:
  // The guest's sign-in went to the main server and, once more, to the backup that the app is on.
  void ExpectSignedInAgainOnTheBackup() {
    const auto signIns = harness.Sent(kGuestSignIn);
    ASSERT_EQ(signIns.size(), 2u);
    EXPECT_TRUE(signIns.back().isViaBackup);
    EXPECT_TRUE(lobby::IsSignedIn());
  }
};
namespace requests = lobby::requests;

TEST_F(ConnectionTest, ANewUserGetsAStillLobbyWithMusicAndContactsNoServer) {
  Settle();
  const engine::DrawList first = app->runtime().Paint();
  EXPECT_FALSE(app->RunUntil([&] { return app->runtime().Paint() != first; }, 3));
  EXPECT_TRUE(IsAtHome());
  EXPECT_TRUE(app->network.attempts.empty());
  EXPECT_TRUE(app->audio.IsLooping("sounds/theme.wav"));
  EXPECT_FALSE(app->device.displaySettings.mayScreenSleep);
  EXPECT_EQ(app->facebook.activations, 1);
}

TEST_F(ConnectionTest, WithoutANetworkEachEntrySaysSoAndOfflinePlayWorks) {
  app->device.reachability = Reachability::NotReachable;
  for (const char* entry : {"online", "private", "leaderboard"}) {
    Tap({entry});
    EXPECT_TRUE(app->SeesText("Ooops! no internet connection")) << entry;
    app->RunFor(4);
    EXPECT_FALSE(app->SeesText("Ooops!"));
  }
  EXPECT_EQ(app->device.vibrations, 2);

  Tap({"offline"});
  EXPECT_EQ(app->runtime().sceneName(), "offline");
  EXPECT_FALSE(app->audio.IsLooping("sounds/theme.wav"));
  app->Press(engine::Key::Back);
  Tap({"exitDialog/positive"});
  EXPECT_TRUE(IsAtHome());
}

TEST_F(ConnectionTest, AFailingMainServerGivesWayToTheBackup) {
  harness.SetUp(Address::Main, false);
  SignInAs("guest");
  EXPECT_TRUE(harness.Sent(kGuestSignIn).at(0).isViaBackup);
}

// Whenever the main server fails, and not only at the first attempt.
TEST_F(ConnectionTest, AMainServerThatDiesLaterGivesWayToTheBackupByItself) {
  SignInAs("guest");
  harness.SetUp(Address::Main, false);
  app->RunFor(5);
  const ServerConfig& settings = GameConfig::Instance().LatestServerConfig();
  EXPECT_EQ(GameConfig::Instance().ActiveServerURL(), settings.BackupServerURL());
  EXPECT_TRUE(lobby::requests::IsConnected());
  Tap({"leaderboard"});
  ASSERT_FALSE(harness.Sent("getLeaderboardRequest").empty());
  EXPECT_TRUE(harness.Sent("getLeaderboardRequest").back().isViaBackup);
  EXPECT_FALSE(app->IsShown("connectionError"));

  harness.SetUp(Address::Backup, false);
  app->RunFor(5);
  EXPECT_TRUE(app->IsShown("connectionError"));
  EXPECT_EQ(GameConfig::Instance().ActiveServerURL(), settings.MainServerURL());
}

// The guest stays signed in whatever became of a later Facebook login, so the backup that takes
// over from a main server that died is signed in to as well.
TEST_F(ConnectionTest, TheBackupThatTakesOverIsSignedInToWhateverBecameOfALaterLogin) {
  enum class Login { None, Cancelled, Refused };
  for (const Login login : {Login::None, Login::Cancelled, Login::Refused}) {
    SCOPED_TRACE(static_cast<int>(login));
    folder = std::make_shared<util::MemoryFolder>();
    Launch();
    SignInAs("guest");
    if (login == Login::Cancelled) app->facebook.loginResult = {.isCancelled = true};
    if (login == Login::Refused) harness.RefuseNext(kFacebookSignIn, {.code = 9});
    if (login != Login::None) Tap({"settings", "settingsPanel/login", "settingsPanel/close"});
    ASSERT_TRUE(lobby::IsSignedInWith(AuthClient::Method::Device));
    ASSERT_EQ(Count(kFacebookSignIn), login == Login::Refused ? 1 : 0);
    harness.ForgetSent();

    harness.SetUp(Address::Main, false);
    app->RunFor(5);
    const auto signIns = harness.Sent(kGuestSignIn);
    EXPECT_EQ(signIns.size(), 1u);
    EXPECT_TRUE(!signIns.empty() && signIns.back().isViaBackup);
    harness.SetUp(Address::Main, true);
  }
}

// A backup may route on to a newer backup, but never back to where the routing began.
TEST_F(ConnectionTest, RoutingFollowsANewerBackupButNeverGoesRound) {
  const std::string newer = "http://127.0.0.1:80/lobby";  // The main server, by another name.
  for (const bool isLoop : {false, true}) {
    SCOPED_TRACE(isLoop);
    folder = std::make_shared<util::MemoryFolder>();
    Launch();
    harness.ForgetSent();
    const std::string start = GameConfig::Instance().ActiveServerURL();
    const std::string backup = GameConfig::Instance().LatestServerConfig().BackupServerURL();
    for (const std::string& next : {backup, isLoop ? start : newer, newer}) {
      harness.OnNext(Kind::Reply, kSettings, [next](lobby_server::Message& reply) {
        auto response =
            util::FromJson<requests::Response<requests::GetServerConfigRequest::Result>>(
                std::string(requests::StripBrackets(reply.json)));
        response.result->serverConfig->isRouteToBackup = true;
        response.result->serverConfig->SetBackupServerURL(next);
        reply.json = util::ToJson(response);
      });
    }
    SignInAs("guest");
    ASSERT_EQ(Count(kGuestSignIn), 1);
    EXPECT_EQ(Count(kSettings), isLoop ? 2 : 3);
    EXPECT_EQ(GameConfig::Instance().ActiveServerURL(), isLoop ? backup : newer);
  }
}

// Settings that are asked for and never come must not hold a tapped sign-in for ever, though a slow
// server is waited for.
TEST_F(ConnectionTest, ASettingsReplyThatNeverComesStillLetsTheGuestSignIn) {
  for (const bool isUnreadable : {false, true}) {
    SCOPED_TRACE(isUnreadable);
    folder = std::make_shared<util::MemoryFolder>();
    Launch();
    GameConfig::Instance().SetLatestServerConfig(served());  // As an earlier run saved them.
    GameConfig::Instance().SaveLatestServerConfig();
    Launch();
    harness.OnNext(Kind::Reply, kSettings, [isUnreadable](lobby_server::Message& reply) {
      isUnreadable ? void(reply.json = "[{\"hasError\":") : void(reply.copies = 0);
    });
    const LogCapture log;
    Tap({"online", "signIn/guest"});
    app->RunFor(2);
    ASSERT_FALSE(lobby::IsSignedIn());
    // Over a live link, an unreadable reply is said to be one, not a lost link.
    if (isUnreadable) {
      EXPECT_THAT(log.errors, Contains("The server's answer could not be read : -1"));
    }
    Tap({"online", "signIn/guest"});
    // An unreadable reply is a failed one, which holds nothing back.
    EXPECT_EQ(app->IsShown("waiting"), !isUnreadable);
    app->RunFor(30);
    EXPECT_EQ(lobby::IsSignedIn(), isUnreadable);
    app->RunFor(10);
    EXPECT_TRUE(lobby::IsSignedIn());
    EXPECT_TRUE(app->CanTap("tablePicker/search"));
  }
}

// A sign-in that waited for the link, or for a route to the backup, then waits for the settings no
// longer than a tapped one.
TEST_F(ConnectionTest, ASignInThatWaitedForTheLinkWaitsForLostSettingsNoLonger) {
  enum class Start { GuestButton, FacebookSwitch, RouteToBackup };
  for (const Start start : {Start::GuestButton, Start::FacebookSwitch, Start::RouteToBackup}) {
    SCOPED_TRACE(static_cast<int>(start));
    folder = std::make_shared<util::MemoryFolder>();
    Launch();
    harness.ForgetSent();
    served().isRouteToBackup = start == Start::RouteToBackup;
    harness.onMessage = [start](lobby_server::Message& message) {
      const bool isLost = start != Start::RouteToBackup || message.isViaBackup;
      if (message.kind == Kind::Reply && message.event == kSettings && isLost) message.copies = 0;
    };
    Tap({start == Start::FacebookSwitch ? "settings" : "online"});
    Tap({start == Start::FacebookSwitch ? "settingsPanel/login" : "signIn/guest"});
    app->RunFor(41);
    const char* signIn = start == Start::FacebookSwitch ? kFacebookSignIn : kGuestSignIn;
    ASSERT_EQ(Count(signIn), 1);
    EXPECT_EQ(harness.Sent(signIn)[0].isViaBackup, start == Start::RouteToBackup);
    EXPECT_TRUE(lobby::IsSignedIn());
    EXPECT_FALSE(app->IsShown("waiting"));
    harness.onMessage = nullptr;
  }
}

// Settings, and a route among them, that are slow to come are waited for: the play button goes on
// with them, and the sign-in goes to the server they name.
TEST_F(ConnectionTest, SlowSettingsAreObeyedNotOvertaken) {
  for (const bool isRoute : {false, true}) {
    SCOPED_TRACE(isRoute);
    folder = std::make_shared<util::MemoryFolder>();
    Launch();
    harness.ForgetSent();
    served().isRouteToBackup = isRoute;
    harness.OnNext(Kind::Reply, kSettings, [](lobby_server::Message& reply) { reply.delay = 6; });
    Tap({"online", "signIn/guest"});
    app->RunFor(7);
    ASSERT_EQ(Count(kGuestSignIn), 1);
    EXPECT_EQ(harness.Sent(kGuestSignIn)[0].isViaBackup, isRoute);
    EXPECT_TRUE(app->CanTap("tablePicker/search"));
    EXPECT_EQ(app->TextOf("tablePicker/maxBet"), "1.00M");  // The largest served kind.
  }
}

// A later run signs in silently. Whether the route comes before the sign-in has waited its longest
// or after it went out on the main server, the app ends signed in where it is connected.
TEST_F(ConnectionTest, ASilentSignInEndsOnTheServerThatTheSlowSettingsRouteTo) {
  for (const double delay : {6, 45}) {
    SCOPED_TRACE(delay);
    folder = std::make_shared<util::MemoryFolder>();
    Launch();
    SignInAs("guest");
    served().isRouteToBackup = true;
    Launch();
    harness.ForgetSent();
    harness.OnNext(Kind::Reply, kSettings, [delay](auto& reply) { reply.delay = delay; });
    app->RunFor(delay + 2);
    EXPECT_TRUE(lobby::IsSignedIn());
    ASSERT_EQ(Count(kGuestSignIn), delay < 40 ? 1 : 2);
    EXPECT_TRUE(harness.Sent(kGuestSignIn).back().isViaBackup);
    EXPECT_EQ(GameConfig::Instance().ActiveServerURL(),
              GameConfig::Instance().LatestServerConfig().BackupServerURL());
    served().isRouteToBackup = false;
  }
}

// The sign-in follows the link: whatever moved it while a sign-in was on its way, the app ends
// signed in with the same account on the server that it is connected to.

TEST_F(ConnectionTest, AFacebookLoginAcrossAFailOverStaysFacebook) {
  SignInAs("guest");
  app->facebook.isHolding = true;  // The login dialog stays open.
  Tap({"settings", "settingsPanel/login"});
  harness.SetUp(Address::Main, false);
  app->RunFor(5);
  app->facebook.isHolding = false;
  app->RunFor(2);
  ASSERT_TRUE(harness.Sent(kFacebookSignIn).back().isViaBackup);
  harness.ForgetSent();

  line->Cut();  // A connect event on the backup.
  Settle();
  line->Restore();
  app->RunFor(5);
  EXPECT_EQ(Count(kGuestSignIn), 0);
  EXPECT_TRUE(lobby::IsSignedInWith(AuthClient::Method::Facebook));
  EXPECT_EQ(AuthClient::Instance().LastAuthMethod(), AuthClient::Method::Facebook);
  EXPECT_EQ(profile().UserId(), "1001");
}

TEST_F(ConnectionTest, ABackupThatRefusesItsSettingsAfterALateRouteIsSignedInTo) {
  SignInAs("guest");
  served().isRouteToBackup = true;
  Launch();
  harness.ForgetSent();
  harness.OnNext(Kind::Reply, kSettings, [](auto& reply) { reply.delay = 45; });
  harness.onMessage = [](lobby_server::Message& message) {
    if (message.kind == Kind::Reply && message.event == kSettings && message.isViaBackup) {
      message.json = R"([{"hasError":true,"error":{"code":9,"message":"Busy"}}])";
    }
  };
  app->RunFor(50);
  ExpectSignedInAgainOnTheBackup();
  harness.onMessage = nullptr;
}

// The main server accepts the sign-in after it routed to the backup, whose settings are slow: the
// play button waits for the backup's sign-in, which the table's requests then follow.
TEST_F(ConnectionTest, ALobbyLeftWhileASignInAgainWaitsLeavesItDone) {
  served().isRouteToBackup = true;
  harness.OnNext(Kind::Reply, kSettings, [](auto& reply) { reply.delay = 45; });
  harness.OnNext(Kind::Reply, kGuestSignIn, [](auto& reply) { reply.delay = 8; });
  harness.onMessage = [](lobby_server::Message& message) {
    if (message.kind == Kind::Reply && message.event == kSettings && message.isViaBackup) {
      message.delay = 20;
    }
  };
  Tap({"online", "signIn/guest"});
  ASSERT_TRUE(app->RunUntil([&] { return app->CanTap("tablePicker/search"); }, 120));
  Tap({"tablePicker/search"});
  ASSERT_TRUE(app->RunUntil([&] { return app->runtime().sceneName() == "online"; }, 60));
  ExpectSignedInAgainOnTheBackup();
  harness.onMessage = nullptr;
}

TEST_F(ConnectionTest, TheMainServerDyingDuringASilentSignInEndsSignedInOnTheBackup) {
  SignInAs("facebook");
  Launch();
  harness.ForgetSent();
  harness.DropNext(Kind::Request, kFacebookSignIn);
  Settle();
  ASSERT_EQ(Count(kFacebookSignIn), 1);
  harness.SetUp(Address::Main, false);
  app->RunFor(10);
  ASSERT_EQ(Count(kFacebookSignIn), 2);
  EXPECT_TRUE(harness.Sent(kFacebookSignIn).back().isViaBackup);
  EXPECT_TRUE(lobby::IsSignedInWith(AuthClient::Method::Facebook));
  Tap({"online"});
  EXPECT_TRUE(app->CanTap("tablePicker/search"));
}

// The main server answers its late sign-in while the backup's, sent after the route, is still on
// its way: a play button waits for the backup's answer, and nothing is sent there a second time.
TEST_F(ConnectionTest, ALateAnswerFromTheMainServerLeavesTheBackupsSignInOnItsWay) {
  SignInAs("guest");
  served().isRouteToBackup = true;
  Launch();
  harness.ForgetSent();
  harness.OnNext(Kind::Reply, kSettings, [](auto& reply) { reply.delay = 45; });
  harness.OnNext(Kind::Reply, kGuestSignIn, [](auto& reply) { reply.delay = 15; });
  harness.onMessage = [](lobby_server::Message& message) {
    if (message.kind == Kind::Reply && message.event == kGuestSignIn && message.isViaBackup) {
      message.delay = 30;
    }
  };
  app->RunFor(57);
  ASSERT_EQ(Count(kGuestSignIn), 2);
  ASSERT_FALSE(lobby::IsSignedIn());
  Tap({"online"});
  EXPECT_FALSE(app->IsShown("signIn"));
  EXPECT_TRUE(app->IsShown("waiting"));
  ASSERT_TRUE(app->RunUntil([&] { return app->CanTap("tablePicker/search"); }, 30));
  EXPECT_TRUE(lobby::IsSignedIn());
  EXPECT_EQ(Count(kGuestSignIn), 2);
  harness.onMessage = nullptr;
}

// The settings' Facebook switch shows no link on a backup that has yet to answer the account's own
// sign-in. Tapped then, it waits for that answer instead of signing the account in there again.
TEST_F(ConnectionTest, TheFacebookSwitchOnABackupStillSigningInSendsNothingMore) {
  SignInAs("facebook");
  harness.ForgetSent();
  harness.OnNext(Kind::Reply, kFacebookSignIn, [](auto& reply) { reply.delay = 5; });
  harness.SetUp(Address::Main, false);
  ASSERT_TRUE(app->RunUntil([&] { return Count(kFacebookSignIn) == 1; }, 10));
  Tap({"settings", "settingsPanel/login"});
  app->RunFor(5);
  EXPECT_EQ(Count(kFacebookSignIn), 1);
  EXPECT_TRUE(lobby::IsSignedInWith(AuthClient::Method::Facebook));
}

// Settings lost with the main server's link are no refusal: the silent sign-in waits for the
// backup's connection, rather than fail at once over a link that is gone and tell the user so.
TEST_F(ConnectionTest, SettingsLostWithTheMainServerLeaveTheSignInToTheBackup) {
  SignInAs("guest");
  Launch();
  harness.ForgetSent();
  harness.OnNext(Kind::Reply, kSettings, [](auto& reply) { reply.delay = 3; });
  const LogCapture log;
  app->RunFor(1);
  harness.SetUp(Address::Main, false);
  Settle();
  EXPECT_FALSE(app->SeesText("Unable to connect to server"));
  app->RunFor(5);
  EXPECT_THAT(log.errors, testing::Not(Contains("Socket is not connected")));
  const auto signIns = harness.Sent(kGuestSignIn);
  ASSERT_EQ(signIns.size(), 1u);
  EXPECT_TRUE(signIns.back().isViaBackup);
  EXPECT_TRUE(lobby::IsSignedIn());
}

// A switch that was never fetched must not be cached as if it had been.
TEST_F(ConnectionTest, AFailedFirstFetchOfTheSwitchesCachesNothing) {
  configuration.switchesAddress = "http://switches.invalid/";
  Launch();
  SignInAs("guest");
  EXPECT_TRUE(GameConfig::Instance().IsLatestServerConfigLoaded());
  EXPECT_FALSE(folder->Exists("remoteConfig.json"));

  Launch();
  app->http.answers[configuration.switchesAddress] = {.status = 200,
                                                      .body = R"({"isOnlineAvailable":true})"};
  Settle();
  EXPECT_EQ(app->http.requests.size(), 1u);
  EXPECT_TRUE(app->CanTap("online"));
  EXPECT_FALSE(app->IsShown("freeChips"));
}

TEST_F(ConnectionTest, RoutingSignsInOnceOnTheBackupWhoseOwnSettingsRouteToo) {
  served().isRouteToBackup = true;
  lobby::CacheLeaderboard({"WeeklyEarn"}, {});
  SignInAs("guest");
  EXPECT_EQ(Count(kSettings), 2);
  ASSERT_EQ(Count(kGuestSignIn), 1);
  EXPECT_TRUE(harness.Sent(kGuestSignIn)[0].isViaBackup);
  EXPECT_FALSE(folder->Exists("WeeklyEarnGLOBAL"));
}

// Each entry tries both addresses again, from the main one, and no socket tries by itself
// meanwhile: one that came back unheard would lose what the server pushes.
TEST_F(ConnectionTest, AfterBothAddressesFailedOnlyAnEntryTriesThemAgain) {
  line->Cut();
  Tap({"online", "signIn/guest", "connectionError/close"});
  EXPECT_TRUE(IsAtHome());
  const ServerConfig& settings = GameConfig::Instance().LatestServerConfig();
  EXPECT_EQ(GameConfig::Instance().ActiveServerURL(), settings.MainServerURL());
  Tap({"private", "connectionError/close"});

  line->Restore();
  const std::size_t attempts = app->network.attempts.size();
  app->RunFor(60);
  EXPECT_EQ(app->network.attempts.size(), attempts);
  EXPECT_FALSE(lobby::requests::IsConnected());
  Tap({"online"});
  app->RunFor(3);
  EXPECT_FALSE(app->IsShown("reconnecting"));
  EXPECT_TRUE(app->CanTap("tablePicker/search"));
  EXPECT_EQ(Count(kSettings), 1);
  EXPECT_EQ(Count(kGuestSignIn), 1);
  harness.server().Announce("Back in five minutes");
  Settle();
  EXPECT_TRUE(app->SeesText("Back in five minutes"));
}

TEST_F(ConnectionTest, AConnectionMadeInAnotherSceneFetchesTheSettingsOnTheNextVisitOnly) {
  line->minLatency = line->maxLatency = 0.5;
  Tap({"online", "signIn/guest", "offline"});
  app->RunFor(5);
  ASSERT_FALSE(GameConfig::Instance().IsLatestServerConfigLoaded());
  const int requestsBefore = Count(kSettings);
  for (int visit = 0; visit < 2; ++visit) {
    Visit("lobby");
    app->RunFor(2);
  }
  EXPECT_TRUE(GameConfig::Instance().IsLatestServerConfigLoaded());
  EXPECT_EQ(Count(kSettings), requestsBefore + 1);
}

TEST_F(ConnectionTest, ASignInWaitsForItsConnectionEvenWithTheSettingsLoaded) {
  GameConfig::Instance().SetLatestServerConfig(served());
  GameConfig::Instance().SetIsLatestServerConfigLoaded(true);
  SignInAs("guest");
  EXPECT_TRUE(lobby::IsSignedIn());
  EXPECT_EQ(Count(kSettings), 0);
}

TEST_F(ConnectionTest, ANewerVersionAsksForAnUpdateButStillSignsIn) {
  served().clientVersion = 5;
  Tap({"private", "signIn/guest", "createOrJoin/close", "forceUpdate/close"});
  EXPECT_TRUE(lobby::IsSignedIn());
  Tap({"online", "forceUpdate/accept"});
  EXPECT_THAT(app->device.openedUrls, testing::ElementsAre(configuration.store.appLink));
  EXPECT_TRUE(IsAtHome());
}

TEST_F(ConnectionTest, MaintenanceRefusesBothOnlineEntries) {
  SignInAs("guest");
  served().isServerReadyToUpdate = true;
  Launch();
  Settle();
  Tap({"online"});
  EXPECT_TRUE(app->SeesText("Server is offline for maintenece"));
  Tap({"private"});
  EXPECT_TRUE(app->SeesText("Private Table feature is unavailable at this momment"));
  EXPECT_TRUE(IsAtHome());
}

TEST_F(ConnectionTest, TheWaitEndsAfterFortySecondsWhenTheSettingsAreRefused) {
  harness.RefuseNext(kSettings, {.code = 9});
  Tap({"online", "signIn/guest"});
  app->RunFor(38);
  EXPECT_TRUE(app->IsShown("waiting"));
  app->RunFor(2);
  EXPECT_TRUE(IsAtHome());
  EXPECT_EQ(Count(kGuestSignIn), 0);
}

// A server's text may hold escape sequences, line breaks and any length.
TEST_F(ConnectionTest, ARefusalIsLoggedOnOneLineEscapedAndCut) {
  const std::string forged = "\x1b[2J\x1b[31mred\r\nzandoril: error: forged\u0085";
  harness.RefuseNext(kSettings, {.code = 9, .message = forged + std::string(100'000, 'x')});
  const LogCapture log;
  Tap({"online", "signIn/guest"});
  ASSERT_EQ(log.errors.size(), 1u);
  const std::string& line = log.errors.front();
  EXPECT_THAT(line, StartsWith("\\x1b[2J\\x1b[31mred\\r\\nzandoril: error: forged\\x85xxx"));
  EXPECT_THAT(line, EndsWith("xxx... (99739 more bytes) : 9"));
  EXPECT_LT(line.size(), 400u);
}

TEST_F(ConnectionTest, TheServerOnlyEverClosesWhatTheRemoteSwitchesOpened) {
  configuration.switchesAddress = "http://switches.invalid/";
  Launch();
  app->http.answers[configuration.switchesAddress] = {
      .status = 200, .body = R"({"isOnlineAvailable":true,"isPrivateAvailable":true})"};
  served().isPrivateAvailable = false;
  Settle();
  EXPECT_FALSE(app->IsShown("freeChips"));
  EXPECT_TRUE(app->CanTap("private"));
  SignInAs("guest");
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(app->CanTap("online"));
    EXPECT_FALSE(app->CanTap("private") || app->CanTap("offline"));
    served().isPrivateAvailable = true;
    Launch();
    Settle();
  }
}

TEST_F(ConnectionTest, AKickOutHoldsTheBackKeyUntilTheServerAnswers) {
  profile().SetIsKickedOutOfRoom(true);
  Tap({"kickOut/close"});  // At once, as there is no socket.

  SignInAs("guest");
  harness.OnNext(Kind::Reply, "reconnectWithRoomRequest", [](auto& reply) { reply.delay = 2; });
  profile().SetIsKickedOutOfRoom(true);
  Visit("lobby");
  app->Press(engine::Key::Back);
  EXPECT_FALSE(app->runtime().HasQuit() || app->IsShown("kickOut"));
  Tap({"kickOut/close"});
  app->Press(engine::Key::Back);
  EXPECT_TRUE(app->runtime().HasQuit());
}

TEST_F(ConnectionTest, AKickOutWhoseReplyIsLostWithTheLinkStillEnds) {
  SignInAs("guest");
  harness.DropNext(Kind::Request, "reconnectWithRoomRequest");
  profile().SetIsKickedOutOfRoom(true);
  Visit("lobby");
  EXPECT_TRUE(app->IsShown("waiting"));
  line->Cut();
  Settle();
  EXPECT_FALSE(app->IsShown("waiting"));
  Tap({"kickOut/close"});
  app->Press(engine::Key::Back);
  EXPECT_TRUE(app->runtime().HasQuit());
}

TEST_F(ConnectionTest, AKickOutWhoseReplyNeverComesGivesTheBackKeyBackWithTheWaitingPanel) {
  SignInAs("guest");
  harness.OnNext(Kind::Reply, "reconnectWithRoomRequest", [](auto& reply) { reply.copies = 0; });
  profile().SetIsKickedOutOfRoom(true);
  Visit("lobby");
  app->RunFor(38);
  app->Press(engine::Key::Back);
  EXPECT_FALSE(app->runtime().HasQuit());
  app->RunFor(2);
  EXPECT_FALSE(app->IsShown("waiting"));
  app->Press(engine::Key::Back);
  EXPECT_TRUE(app->runtime().HasQuit());
}

// The silent sign-in of a later run ends the waiting panel while the reconnection goes unanswered.
TEST_F(ConnectionTest, TheBackKeyReturnsAfterAnUnansweredKickOutWhateverEndsTheWait) {
  SignInAs("guest");
  Launch();
  harness.RefuseNext(kGuestSignIn, {.code = 9});
  Settle();
  ASSERT_FALSE(lobby::IsSignedIn());
  harness.OnNext(Kind::Reply, "reconnectWithRoomRequest", [](auto& reply) { reply.copies = 0; });
  profile().SetIsKickedOutOfRoom(true);
  Visit("lobby");
  EXPECT_TRUE(lobby::IsSignedIn());
  EXPECT_FALSE(app->IsShown("waiting"));
  app->Press(engine::Key::Back);
  EXPECT_FALSE(app->runtime().HasQuit());
  app->RunFor(40);
  app->Press(engine::Key::Back);
  EXPECT_TRUE(app->runtime().HasQuit());
}

TEST_F(ConnectionTest, APushedMessageIsAToast) {
  SignInAs("guest");
  harness.server().Announce("Back in five minutes");
  Settle();
  EXPECT_TRUE(app->SeesText("Back in five minutes"));
}

TEST_F(ConnectionTest, TheFirstVisitAfterAGameAsksForARatingAndTheNextShowsAnAd) {
  app->audienceNetwork.loads = Loads::Succeed;
  Settle();
  GameSession::Instance().offlineGameCompleted = 1;
  Visit("lobby");
  EXPECT_EQ(app->audienceNetwork.showCount, 0);
  Tap({"rating/accept"});
  EXPECT_TRUE(profile().IsRatedApp());
  Visit("lobby");
  EXPECT_FALSE(app->IsShown("rating"));
  EXPECT_EQ(app->audienceNetwork.showCount, 1);
}

}  // namespace
