#include "multiplayer/auth/auth_client.h"
#include "multiplayer/client_fixture.h"
#include "multiplayer/player_profile.h"

namespace com::quarnel::multiplayer::auth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Method = AuthClient::Method;

class AuthTest : public ClientFixture {
 protected:
  AuthTest() {
    pending.SetPendingChips(3000);
    pending.SetPendingAdViewCount(1);
  }

  void TearDown() override {
    EXPECT_FALSE(log.Mentions(app.device.identifier));
    EXPECT_FALSE(log.Mentions("test-token"));
  }

  void SignInWithFacebook() {
    client.AuthWithFacebook(Ok(), Failed());
    app.Step();
  }

  const std::string signedIn = Accepted(R"({"userId":"u1"})");
  AuthClient& client = AuthClient::Instance();
  OfflineDataController& pending = OfflineDataController::Instance();
};

TEST_F(AuthTest, AGuestReportsWhatIsPendingAndGetsTheAccount) {
  Connect();
  PlayerProfile::Instance().SetHandPlayedCountOffline(7);
  PlayerProfile::Instance().SetHandWonCountOffline(4);
  client.AuthWithDeviceId([&](auto& result) { heard.push_back(util::ToJson(result)); }, Failed());
  EXPECT_EQ(LastRequest(),
            R"(authWithDeviceIdRequest {"deviceId":"test-device","isCreateAccount":true,)"
            R"("pendingChips":3000,"pendingHandPlayedCount":7,"pendingHandWonCount":4})");
  pending.SetPendingChips(pending.PendingChips() + 500);  // An ad ends meanwhile.

  const std::string account =
      R"({"userId":"u1","displayName":"G-1","displayImage":1,"countryISO":"BD","chips":5000000000,)"
      R"("highestChips":2,"handPlayed":3,"handWon":4,"hasDailyBonus":true,"dailyBonusAmount":5,)"
      R"("hasWeeklyReward":false,"weeklyRewardAmount":6,"weeklyRewardRank":7})";
  Reply(Accepted(account));
  EXPECT_THAT(heard, ElementsAre(account));
  EXPECT_EQ(client.UserId(), "u1");
  EXPECT_EQ(util::Preferences::Current().GetInt("auth.method"), 2);
  pending.MoveTempValuesInPending();
  EXPECT_EQ(pending.PendingChips(), 500);
  EXPECT_EQ(pending.PendingAdViewCount(), 0);
}

TEST_F(AuthTest, AFailureOrAnAnswerWithoutTheAccountPutsThePendingValuesBack) {
  const struct {
    util::Action answer;
    Lines outcome;
    bool isPendingAgain;
  } cases[] = {
      {[&] { Reply(Refused(5)); }, {"failed"}, true},
      {[&] { Reply(kAccepted); }, {"failed"}, true},
      {[&] { Reply(Accepted("{}")); }, {"failed"}, true},
      {[&] { Reply(Accepted(R"({"userId":12345,"chips":1234.5})")); }, {"failed"}, true},
      {[&] { Reply(R"("unreadable")"); }, {"failed"}, true},
      {[&] { app.network.CutLinks(); }, {"failed"}, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Connect();
    pending.SetPendingChips(3000);
    pending.SetPendingAdViewCount(1);
    client.AuthWithDeviceId(Ok(), [&](auto&) { heard.push_back("failed"); });
    test.answer();
    app.Step();
    EXPECT_EQ(TakeHeard(), test.outcome);
    EXPECT_EQ(pending.PendingChips(), test.isPendingAgain ? 3000 : 0);
    EXPECT_EQ(pending.PendingAdViewCount(), test.isPendingAgain ? 1 : 0);
    EXPECT_FALSE(client.IsAuthenticated());
    EXPECT_EQ(client.LastAuthMethod(), Method::None);
  }
}

TEST_F(AuthTest, AMistypedFieldCostsOnlyThatField) {
  Connect();
  client.AuthWithDeviceId(
      [&](auto& result) {
        heard.push_back(fmt::format("{} {} {} {}", result.userId, result.chips.value_or(-1),
                                    result.displayImage.value_or(-1), result.hasDailyBonus));
      },
      Failed());
  Reply(Accepted(R"({"userId":"u1","chips":1234.5,"displayImage":"two","hasDailyBonus":1})"));
  EXPECT_THAT(heard, ElementsAre("u1 1234 -1 false"));
  EXPECT_TRUE(client.IsAuthenticated());
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(AuthTest, OverlappingSignInsSettleOnlyWhatEachCarried) {
  Connect();
  for (const bool isFirstAccepted : {true, false}) {
    pending.SetPendingChips(3000);
    client.AuthWithDeviceId({}, {});
    const auto first = server.requests().back();
    pending.SetPendingChips(500);
    client.AuthWithDeviceId({}, {});
    app.facebook.loginResult = {.isCancelled = true};
    SignInWithFacebook();

    Reply(isFirstAccepted ? Refused(8) : signedIn);
    server.Reply(first, isFirstAccepted ? signedIn : Refused(8));
    app.Step();
    EXPECT_EQ(pending.PendingChips(), isFirstAccepted ? 500 : 3000);
  }
}

TEST_F(AuthTest, NothingIsSentWithoutAConnectedSocket) {
  const auto tryEach = [&] {
    client.AuthWithDeviceId(Ok(), Failed());
    client.AuthWithFacebook(Ok(), Failed());
    client.AuthWithFacebookSilently(Ok(), Failed());
    return TakeHeard();
  };
  EXPECT_THAT(tryEach(), ElementsAre("1:Unable to connect to server", "1:", "1:"));
  app.runtime().sockets().Connect(GameConfig::Instance().ActiveServerURL());
  EXPECT_THAT(tryEach(), ElementsAre("2:Unable to connect to server. try reconnect..", "2:", "2:"));
  EXPECT_THAT(app.facebook.logins, IsEmpty());
  EXPECT_EQ(pending.PendingChips(), 3000);
}

TEST_F(AuthTest, FacebookLinksAGuestAndAsksForTheLoginOnce) {
  Connect();
  client.AuthWithDeviceId({}, {});
  Reply(signedIn);
  SignInWithFacebook();
  EXPECT_EQ(LastRequest(),
            R"(authWithFacbookIdRequest {"accessTokenJson":"{\"access_token\":\"test-token\",)"
            R"(\"user_id\":\"1001\",\"permissions\":[]}","deviceId":"test-device",)"
            R"("isCreateAccount":true,"isLinkGuestAccount":true,"pendingChips":0,)"
            R"("pendingHandPlayedCount":0,"pendingHandWonCount":0})");
  Reply(signedIn);
  EXPECT_EQ(util::Preferences::Current().GetInt("auth.method"), 4);
  SignInWithFacebook();
  EXPECT_THAT(app.facebook.logins, ElementsAre(Lines{"public_profile", "email", "gaming_profile",
                                                     "gaming_user_picture"}));

  client.Logout();
  EXPECT_FALSE(app.facebook.IsLoggedIn());
  EXPECT_EQ(client.UserId(), "N/A");
  EXPECT_EQ(client.LastAuthMethod(), Method::None);
  SignInWithFacebook();
  EXPECT_THAT(LastRequest(), HasSubstr(R"("isLinkGuestAccount":false)"));
}

TEST_F(AuthTest, AFacebookLoginThatCannotGoOnSendsNothing) {
  Connect();
  const engine::FacebookLoginResult success = app.facebook.loginResult;
  client.AuthWithFacebookSilently(Ok(), Failed());
  app.facebook.loginResult = {.error = "denied"};
  SignInWithFacebook();
  app.facebook.loginResult = {.isCancelled = true};
  SignInWithFacebook();
  app.facebook.loginResult = success;
  app.network.CutLinks();  // Noticed while the login is open.
  SignInWithFacebook();
  EXPECT_THAT(heard, ElementsAre("3:", "3:", "4:", "2:"));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_EQ(pending.PendingChips(), 3000);
}

}  // namespace
}  // namespace com::quarnel::multiplayer::auth
