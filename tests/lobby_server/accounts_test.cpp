#include <gmock/gmock.h>

#include "lobby_server/caller.h"
#include "lobby_server/refusal.h"

namespace lobby_server {
namespace {

using namespace requests;
using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;

class ServerAccounts : public testing::Test {
 protected:
  // Leaping may pass the time after which the server drops a silent link. The second of frames
  // lets the app notice that; without it the wait could be satisfied by the old connection.
  auth::AuthResult SignInAfter(double seconds) {
    harness.Leap(seconds);
    user.app.RunFor(1);
    EXPECT_TRUE(user.AwaitConnection());
    return user.SignIn();
  }

  auth::AuthResult SignInWithFacebook(std::string id, bool isLinking) {
    auth::AuthWithFacebookRequest request;
    request.accessTokenJson = engine::FacebookAccessToken{"token", std::move(id)}.ToJson();
    // Linking finds the guest through the device, so this must be the identifier that the guest
    // signed in with.
    request.deviceId = user.app.device.identifier;
    request.isCreateAccount = true;
    request.isLinkGuestAccount = isLinking;
    return user.Ask(request);
  }

  Harness harness;
  Caller user{harness};
};

TEST_F(ServerAccounts, SettingsNameNoAddressUnlessOneIsSet) {
  harness.settings().config.SetBackupServerURL(kBackupAddress);
  const ServerConfig config = user.Ask(GetServerConfigRequest()).serverConfig.value();
  EXPECT_TRUE(config.isOnlineAvailable);
  EXPECT_EQ(config.mainServerURL, std::nullopt);
  EXPECT_EQ(config.backupServerURL, kBackupAddress);
}

TEST_F(ServerAccounts, AGuestKeepsItsAccountAndGetsOneBonusADay) {
  // The 300 pending chips are added to the starting 50 000, and the day of creation brings no
  // bonus.
  const auth::AuthResult first = user.SignIn(300);
  EXPECT_EQ(first.chips, 50'300);
  EXPECT_FALSE(first.hasDailyBonus);
  // Another caller is another device and so gets another account.
  EXPECT_NE(Caller(harness).SignIn().userId, first.userId);

  const auth::AuthResult next = SignInAfter(kDay);
  EXPECT_EQ(next.userId, first.userId);
  EXPECT_EQ(next.dailyBonusAmount, 2'000);
  EXPECT_EQ(next.highestChips, 52'300);
  // A second sign-in on the same day adds nothing to 50 300 + 2 000.
  EXPECT_EQ(user.SignIn().chips, 52'300);
}

TEST_F(ServerAccounts, OnlyANewFacebookUserTakesOverTheLinkedGuest) {
  // The 7 extra chips mark the guest's account, so the sums show who took it over. User 1001 first
  // signs in without linking, and when it links later it already exists and keeps its own 50 000.
  // User 1002 is new and receives the guest's 50 007.
  const std::string guestId = user.SignIn(7).userId;
  EXPECT_EQ(SignInWithFacebook("1001", false).chips, 50'000);
  EXPECT_EQ(SignInWithFacebook("1001", true).chips, 50'000);
  EXPECT_EQ(SignInWithFacebook("1002", true).chips, 50'007);
  EXPECT_EQ(harness.accounts().Find(guestId), nullptr);
  // The guest was absorbed, so the same device starts over with a fresh account.
  EXPECT_EQ(user.SignIn().chips, 50'000);
}

TEST_F(ServerAccounts, ChangesAreStoredUntilTheAccountIsDeleted) {
  user.SignIn();
  auto chips = user.Make<UpdateUserChipsDataRequest>();
  chips.pendingChips = 1'000'000'000;
  // Three reports add up to more than a signed 32-bit number holds. Sign-in returns the full sum,
  // while the participant profile is capped at 2 147 483 647.
  for (int report = 0; report < 3; ++report) user.Ask(chips);
  auto name = user.Make<UpdateUserInfoRequest>();
  name.displayName = "রহিম";
  user.Ask(name);
  auto image = user.Make<UpdateDisplayImageRequest>();
  image.newDisplayImageId = 11;
  user.Ask(image);

  const auth::AuthResult result = user.SignIn();
  EXPECT_EQ(result.chips, 3'000'050'000);
  EXPECT_EQ(result.displayName, "রহিম");
  EXPECT_EQ(result.displayImage, 11);
  auto profile = user.Make<GetParticipantProfileRequest>();
  profile.participantId = user.userId;
  EXPECT_EQ(user.Ask(profile).participantProfile.value().currentChips, 2'147'483'647);

  user.Ask(user.Make<DeleteUserAccountRequest>());
  // Looking up a deleted user succeeds as a request and carries 404 in its result, whereas a
  // request sent by the deleted user is an error.
  EXPECT_EQ(user.Ask(profile).code, 404);
  EXPECT_EQ(user.ErrorOf(name), ResponseError::kUserNotFound);
}

TEST_F(ServerAccounts, LeaderboardsRankByRegionAndTheWeekEndsInRewards) {
  user.SignIn();
  harness.accounts().Put({.userId = "far", .countryISO = "NP", .weeklyEarnings = 900});
  harness.accounts().Put({.userId = "near", .countryISO = "IN", .weeklyEarnings = 100});
  auto request = user.Make<GetLeaderboardRequest>();
  request.name = "WeeklyEarn";
  // Lower case on purpose: it must match the stored "IN".
  request.countryISO = "in";
  // The scope and limit stay in the request afterwards, so the later direct question about the
  // board is still worldwide with a limit of one. The user's rank of 2 is reported although one
  // entry is listed.
  const auto top = [&](LeaderboardRegionScope scope, int limit) {
    request.regionScope = scope;
    request.limit = limit;
    std::vector<std::string> ids;
    for (const auto& entry : user.Ask(request).topEntries) ids.push_back(entry.userId);
    return ids;
  };
  EXPECT_EQ(user.Ask(request).userRank, 0);

  harness.accounts().PayWinnings(user.userId, 500);
  EXPECT_THAT(top(LeaderboardRegionScope::LOCAL, 100), ElementsAre(user.userId, "near"));
  EXPECT_THAT(top(LeaderboardRegionScope::GLOBAL, 1), ElementsAre("far"));
  const auto board = user.Ask(request);
  EXPECT_EQ(board.userRank, 2);

  // The board's times are in milliseconds. This sign-in falls about a minute before the week ends,
  // and the next one just after.
  EXPECT_FALSE(SignInAfter((board.endTime - board.currentTime) / 1000 - 60).hasWeeklyReward);
  const auth::AuthResult rewarded = SignInAfter(60);
  EXPECT_EQ(rewarded.weeklyRewardRank, 2);
  EXPECT_EQ(rewarded.weeklyRewardAmount, 50'000);
  EXPECT_FALSE(user.SignIn().hasWeeklyReward);
  // The new week starts with no earnings, so nobody is listed.
  EXPECT_THAT(top(LeaderboardRegionScope::GLOBAL, 100), ElementsAre());
}

TEST_F(ServerAccounts, BadRequestsAreRefused) {
  // The account exists so that the cases sent in its name fail for their content and not for their
  // sender.
  harness.accounts().Put({.userId = "ann"});
  // The largest pending amount is the maximum of a signed 64-bit number, which would overflow when
  // added to any chips. An unknown device without the wish to create an account is refused as
  // well.
  const std::pair<const char*, const char*> cases[] = {
      {"noSuchRequest", "{}"},
      {"authWithDeviceIdRequest", "7"},
      {"authWithDeviceIdRequest", R"({"deviceId":"","isCreateAccount":true})"},
      {"authWithDeviceIdRequest", R"({"deviceId":"new"})"},
      {"authWithDeviceIdRequest", R"({"deviceId":[]})"},
      {"authWithFacbookIdRequest", R"({"accessTokenJson":"{","isCreateAccount":true})"},
      {"updateUserChipsDataRequest", R"({"sender":"ann","pendingChips":-1})"},
      {"updateUserChipsDataRequest", R"({"sender":"ann","pendingChips":9223372036854775807})"},
      {"updateUserInfoRequest", R"({"sender":"ann","displayName":" "})"},
      {"updateDisplayImageRequest", R"({"sender":"ann","newDisplayImageId":-1})"},
      {"getLeaderboardRequest", R"({"sender":"ann","name":"Other"})"},
      {"removeUserWithIdRequest", R"({"sender":"nobody"})"},
  };
  for (const auto& [event, json] : cases) {
    EXPECT_TRUE(user.Call(event, json).value().hasError) << event << json;
  }
}

TEST(ServerAccountsFile, OutlivesTheServerAndNeverDisagreesWithAReply) {
  const auto folder = std::make_shared<util::MemoryFolder>();
  Server server({.dataFolder = folder});
  server.accounts().Put({.userId = "ann", .chips = 5});
  // When the removal cannot be stored it must not happen in memory either, or the server would
  // answer differently after a restart.
  folder->isFull = true;
  EXPECT_THROW(server.accounts().Remove("ann"), Refusal);
  EXPECT_NE(server.accounts().Find("ann"), nullptr);
  EXPECT_EQ(Server({.dataFolder = folder}).accounts().Get("ann").chips, 5);

  folder->isFull = false;
  folder->Write(Accounts::kFileName, "{");
  // A damaged file stops the server from starting, instead of letting it go on with no accounts.
  EXPECT_THROW(Server({.dataFolder = folder}), util::DataError);
}

}  // namespace
}  // namespace lobby_server
