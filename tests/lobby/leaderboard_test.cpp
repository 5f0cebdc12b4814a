#include "lobby/leaderboard_view.h"
#include "lobby/lobby_fixture.h"

namespace {

constexpr char kFetch[] = "getLeaderboardRequest";

class LeaderboardTest : public LobbyTest {
 protected:
  LeaderboardTest() {
    for (int rank = 1; rank <= 120; ++rank) {
      // The two scores run in opposite directions, so a mixed-up board shows at once: Rival 1
      // leads the week with 1 999, Rival 120 leads the highest chips. Four rivals share the
      // guest's country, which makes five local rows.
      harness.accounts().Put({.userId = fmt::format("rival{}", rank),
                              .displayName = fmt::format("Rival {}", rank),
                              .countryISO = rank <= 4 ? "IN" : "NP",
                              .highestChips = 1'000'000 * rank,
                              .weeklyEarnings = 2'000 - rank});
    }
    SignInAs("guest");
  }

  LeaderboardView& view() { return *app->runtime().Find<LeaderboardView>(); }
  void Reopen() { Tap({"leaderboardPanel/close", "leaderboard"}); }
};

TEST_F(LeaderboardTest, EachTabShowsItsOwnRowsAndOnlyTheWorldsWeekHasPrizes) {
  Tap({"leaderboard"});
  EXPECT_EQ(view().RowCount(), 100);
  EXPECT_EQ(app->TextOf("row/score"), "1 999");
  EXPECT_EQ(app->TextOf("userRow/rank"), "Unranked");
  EXPECT_EQ(app->TextOf("prize1"), "100K");

  Tap({"highest"});
  EXPECT_EQ(app->TextOf("row/name"), "Rival 120");
  EXPECT_FALSE(app->IsShown("prizes"));
  Tap({"local"});
  EXPECT_EQ(view().RowCount(), 5);
  EXPECT_EQ(app->TextOf("userRow/rank"), "5");
  Tap({"weekly"});
  EXPECT_FALSE(app->IsShown("prizes") || app->SeesText("Nobody is ranked yet"));
  Tap({"global"});
  EXPECT_TRUE(app->IsShown("prizes"));
  // Five boards were shown, but the worldwide week came up twice and its second showing was served
  // from the cache.
  EXPECT_EQ(Count(kFetch), 4);
}

TEST_F(LeaderboardTest, TheCacheServesForTenMinutesUnlessDamagedOrFromTheFuture) {
  harness.OnNext(Kind::Reply, kFetch, [](auto& reply) {
    // The span is 90 061.9 seconds: one day, one hour, one minute and a little over a second. A
    // single reward leaves the second prize empty.
    reply.json = R"({"result":{"currentTime":1000,"endTime":90062900,"rewards":[5000]}})";
  });
  Tap({"leaderboard"});
  EXPECT_EQ(app->TextOf("weekly/time"), "01:01:01:00");
  EXPECT_EQ(app->TextOf("userRow/score"), "50 000");
  EXPECT_EQ(app->TextOf("prize2"), "");
  EXPECT_TRUE(app->SeesText("Nobody is ranked yet"));

  // Going on by 570 seconds takes the countdown from minute 01:01 to 00:51. The seconds stay open,
  // since the frames run meanwhile count too.
  app->device.unixTime += 9.5 * 60;
  Reopen();
  EXPECT_THAT(app->TextOf("weekly/time"), testing::StartsWith("01:00:51:"));
  EXPECT_EQ(Count(kFetch), 1);

  // In turn the stored board becomes 10.5 minutes old, dated after the present, and unreadable.
  // Each new fetch stores a good copy again, so the next spoiler is tested alone.
  const util::Action spoilers[] = {[&] { app->device.unixTime += 60; },
                                   [&] { app->device.unixTime -= 60; },
                                   [&] { folder->Write("WeeklyEarnGLOBAL", "{"); }};
  for (int fetches = 1; const util::Action& spoil : spoilers) {
    spoil();
    Reopen();
    EXPECT_EQ(Count(kFetch), ++fetches);
  }
}

TEST_F(LeaderboardTest, ALateReplyIsCachedButNotDrawnUnderAnotherTab) {
  // Three seconds outlast the settling after the taps, so the weekly reply arrives while the other
  // tab is open.
  harness.OnNext(Kind::Reply, kFetch, [](auto& reply) { reply.delay = 3; });
  Tap({"leaderboard", "highest"});
  app->RunFor(3);
  EXPECT_EQ(app->TextOf("row/name"), "Rival 120");
  Tap({"weekly"});
  EXPECT_EQ(app->TextOf("row/name"), "Rival 1");
  EXPECT_EQ(Count(kFetch), 2);
}

TEST_F(LeaderboardTest, ARefusedTabCanBeTriedAgain) {
  Tap({"leaderboard"});
  // One request is refused. Tapping the tab that is already chosen must therefore ask again.
  harness.RefuseNext(kFetch, {.code = 9, .message = "Busy"});
  Tap({"local"});
  EXPECT_TRUE(app->SeesText("Busy") && app->IsShown("loading"));
  Tap({"local"});
  EXPECT_FALSE(app->IsShown("loading"));
}

TEST_F(LeaderboardTest, AnUnreadableAnswerIsSaidSo) {
  // Valid JSON, but an array where an object is expected.
  harness.OnNext(Kind::Reply, kFetch, [](auto& reply) { reply.json = "[7]"; });
  Tap({"leaderboard"});
  EXPECT_TRUE(app->SeesText("The server's answer could not be read") && app->IsShown("loading"));
}

TEST_F(LeaderboardTest, ATabWhoseReplyIsLostWithTheLinkSaysSo) {
  Tap({"leaderboard"});
  // Without the drop, the reply would arrive while the tap settles, before the line is cut.
  harness.DropNext(Kind::Request, kFetch);
  Tap({"local"});
  line->Cut();
  Settle();
  EXPECT_TRUE(app->SeesText("Not connected to the server"));
}

TEST_F(LeaderboardTest, ItDoesNotOpenWithoutAConnection) {
  line->Cut();
  Settle();
  Tap({"leaderboard"});
  EXPECT_TRUE(app->SeesText("Unable to connect to server") && IsAtHome());
}

}  // namespace
