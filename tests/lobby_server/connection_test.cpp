/*
 * Checks the link beneath the requests, and the faults that the harness can put on it. One test
 * sends raw packets straight to a Server, to reach input that the app's own socket would not
 * produce; the others go through a Caller. Time advances by frames or by the value given to
 * Poll(), so long silences need no real waiting. Other tests build on these cuts, delays and
 * hooks, and a change here affects what they prove.
 */
#include <gmock/gmock.h>

#include "lobby_server/caller.h"

namespace lobby_server {
namespace {

using requests::GetServerConfigRequest;
using testing::ElementsAre;
using testing::StartsWith;

TEST(ServerConnection, BothProtocolVersionsStayConnectedThroughHeartbeats) {
  for (const int version : {3, 4}) {
    Harness harness;
    Caller user(harness, {.configuration = {.lobby = {.engineIoVersion = version}}});
    user.app.frameTime = 0.25;
    // At a quarter second per frame this takes 800 frames, and it lasts several times longer than
    // the 46 seconds that end a silent link below.
    user.app.RunFor(200);
    EXPECT_EQ(user.SignIn().chips, 50'000);
    // A single attempt proves that the link never dropped and silently reconnected.
    EXPECT_EQ(user.app.network.attempts.size(), 1u) << version;
  }
}

TEST(ServerConnection, SurvivesNonsenseAndClosesASilentLink) {
  Server server({});
  driver::MemoryWebSockets network;
  network.Listen(80, [&](auto link, auto&) { server.Accept(std::move(link), "/?EIO=4"); });
  const auto link = network.Open({.port = 80});
  // The event sent before the namespace is joined, the broken JSON, the stray acknowledgement and
  // the event without an acknowledgement id must get no answer. Events 5 and 6 have an id but the
  // wrong number of arguments, so they are answered with an error.
  for (const char* text :
       {"", "9", "\xff", R"(42/lobby,1["early",{}])", "40/other,", "40/lobby,", "42/lobby,2[",
        "42/lobby,3[]", "43/lobby,4[]", R"(42/lobby,["unacknowledged"])",
        R"(42/lobby,5["authWithDeviceIdRequest"])",
        R"(42/lobby,6["authWithDeviceIdRequest",{},{}])"}) {
    link->Send(text);
  }
  server.Poll(0);
  // Nothing answers the ping "2", so the link is closed.
  server.Poll(46);

  std::vector<std::string> heard;
  while (const auto event = link->Poll()) heard.push_back(event->text);
  EXPECT_THAT(heard,
              ElementsAre("", StartsWith("0{"), StartsWith("44/other,"), StartsWith("40/lobby,"),
                          StartsWith(R"(43/lobby,5[{"hasError":t)"),
                          StartsWith(R"(43/lobby,6[{"hasError":t)"), "2", StartsWith("closed")));
}

TEST(ServerHarness, ACutLosesWhatIsInFlight) {
  Harness harness;
  Caller user(harness);
  user.SignIn();
  // One second each way makes two for the round trip measured below.
  user.line.minLatency = user.line.maxLatency = 1;
  const double start = harness.server().now();
  user.Ask(GetServerConfigRequest());
  EXPECT_NEAR(harness.server().now() - start, 2, 0.1);

  user.Make<requests::DeleteUserAccountRequest>().Send(user.socket, [](auto&) { FAIL(); });
  // Half a second is half the way to the server, so the cut catches the request before it arrives.
  // The account must still exist after the line is restored, which shows that the request was lost
  // and not merely held back.
  user.app.RunFor(0.5);
  user.line.Cut();
  user.app.RunFor(5);
  EXPECT_FALSE(user.socket.IsConnected());
  user.line.Restore();
  EXPECT_TRUE(user.AwaitConnection());
  EXPECT_NE(harness.accounts().Find(user.userId), nullptr);
}

TEST(ServerHarness, AnAddressGoesDownAlone) {
  Harness harness;
  Caller user(harness);
  const engine::Socket& backup = user.app.runtime().sockets().Connect(kBackupAddress);
  harness.SetUp(Harness::Address::Main, false);
  user.app.RunFor(5);
  EXPECT_FALSE(user.socket.IsConnected());
  EXPECT_TRUE(backup.IsConnected());
  harness.SetUp(Harness::Address::Main, true);
  EXPECT_TRUE(user.AwaitConnection());
}

TEST(ServerHarness, HooksRefuseLoseAndAlterOneMessageEach) {
  Harness harness;
  Caller user(harness);
  user.SignIn();
  auto report = user.Make<requests::UpdateUserChipsDataRequest>();
  report.pendingChips = 1;
  // The hooks are used up in turn: the first call is refused, the second loses its reply, the
  // third has its reply replaced.
  harness.RefuseNext(report.kEvent, {.code = 77});
  harness.DropNext(Message::Kind::Reply, report.kEvent);
  harness.OnNext(Message::Kind::Reply, report.kEvent,
                 [](Message& reply) { reply.json = ErrorReply({.code = 78}); });

  EXPECT_EQ(user.ErrorOf(report), 77);
  EXPECT_EQ(user.Call(report.kEvent, util::ToJson(report)), std::nullopt);
  EXPECT_EQ(user.ErrorOf(report), 78);
  EXPECT_EQ(harness.Sent(report.kEvent).size(), 3u);
  // The refused report added nothing. The other two were carried out, although the caller saw a
  // timeout and an error.
  EXPECT_EQ(harness.accounts().Get(user.userId).chips, 50'002);
}

}  // namespace
}  // namespace lobby_server
