/*
 * Drives sockets frame by frame against servers held in memory, on a clock that the tests move by
 * hand. Handlers append to one list, and a run polls the server, then the sockets, and hands back
 * that list emptied, so an expectation covers just what was heard since the last one. The first
 * fixture checks connecting, retrying, ownership of handlers and lost replies. The second repeats
 * its tests for two heartbeat versions, to show what a backlog of messages does to the heartbeat
 * and to a lost link.
 */
#include "engine/net/socket.h"

#include <gmock/gmock.h>

#include "driver/net/scripted_server.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// It names no port, and the fixture's server listens on 80. The path is the namespace that the raw
// frames below carry.
constexpr char kAddress[] = "http://main.invalid/lobby";

// The fixture is itself a Lifetime, so it can be given as the owner of the handlers it sets.
class SocketTest : public testing::Test, public util::Lifetime {
 protected:
  SocketTest() {
    // The order must be that of the enumerators of ConnectionEvent, since the index is cast to one
    // below.
    const Lines names = {"connect",   "timeout",      "attempt", "failed",         "disconnect",
                         "reconnect", "reconnecting", "error",   "reconnect error"};
    for (int index = 0; index < std::ssize(names); ++index) {
      socket.On(static_cast<ConnectionEvent>(index), *this,
                [this, name = names[index]](const ConnectionInfo& info) {
                  // A first connection has attempt 0 and is noted by name alone; a retry adds its
                  // number, as in "error" and "error 1".
                  heard.push_back(info.attempt ? fmt::format("{} {}", name, info.attempt) : name);
                });
    }
  }

  // What the handlers heard meanwhile.
  Lines Run(double seconds) {
    // A sixteenth is exact in binary, so adding it frame after frame brings no rounding error into
    // the clock.
    constexpr double kFrame = 1.0 / 16;
    for (const double end = now + seconds; now < end; now += kFrame) {
      // The server reads what the frame before has sent, and then the sockets get their turn.
      server.Poll();
      sockets.Poll(now);
    }
    return std::exchange(heard, {});
  }

  // Shorter than a frame, so the loop runs exactly once.
  Lines Frame() { return Run(0.01); }
  void Connect() { ASSERT_THAT(Run(0.5), ElementsAre("connect")); }

  // The arguments come as the text of a JSON array: label "first" and the reply 3 are noted as
  // "first[3]".
  Socket::Handler Note(std::string label = {}) {
    return [this, label](const std::string& arguments) { heard.push_back(label + arguments); };
  }

  util::Action Lost(std::string label) {
    return [this, label] { heard.push_back("lost " + label); };
  }

  // Members are built in this order and destroyed in reverse, so the network is there before, and
  // outlives, the server and the manager that refer to it.
  driver::MemoryWebSockets network;
  driver::ScriptedServer server{network, 80};
  // With two attempts, "failed" is heard right after the second one's error.
  SocketManager sockets{&network, {.reconnectionAttempts = 2}};
  Socket& socket = sockets.Connect(kAddress);
  double now = 1000;
  Lines heard;
};

TEST_F(SocketTest, KeepsOneSocketForEachAddress) {
  Connect();
  // Asking again for a known address returns the same socket and opens no second link. The port is
  // part of the address, so 8080 is another socket, which nobody has asked for.
  EXPECT_EQ(&sockets.Connect(kAddress), &socket);
  EXPECT_EQ(sockets.GetSocket("http://main.invalid:8080/lobby"), nullptr);
  EXPECT_THAT(Run(5), IsEmpty());
  EXPECT_EQ(network.attempts.size(), 1u);
}

TEST_F(SocketTest, HandsOverOneMessageAFrameInOrderAcrossSockets) {
  driver::ScriptedServer backup(network, 8080);
  sockets.Connect("http://main.invalid:8080/lobby").On("news", *this, Note("backup"));
  Run(0.5);
  // Run polls the fixture's own server alone, so this one is polled by hand between two runs to
  // let its client connect.
  backup.Poll();
  Run(0.5);
  socket.On("news", *this, Note());
  socket.Emit("first", "{}", Note("first"));
  socket.Emit("second", "{}", Note("second"));

  // Requests are listed in the order they were emitted, so this answers "second" before "first".
  // The order of handing over follows the replies, not the requests.
  server.Reply(server.requests()[1], "1");
  // A ping among the messages takes up no frame: four messages are heard in four frames.
  server.SendRaw("2");
  server.Push("news", "2");
  server.Reply(server.requests()[0], "3");
  backup.Push("news", "0");
  EXPECT_THAT(Frame(), ElementsAre("second[1]"));
  // The other socket's message was sent last, yet it does not wait for the whole backlog of the
  // first socket.
  EXPECT_THAT(Frame(), ElementsAre("backup[0]"));
  EXPECT_THAT(Frame(), ElementsAre("[2]"));
  EXPECT_THAT(Frame(), ElementsAre("first[3]"));
}

TEST_F(SocketTest, DropsWhatIsMalformedRepeatedOrForAnotherNamespace) {
  Connect();
  const LogCapture log;
  socket.On("news", *this, Note());
  // The three requests get the ids 0, 1 and 2, which the raw replies below use.
  socket.Emit("ask", "{}", Note(), Lost("ask"));
  socket.Emit("garbled", "{}", Note(), Lost("garbled"));
  socket.Emit("binary", "{}", Note(), Lost("binary"));
  // Besides broken text there are frames for another namespace, a second handshake, a reply to the
  // unknown id 99, and a reply to id 1 after that request was already told of its loss.
  for (const char* text :
       {R"(42/lobby,["news",{"secret")", "nonsense", R"(42/other,["news",1])", "41/other,",
        "40/lobby,", "0{}", "43/lobby,99[2]", "43/other,1[", R"(43/lobby,1[{"secret")",
        "43/lobby,1[5]", "461/lobby,2[{}]", R"(461-/lobby,2[{"_placeholder":true,"num":0}])"}) {
    server.SendRaw(text);
  }
  server.Reply(server.requests()[0], "3");
  // The second reply to the same request finds nobody waiting, so "[4]" is not heard.
  server.Reply(server.requests()[0], "4");
  // An event that cannot be read reaches its handler with nothing; a reply's request hears that it
  // is lost.
  EXPECT_THAT(Run(1), ElementsAre("", "lost garbled", "lost binary", "[3]"));
  EXPECT_EQ(log.errors.size(), 6u);
  // The word stands in the payloads that are cut short, so a log line that quoted them would show
  // here.
  EXPECT_FALSE(log.Mentions("secret"));
}

TEST_F(SocketTest, HandlersBelongToTheirOwners) {
  Connect();
  // Optional, so that this owner's life can end in the middle of the test.
  std::optional<util::Lifetime> table(std::in_place);
  socket.On("news", *this, Note("replaced"));
  // The same owner and event replace the earlier handler; another owner adds one beside it, called
  // in the order they were set.
  socket.On("news", *this, Note("lobby"));
  socket.On("news", *table, Note("table"));
  server.Push("news", "1");
  EXPECT_THAT(Frame(), ElementsAre("lobby[1]", "table[1]"));

  // The scene that leaves must not take away what the next one has set.
  socket.On(ConnectionEvent::Disconnect, *table, [this](auto&) { heard.push_back("table"); });
  socket.OffConnectionEvents(*this);
  socket.Off("news", *this);
  server.Push("news", "2");
  server.SendRaw("41/lobby,");
  EXPECT_THAT(Run(3), ElementsAre("table[2]", "table"));

  // The end of the owner takes its handlers away without a call to Off, both for "news" and for
  // the disconnection.
  table.reset();
  server.Push("news", "3");
  server.SendRaw("1");
  EXPECT_THAT(Run(1), IsEmpty());
}

TEST_F(SocketTest, EveryFailedAttemptIsAConnectErrorAndAttemptsAreLimited) {
  // The fixture has asked for the connection, but no frame has run yet, so this covers the first
  // attempt too.
  network.isRefusing = true;
  EXPECT_THAT(Run(1.9), ElementsAre("error"));
  EXPECT_THAT(Run(2), ElementsAre("attempt 1", "reconnecting 1", "error 1", "reconnect error 1"));
  EXPECT_THAT(Run(60), ElementsAre("attempt 2", "reconnecting 2", "error 2", "reconnect error 2",
                                   "failed 2"));

  // A requested reconnection counts from 1 again, with its own limit. Nothing is heard for 4.5 s
  // because the delay is 5 s.
  socket.Reconnect(/*delay=*/5, /*attemptLimit=*/1);
  EXPECT_THAT(Run(4.5), IsEmpty());
  EXPECT_THAT(Run(60), ElementsAre("attempt 1", "reconnecting 1", "error 1", "reconnect error 1",
                                   "failed 1"));

  network.isRefusing = false;
  // Without arguments it tries within half a second, even after the socket has given up.
  socket.Reconnect();
  EXPECT_THAT(Run(0.5), ElementsAre("attempt 1", "reconnecting 1", "connect 1", "reconnect 1"));
}

TEST_F(SocketTest, AnUnansweredAttemptTimesOut) {
  network.isSilent = true;
  // The limit falls between 9.5 s and 10.5 s. A timeout is also reported as a connection error,
  // after its own event.
  EXPECT_THAT(Run(9.5), IsEmpty());
  EXPECT_THAT(Run(1), ElementsAre("timeout", "error"));
}

// Each acknowledgement that cannot come is answered once by its loss, in the order sent.
TEST_F(SocketTest, NothingIsCarriedOverALostConnection) {
  Connect();
  socket.Emit("first", "{}", Note(), Lost("first"));
  socket.Emit("second", "{}", Note(), Lost("second"));
  // It has no reply handler, so no reply is awaited and its loss is not reported.
  socket.Emit("unasked", "{}", {}, Lost("unasked"));
  // A copy, to be answered after the link it came by is gone.
  const auto unanswered = server.requests()[0];
  network.CutLinks();
  EXPECT_THAT(Run(1), ElementsAre("lost first", "lost second", "disconnect"));
  // With no connection the request is refused and its loss reported within the call, so the list
  // is read here without running a frame.
  EXPECT_FALSE(socket.Emit("meanwhile", "{}", Note(), Lost("meanwhile")));
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("lost meanwhile"));

  EXPECT_THAT(Run(2), ElementsAre("attempt 1", "reconnecting 1", "connect 1", "reconnect 1"));
  // The late reply must not reach a handler, for its request has already been reported lost.
  server.Reply(unanswered, "{}");
  EXPECT_THAT(Run(1), IsEmpty());
  // Still the three from before the cut: nothing was sent again, and "meanwhile" did not reach the
  // server.
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(SocketTest, TheSwitchHoldsBackAutomaticAttemptsButNotRequestedOnes) {
  // The first connection is not held back by the switch; what it stops is the retry after a loss.
  sockets.SetAutoReconnecting(false);
  Connect();
  // Turning the switch on must come last, or the next cut would be followed by a retry of its own.
  const util::Action resumptions[] = {[this] { socket.Reconnect(); },
                                      [this] { sockets.SetAutoReconnecting(true); }};
  for (const util::Action& resume : resumptions) {
    network.CutLinks();
    EXPECT_THAT(Run(60), ElementsAre("disconnect"));
    resume();
    EXPECT_THAT(Run(0.5), testing::Contains("reconnect 1"));
  }
}

// Whether it is waiting to retry, trying, or connected when it is left.
TEST_F(SocketTest, ALeftSocketMakesNoAttemptOfItsOwnUntilAskedAgain) {
  enum class Left { Waiting, Trying, Connected };
  Connect();
  for (const Left left : {Left::Waiting, Left::Trying, Left::Connected}) {
    SCOPED_TRACE(static_cast<int>(left));
    if (left != Left::Connected) {
      // Refusals leave the socket between two attempts, while silence leaves it in the middle of
      // one.
      network.isRefusing = left == Left::Waiting;
      network.isSilent = left == Left::Trying;
      network.CutLinks();
      Run(2.5);
    }
    ASSERT_EQ(socket.IsConnected(), left == Left::Connected);
    socket.StopReconnecting();
    EXPECT_FALSE(socket.IsReconnecting());

    // The network works again, so an attempt made during the next minute would be counted and
    // could succeed.
    network.isRefusing = network.isSilent = false;
    network.CutLinks();
    const std::size_t attempts = network.attempts.size();
    Run(60);
    EXPECT_EQ(network.attempts.size(), attempts);
    EXPECT_FALSE(socket.IsConnected());
    // Both ways of asking again are covered: Connect with the same address, and Reconnect. The
    // cast makes both branches void, as the conditional operator needs.
    left == Left::Connected ? void(sockets.Connect(kAddress)) : socket.Reconnect();
    EXPECT_TRUE(socket.IsReconnecting());
    EXPECT_THAT(Run(0.5), testing::Contains("reconnect 1"));
    heard.clear();
  }
}

TEST_F(SocketTest, AServerThatFallsSilentIsGivenUp) {
  std::unique_ptr<WebSocket> link;
  // Takes the port over from the scripted server, which leaves the handshake and the pings to the
  // test.
  network.Listen(80, [&](auto accepted, auto&) {
    link = std::move(accepted);
    // Silence is borne for 25 s plus 20 s. After the last ping 44 s pass quietly, and the
    // disconnection comes before 46 s.
    link->Send(R"(0{"pingInterval":25000,"pingTimeout":20000})");
    link->Send("40/lobby,");
  });
  Connect();
  now += 100;  // A ping that came while the app stood still is read before the time is judged.
  link->Send("2");
  network.SilenceLinks();
  EXPECT_THAT(Run(44), IsEmpty());
  EXPECT_THAT(Run(2), ElementsAre("disconnect"));
}

TEST_F(SocketTest, ABadAddressAndAMissingNetworkAreConnectErrors) {
  SocketManager offline(nullptr);
  // The handlers are set after Connect and still hear the error, because it is reported by a later
  // Poll.
  for (Socket* failing : {&sockets.Connect(""), &offline.Connect(kAddress)}) {
    failing->On(ConnectionEvent::ConnectError, *this,
                [&](auto& info) { heard.push_back(info.error); });
  }
  // The offline manager is polled first, so its error comes first in the list.
  offline.Poll(now);
  EXPECT_THAT(Frame(), ElementsAre("there is no network", "the server's address is not valid"));
}

// A server with Socket.IO's heartbeat, one beat a second and half a second to answer it: in
// Engine.IO 4 it pings and times the pongs, in 3 it answers the client's pings.
class HeartbeatPeer {
 public:
  // The peer takes over port 80. It keeps the accepted end, and a later connection replaces it.
  HeartbeatPeer(driver::MemoryWebSockets& network, EngineIoVersion version) : version_(version) {
    network.Listen(80, [this](auto accepted, auto&) {
      link = std::move(accepted);
      link->Send(R"(0{"pingInterval":1000,"pingTimeout":500})");
    });
  }

  void Poll(double now) {
    // Reads until nothing is left; without a link the loop ends at once.
    while (const auto event = link ? link->Poll() : std::nullopt) {
      if (event->text == "40/lobby,") link->Send("40/lobby,");
      // A 2 from the client is a ping, and the comma keeps the answer and the count under the same
      // condition.
      if (event->text == "2") link->Send("3"), ++beats;
      if (event->text == "3") longestAnswer = std::max(longestAnswer, now - pingedAt), ++beats;
    }
    // pingedAt starts at 0, so the first ping goes out once the clock reaches 1.
    if (link && version_ == EngineIoVersion::V4 && now >= pingedAt + 1) {
      link->Send("2");
      pingedAt = now;
    }
  }

  void Push(int serial) { link->Send(fmt::format(R"(42/lobby,["chat",{}])", serial)); }

  std::unique_ptr<WebSocket> link;
  int beats = 0;
  double longestAnswer = 0;  // Seconds from a ping to its pong.

 private:
  EngineIoVersion version_;
  double pingedAt = 0;
};

class SocketBurstTest : public testing::TestWithParam<EngineIoVersion>, public util::Lifetime {
 protected:
  static constexpr double kFrame = 1.0 / 16;

  SocketBurstTest() {
    socket.On("chat", *this, [this](auto& serial) { heard.push_back(serial); });
    socket.On(ConnectionEvent::Disconnect, *this, [this](auto&) { heard.push_back("lost"); });
    // Eight frames, half a second, in which the connection is made; what was heard is dropped.
    Run(8);
  }

  // Checked here since a fatal assertion cannot be used in a constructor.
  void SetUp() override { ASSERT_TRUE(socket.IsConnected()); }

  // Counts frames, not seconds, because the tests expect one message for each frame.
  Lines Run(int frames) {
    for (; frames > 0; --frames, now += kFrame) {
      peer.Poll(now);
      sockets.Poll(now);
    }
    return std::exchange(heard, {});
  }

  Socket::Handler Note(std::string label) {
    return [this, label](const std::string& arguments) { heard.push_back(label + arguments); };
  }

  util::Action Lost(std::string label) {
    return [this, label] { heard.push_back("lost " + label); };
  }

  driver::MemoryWebSockets network;
  HeartbeatPeer peer{network, GetParam()};
  // The bound lies between the burst of 300 that must be handed over and the 600 that must cost
  // the server its link.
  SocketManager sockets{&network, {.version = GetParam(), .mostWaitingMessages = 500}};
  Socket& socket = sockets.Connect(kAddress);
  double now = 0;
  Lines heard;
};

INSTANTIATE_TEST_SUITE_P(, SocketBurstTest,
                         testing::Values(EngineIoVersion::V3, EngineIoVersion::V4),
                         [](const auto& test) {
                           return fmt::format("EngineIo{}", static_cast<int>(test.param));
                         });

// One message a frame for 19 s, while the heartbeat goes on at its own pace.
TEST_P(SocketBurstTest, TheHeartbeatGoesOnWhileABurstIsHandedOver) {
  Lines pushed;
  for (int serial = 1; serial <= 300; ++serial) {
    peer.Push(serial);
    pushed.push_back(fmt::format("[{}]", serial));
  }
  EXPECT_THAT(Run(1), ElementsAre("[1]"));
  EXPECT_TRUE(sockets.HasWaitingMessages());

  Lines handed = Run(299);
  handed.insert(handed.begin(), "[1]");
  EXPECT_EQ(handed, pushed);
  EXPECT_FALSE(sockets.HasWaitingMessages());
  // 300 frames of a sixteenth make 18.75 s, so at one beat a second at least 18 must have passed.
  EXPECT_GE(peer.beats, 18);
  // A ping is sent at the start of a frame, answered by the sockets in that frame, and its pong
  // read in the next: one frame. With version 3 the peer sends no pings and this stays 0.
  EXPECT_LE(peer.longestAnswer, kFrame);
  EXPECT_THAT(Run(100), IsEmpty());
}

// What came before the link was lost is handed over first, and every request that is still
// waiting then hears once that its reply will not come.
TEST_P(SocketBurstTest, ALinkLostBehindWaitingMessagesIsLostAfterThem) {
  socket.Emit("first", "{}", Note("first"), Lost("first"));
  socket.Emit("second", "{}", Note("second"), Lost("second"));
  socket.Emit("third", "{}", Note("third"), Lost("third"));
  Run(1);
  peer.link->Send("43/lobby,0[1]");
  peer.Push(2);
  peer.link->Send(R"(43/lobby,1[{"unfinished")");
  peer.link->Send("2");
  // Destroying the server's end closes the link while all four frames are still unread.
  peer.link.reset();

  const LogCapture log;
  EXPECT_THAT(Run(1), ElementsAre("first[1]"));
  // The loss waits its turn behind the messages, so until then the socket counts as connected and
  // accepts a request, which is later reported lost with the others.
  EXPECT_TRUE(socket.IsConnected());
  EXPECT_TRUE(socket.Emit("meanwhile", "{}", Note("meanwhile"), Lost("meanwhile")));
  EXPECT_THAT(Run(1), ElementsAre("[2]"));
  // The reply to id 1 is cut short, so its request is told of the loss in that message's turn,
  // ahead of the disconnection.
  EXPECT_THAT(Run(1), ElementsAre("lost second"));
  EXPECT_THAT(Run(1), ElementsAre("lost third", "lost meanwhile", "lost"));
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(Run(10), IsEmpty());
}

// The server's link is then ended, as when it sends a frame too large to read, and what waits goes
// with it: the request that waits hears at once that its reply will not come.
TEST_P(SocketBurstTest, AServerThatKeepsMoreWaitingThanTheBoundLosesItsLink) {
  const LogCapture log;
  socket.Emit("first", "{}", Note("first"), Lost("first"));
  Run(1);
  for (int serial = 1; serial <= 600; ++serial) peer.Push(serial);
  // None of the 600 messages is handed over, not even the first.
  EXPECT_THAT(Run(1), ElementsAre("lost first", "lost"));
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("more than the app can take")));
  EXPECT_FALSE(socket.IsConnected());
  EXPECT_FALSE(sockets.HasWaitingMessages());
  // Forty frames are 2.5 s, enough for the socket to come back by itself.
  Run(40);
  EXPECT_TRUE(socket.IsConnected());
}

}  // namespace
}  // namespace engine
