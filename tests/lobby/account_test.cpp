// Signing in and out, rewards, free chips, the name and the avatar.
#include <regex>

#include "lobby/leaderboard_cache.h"
#include "lobby/lobby_fixture.h"
#include "lobby/menu_views.h"
#include "services/resource_controller.h"
#include "services/view_util.h"
#include "support/log_capture.h"

namespace {

using engine::Key;

constexpr char kChipReport[] = "updateUserChipsDataRequest";
constexpr char kRename[] = "updateUserInfoRequest";
// The key under which the fake Facebook keeps the user's own picture.
constexpr char kOwnPicture[] = "me/picture?type=large";
constexpr char kUnreadable[] = "The server's answer could not be read";

class AccountTest : public LobbyTest {
 protected:
  // Ads load at once unless a test chooses otherwise.
  AccountTest() { app->audienceNetwork.loads = Loads::Succeed; }

  void WatchVideo(bool toTheEnd = true) {
    Tap({"freeChips", "freeChipsPopup/accept"});
    // The reward comes before the video is closed; closing it without one is what leaving early
    // looks like.
    if (toTheEnd) app->audienceNetwork.showing->EarnReward();
    app->audienceNetwork.showing->Close();
    Settle();
  }

  void DropTheConnection() {
    line->Cut();
    // Lets the app notice the cut before the line is back; the 3 s afterwards leave time to
    // reconnect.
    Settle();
    line->Restore();
    app->RunFor(3);
  }

  // Edits the name field, and answers what it held at the end of the edit.
  std::string EditName(int erasures, const std::string& typed) {
    Tap({"profilePanel/name"});
    for (int count = 0; count < erasures; ++count) app->Press(Key::Backspace);
    app->Type(typed);
    // Read before Enter, because ending the edit can put the old name back.
    const std::string edited = app->TextOf("profilePanel/name");
    app->Press(Key::Enter);
    Settle();
    return edited;
  }

  bool IsSwitchOn() { return app->Get("settingsPanel/login").Get<SwitchButtonView>().IsActive(); }
  engine::Sprite ShownPicture() { return app->Get("profile/picture").Get<engine::Image>().sprite; }
  // Chips earned but not yet confirmed by the server. They live in a store outside the screens, so
  // tests can read them wherever the app is.
  static std::int64_t Pending() { return OfflineDataController::Instance().PendingChips(); }
};

TEST_F(AccountTest, LaterRunsSignInSilentlyWithTheLastMethod) {
  SignInAs("guest");
  EXPECT_EQ(app->TextOf("profile/chips"), "50K");
  const std::string guest = profile().UserId();
  // A new run of the app, which signs in by itself; the same user id shows that no second guest
  // was made.
  Launch();
  Settle();
  EXPECT_EQ(profile().UserId(), guest);

  // Once a run, a guest is offered the Facebook login.
  SignInAs("guest");
  Tap({"online", "tablePicker/close", "settings", "settingsPanel/login"});
  EXPECT_TRUE(IsSwitchOn());
  Launch();
  Settle();
  Tap({"online", "tablePicker/close"});
  // This run signed in with Facebook without opening its login.
  EXPECT_TRUE(app->facebook.logins.empty());
  // Each method signed in twice: once by hand, and once by itself in the run after.
  EXPECT_EQ(Count(kGuestSignIn), 2);
  EXPECT_EQ(Count(kFacebookSignIn), 2);
}

TEST_F(AccountTest, ACancelledLoginIsSilentAndARefusedLinkLeavesTheSwitchOff) {
  SignInAs("guest");
  // Keeps the working login, to be put back for the second half.
  const auto login = std::exchange(app->facebook.loginResult, {.isCancelled = true});
  Tap({"settings", "settingsPanel/login"});
  EXPECT_FALSE(app->IsShown("toast"));

  app->facebook.loginResult = login;
  harness.RefuseNext(kFacebookSignIn, {.code = 9, .message = "Linked elsewhere"});
  // The panel is closed and opened again, so the switch is read from a panel opened after the
  // refusal.
  Tap({"settingsPanel/login", "settingsPanel/close", "settings"});
  EXPECT_TRUE(app->SeesText("Linked elsewhere"));
  EXPECT_FALSE(IsSwitchOn() || app->CanTap("deleteAccount"));
}

TEST_F(AccountTest, RepliesThatArriveAfterTheLobbyIsLeftStillCount) {
  const auto delay = [](auto& reply) { reply.delay = 2; };
  // The reply takes 2 s, and by then the user has left for the offline part.
  harness.OnNext(Kind::Reply, kGuestSignIn, delay);
  Tap({"online", "signIn/guest"});
  Tap({"offline"});
  app->RunFor(2);
  EXPECT_EQ(profile().CurrentChips(), 50'000);

  Visit("lobby");
  harness.OnNext(Kind::Reply, kChipReport, delay);
  WatchVideo();
  Tap({"offline"});
  app->RunFor(2);
  // The late reply to the report still clears the pending chips; otherwise they would be sent a
  // second time.
  EXPECT_EQ(Pending(), 0);
}

// What the server sent of the user's own account but cannot be read never stands in as a default:
// the app keeps what it knew, in the profile and in the store.
TEST_F(AccountTest, AnUnreadableValueOfTheAccountKeepsWhatTheAppKnew) {
  // No bonus, so the chips in the profile are exactly those of the account.
  harness.settings().dailyBonus = 0;
  // The account is tied to the device's identifier, so signing in as a guest finds Ann.
  harness.accounts().Put({.userId = "ann",
                          .deviceId = app->device.identifier,
                          .displayName = "Ann",
                          .chips = 70'000,
                          .highestChips = 80'000});
  SignInAs("guest");
  ASSERT_EQ(profile().CurrentChips(), 70'000);
  // The server now holds other numbers, so 70'000 after the next sign-in can come only from what
  // the app knew.
  harness.accounts().Put({.userId = "ann",
                          .deviceId = app->device.identifier,
                          .displayName = "Ann",
                          .chips = 1,
                          .highestChips = 2,
                          .weeklyReward = 900});
  Launch();
  // Set after the launch but before the app has settled, in time for the reply to its silent
  // sign-in.
  harness.OnNext(Kind::Reply, kGuestSignIn, [](auto& reply) {
    for (const char* field : {"chips", "highestChips", "displayName", "weeklyRewardAmount"}) {
      // Matches a quoted text or a number. The quote before the name keeps "chips" from matching
      // inside "highestChips".
      const std::regex value(fmt::format(R"("{}":("[^"]*"|[0-9]+))", field));
      reply.json = std::regex_replace(reply.json, value, fmt::format(R"("{}":[true])", field));
    }
  });
  Settle();
  // The unreadable fields do not make the whole sign-in fail.
  ASSERT_TRUE(lobby::IsSignedIn());
  EXPECT_EQ(profile().CurrentChips(), 70'000);
  EXPECT_EQ(profile().HighestChips(), 80'000);
  EXPECT_EQ(profile().DisplayName(), "Ann");
  EXPECT_EQ(app->TextOf("profile/chips"), "70K");
  EXPECT_FALSE(app->IsShown("weeklyReward"));  // No reward of an amount that nobody knows.
  Tap({"online", "signIn/guest"});
  EXPECT_TRUE(app->CanTap("tablePicker/search"));

  Launch();  // What the store holds.
  EXPECT_EQ(profile().CurrentChips(), 70'000);
  EXPECT_EQ(profile().HighestChips(), 80'000);
  EXPECT_EQ(profile().DisplayName(), "Ann");
}

TEST_F(AccountTest, TheDailyBonusLiesOverThePickerAndCountsUpWhenCollected) {
  harness.settings().dailyBonus = 105;
  harness.accounts().Put({.userId = "ann", .deviceId = app->device.identifier, .chips = 500});
  Tap({"online", "signIn/guest"});
  EXPECT_TRUE(app->SeesText("YOU EARNED $ 105 CHIPS !"));
  // The picker is open underneath but cannot be reached until the bonus is closed.
  EXPECT_FALSE(app->CanTap("tablePicker/close"));

  app->Tap("dailyBonus/close");
  std::set<std::string> shown;
  // The plate is read before each step, so the value shown right after the tap is included.
  for (int frame = 0; frame < 60; ++frame, app->Step()) shown.insert(app->TextOf("profile/chips"));
  // From 500 the plate goes up by 10, a tenth of 105 without its fraction: 510, 520 and so on to
  // 600, then 605. That makes eleven values. All have three digits, so the set's text order is
  // also their numeric order.
  EXPECT_EQ(shown.size(), 11u);
  EXPECT_EQ(*shown.begin(), "510");
  EXPECT_EQ(app->TextOf("profile/chips"), "605");

  // The picker still lies over the home screen; Back closes it.
  EXPECT_FALSE(app->CanTap("settings"));
  app->Press(Key::Back);
  Settle();
  EXPECT_TRUE(IsAtHome());
}

TEST_F(AccountTest, AWeeklyRewardTakesThePlaceOfTheDailyBonus) {
  harness.accounts().Put({.userId = "ann",
                          .deviceId = app->device.identifier,
                          .weeklyReward = 900,
                          .weeklyRewardRank = 22});
  Tap({"online", "signIn/guest"});
  EXPECT_TRUE(app->SeesText("You are 22nd") && app->SeesText("You are rewarded 900 chips"));
  EXPECT_FALSE(app->IsShown("dailyBonus"));
  // 11th, 13th and 112th take "th" although they end in 1, 3 and 2, while 21st follows its last
  // digit. stoi reads the leading digits and ignores the ending.
  for (const std::string ordinal : {"1st", "3rd", "4th", "11th", "13th", "21st", "112th"}) {
    EXPECT_EQ(lobby::RankLine(std::stoi(ordinal)), "You are " + ordinal);
  }
}

// No default stands in for a rank that was sent: the reward is announced without one.
TEST_F(AccountTest, AWeeklyRewardWithARankThatCannotBeReadNamesNone) {
  harness.accounts().Put({.userId = "ann",
                          .deviceId = app->device.identifier,
                          .weeklyReward = 900,
                          .weeklyRewardRank = 22});
  harness.OnNext(Kind::Reply, kGuestSignIn, [](auto& reply) {
    // The rank becomes a text that begins with digits, so a reader that took the 22 out of it
    // would be noticed.
    reply.json = std::regex_replace(reply.json, std::regex(R"("weeklyRewardRank":22)"),
                                    R"("weeklyRewardRank":"22nd")");
  });
  Tap({"online", "signIn/guest"});
  EXPECT_TRUE(app->SeesText("You are rewarded 900 chips"));
  EXPECT_EQ(app->TextOf("weeklyReward/rank"), "");
}

TEST_F(AccountTest, FreeChipsNeedAWholeVideoAndWaitForTheSignIn) {
  // The ads are asked for but not loaded, so there is nothing to show yet.
  app->audienceNetwork.loads = Loads::Wait;
  Tap({"freeChips"});
  EXPECT_TRUE(app->SeesText("Free chips not available at this moment"));
  // The waiting ads finish now, and those asked for later load at once.
  for (const auto& ad : app->audienceNetwork.requested) ad->FinishLoading();
  app->audienceNetwork.loads = Loads::Succeed;

  // Left before the end, so it earns nothing; the 5K below come from the second video alone.
  WatchVideo(/*toTheEnd=*/false);
  WatchVideo();
  EXPECT_EQ(app->TextOf("profile/chips"), "5K");
  SignInAs("guest");
  // The 50'000 of a new guest and the 5'000 earned before. The sign-in itself carried them, which
  // is why no separate report was sent.
  EXPECT_EQ(account().chips, 55'000);
  EXPECT_EQ(Count(kChipReport), 0);
}

TEST_F(AccountTest, ALostReportIsRepeatedOnceByAReconnectionOrByTheNextRun) {
  SignInAs("guest");
  // The server does not receive this report, so the chips stay pending in the app.
  harness.DropNext(Kind::Request, kChipReport);
  WatchVideo();
  DropTheConnection();
  // The second reconnection must find nothing left to report, or the account would hold 60'000.
  DropTheConnection();
  EXPECT_EQ(account().chips, 55'000);

  harness.DropNext(Kind::Request, kChipReport);
  WatchVideo();
  // This time the link holds, and it is the next run that brings the lost 5'000.
  Launch();
  Settle();
  EXPECT_EQ(account().chips, 60'000);
  EXPECT_EQ(Pending(), 0);
}

// The chips that a sign-in carried are back in the store, to go with the next one.
TEST_F(AccountTest, ASignInWhoseLinkDropsGivesItsChipsBack) {
  OfflineDataController::Instance().SetPendingChips(3'000);
  OfflineDataController::Instance().SetPendingAdViewCount(1);
  harness.DropNext(Kind::Request, kGuestSignIn);
  Tap({"online", "signIn/guest"});
  // Long enough for the request to be sent, while its answer cannot come.
  app->RunFor(2);
  ASSERT_EQ(Count(kGuestSignIn), 1);
  // The chips leave the store when the sign-in takes them, so a second report cannot send them as
  // well.
  EXPECT_EQ(Pending(), 0);  // On its way.
  line->Cut();
  Settle();
  EXPECT_FALSE(lobby::IsSignedIn());
  EXPECT_EQ(Pending(), 3'000);
  EXPECT_EQ(OfflineDataController::Instance().PendingAdViewCount(), 1);
  EXPECT_FALSE(app->IsShown("waiting"));

  line->Restore();
  Launch();
  Settle();
  // A restart neither loses the chips nor doubles them.
  EXPECT_EQ(Pending(), 3'000);
}

TEST_F(AccountTest, ASignInDoesNotRepeatAReportThatIsOnItsWay) {
  SignInAs("guest");
  // The server gets the report at once and only its answer is late, so for 4 s the app cannot know
  // that the chips have arrived.
  harness.OnNext(Kind::Reply, kChipReport, [](auto& reply) { reply.delay = 4; });
  WatchVideo();
  // Linking Facebook signs in again during that time. If it carried the same 5'000, the account
  // would end at 60'000.
  Tap({"settings", "settingsPanel/login"});
  app->RunFor(4);
  EXPECT_EQ(account().chips, 55'000);
  EXPECT_EQ(Pending(), 0);
}

TEST_F(AccountTest, AReconnectionReportsOneBonusButNoMoreThanIsPending) {
  SignInAs("guest");
  // More than one bonus of 5'000: the first reconnection reports 5'000 and leaves 2'000, the
  // second reports just those 2'000.
  OfflineDataController::Instance().SetPendingChips(7'000);
  DropTheConnection();
  EXPECT_EQ(Pending(), 2'000);
  DropTheConnection();
  EXPECT_EQ(account().chips, 57'000);
}

TEST_F(AccountTest, OnlyAFacebookUserCanRename) {
  SignInAs("guest");
  const std::string guestName = profile().DisplayName();
  Tap({"profile"});
  // A guest may type, but the rename is refused and the field returns to the old name.
  EditName(0, "x");
  EXPECT_TRUE(app->SeesText("Social account login required"));
  EXPECT_EQ(app->TextOf("profilePanel/name"), guestName);

  Tap({"profilePanel/close", "settings", "settingsPanel/login", "settingsPanel/close", "profile"});
  // Forty erasures are more than the name has; those beyond its start do nothing.
  EditName(40, "");
  EXPECT_TRUE(app->SeesText("Name Cannot be Empty"));
  // The exclamation mark and the angle brackets are left out while typing. Combining signs, the
  // space, the digit, the underscore and the hyphen are kept.
  EXPECT_EQ(EditName(40, "শ্রেয়া! D_e-9<>"), "শ্রেয়া D_e-9");
  EXPECT_TRUE(app->SeesText("Name changed successfully"));
  EXPECT_EQ(account().displayName, "শ্রেয়া D_e-9");
  // The refused and the empty name were not sent to the server.
  EXPECT_EQ(Count(kRename), 1);
}

// The panel edits the whole name; only the home screen's plate shows the short form.
TEST_F(AccountTest, ThePanelHoldsTheWholeNameAndThePlateItsShortForm) {
  harness.accounts().Put({.userId = "1001", .displayName = "Md. A. Karim Chowdhury"});
  Tap({"private", "signIn/facebook", "dailyBonus/close", "createOrJoin/close", "profile"});
  // The first 15 characters are "Md. A. Karim Ch". The leading "Md." is then taken off, which
  // leaves the space at the front.
  EXPECT_EQ(app->TextOf("profile/name"), " A. Karim Ch");
  // The question mark is not accepted, so the edit ends with the name unchanged, and in full
  // rather than in the plate's short form.
  EXPECT_EQ(EditName(0, "?"), "Md. A. Karim Chowdhury");
  EXPECT_EQ(profile().DisplayName(), "Md. A. Karim Chowdhury");

  // Nine erasures take away exactly "Chowdhury".
  EXPECT_EQ(EditName(9, "Khan"), "Md. A. Karim Khan");
  EXPECT_EQ(profile().DisplayName(), "Md. A. Karim Khan");
  EXPECT_EQ(account().displayName, "Md. A. Karim Khan");
  EXPECT_EQ(app->TextOf("profile/name"), ViewUtil::FormatDisplayName("Md. A. Karim Khan", 15));
}

TEST_F(AccountTest, AnAvatarIsKeptOnlyWhenSignedIn) {
  Tap({"profile", "profilePanel/avatar", "avatar5"});
  // The choice is shown while the picker is open; closing it without a sign-in puts avatar 0 back.
  EXPECT_EQ(ShownPicture().name(), "5");
  EXPECT_FALSE(app->IsShown("facebookAvatar"));
  Tap({"avatarPicker/close"});
  EXPECT_TRUE(app->SeesText("Network Problem"));
  EXPECT_EQ(ShownPicture().name(), "0");

  SignInAs("guest");
  // Closing the picker without a new choice sends nothing, so the count below is 1 and not 2.
  Tap({"profile", "profilePanel/avatar", "avatarPicker/close"});
  // The account may already have avatar 5, and choosing the same one would be no change.
  const int other = account().displayImage == 5 ? 6 : 5;
  Tap({"profile", "profilePanel/avatar", "avatar" + std::to_string(other), "avatarPicker/close"});
  EXPECT_EQ(account().displayImage, other);
  EXPECT_EQ(Count("updateDisplayImageRequest"), 1);
  EXPECT_TRUE(IsAtHome());
}

// The new avatar stays on the device, as after any failure, and the user hears why it was not sent.
TEST_F(AccountTest, AnAvatarChangeLostWithTheLinkSaysSo) {
  SignInAs("guest");
  const int avatar = profile().DisplayImage() == 5 ? 6 : 5;
  // The request is lost on its way, so the cut that follows is what ends the wait for an answer.
  harness.DropNext(Kind::Request, "updateDisplayImageRequest");
  Tap({"profile", "profilePanel/avatar", "avatar" + std::to_string(avatar), "avatarPicker/close"});
  line->Cut();
  Settle();
  EXPECT_TRUE(app->SeesText("Not connected to the server"));
  EXPECT_EQ(profile().DisplayImage(), avatar);
}

// An answer that came but cannot be read is said so, and is no lost socket.
TEST_F(AccountTest, AnUnreadableAnswerIsSaidSo) {
  const LogCapture log;
  // Valid JSON, but an array with a number where an object is expected.
  const auto garble = [](auto& reply) { reply.json = "[7]"; };
  harness.OnNext(Kind::Reply, kGuestSignIn, garble);
  Tap({"online", "signIn/guest"});
  EXPECT_TRUE(app->SeesText(kUnreadable));
  EXPECT_FALSE(log.Mentions("Socket is not connected"));
  EXPECT_FALSE(lobby::IsSignedIn());

  // Lets the first message go away, so that the same text seen later can come only from the second
  // answer.
  app->RunFor(5);
  SignInAs("guest");
  ASSERT_FALSE(app->SeesText(kUnreadable));
  const int avatar = profile().DisplayImage() == 5 ? 6 : 5;
  harness.OnNext(Kind::Reply, "updateDisplayImageRequest", garble);
  Tap({"profile", "profilePanel/avatar", "avatar" + std::to_string(avatar), "avatarPicker/close"});
  EXPECT_TRUE(app->SeesText(kUnreadable));
  // The change is kept on the device although its answer could not be read.
  EXPECT_EQ(profile().DisplayImage(), avatar);
}

TEST_F(AccountTest, ALogoutForgetsTheProfileAndTheFacebookPicture) {
  // Offered as "facebookAvatar" after the sign-in; its source shows which picture is on the plate.
  app->facebook.pictures[kOwnPicture] = "face";
  SignInAs("facebook");
  Tap({"profile", "profilePanel/avatar", "facebookAvatar", "avatarPicker/close"});
  EXPECT_EQ(ShownPicture().source(), "face");

  // For a Facebook user the same switch signs out.
  Tap({"settings", "settingsPanel/login"});
  EXPECT_FALSE(IsSwitchOn() || lobby::IsSignedIn());
  EXPECT_EQ(app->TextOf("profile/name"), "User");
  EXPECT_EQ(ShownPicture().name(), "0");
  // The picture must go as well, or the next user of the device could be shown it.
  EXPECT_FALSE(app->runtime().Find<ResourceController>()->facebookProfileSprite);
}

TEST_F(AccountTest, DeletionTakesEffectOnlyWhenTheServerAgrees) {
  SignInAs("facebook");
  // Closing the dialog deletes nothing, so the refusal set up next is still there for the request
  // that is really sent.
  Tap({"settings", "deleteAccount", "deleteDialog/close"});
  harness.RefuseNext("removeUserWithIdRequest", {.code = 9, .message = "Not now"});
  Tap({"settings", "deleteAccount", "deleteDialog/accept"});
  EXPECT_TRUE(app->SeesText("Not now") && lobby::IsSignedIn());

  // Leaves a leaderboard file in the folder, which the deletion must remove together with the
  // account.
  lobby::CacheLeaderboard({"WeeklyEarn"}, {});
  Tap({"settings", "deleteAccount", "deleteDialog/accept"});
  // 1001 is the id that the Facebook login signs in with.
  EXPECT_EQ(harness.accounts().Find("1001"), nullptr);
  EXPECT_FALSE(lobby::IsSignedIn() || folder->Exists("WeeklyEarnGLOBAL"));
  EXPECT_EQ(app->TextOf("profile/chips"), "0");
  EXPECT_TRUE(IsAtHome());
}

}  // namespace
