// The real network layers against real servers, on loopback and in real time.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/net/socket.h"
#include "peers/node_process.h"
#include "platform/net/beast_web_sockets.h"
#include "platform/net/curl_http.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using engine::ConnectionEvent;
using engine::EngineIoVersion;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Starts the server script and takes the first line it prints as its port. The constructor
// therefore returns only once that line is there.
struct Server {
  explicit Server(std::vector<std::string> options = {})
      : process("server.js", std::move(options)), port(process.ReadLine()) {}

  // The origin is a scheme and a host without a port, so that tests can reach the same server
  // under another name or over TLS.
  std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
    return fmt::format("{}:{}{}", origin, port, path);
  }

  // Must stay ahead of port, which is initialised by reading from it.
  NodeProcess process;
  std::string port;
};

// Seconds on a clock that never goes back, so that a change of the system time cannot upset the
// timers fed by Poll.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The condition is tested before the first frame and again after each one. An event that never
// comes ends the test with an exception after 30 seconds instead of blocking it.
void RunFramesUntil(const util::Action& frame, const std::function<bool()>& isDone,
                    std::chrono::milliseconds frameTime = std::chrono::milliseconds(2)) {
  constexpr double kPatience = 30;
  for (const double start = Now(); !isDone(); frame()) {
    if (Now() - start > kPatience) throw std::runtime_error("the awaited event never came");
    std::this_thread::sleep_for(frameTime);
  }
}

// Connects and returns at the first event of whatever kind, so events.front() tells how the
// attempt ended: "connect" or the text of the error. The short delay and the many attempts let it
// keep trying while a server restarts.
struct Client : util::Lifetime {
  Client(const std::string& address, EngineIoVersion version = EngineIoVersion::V4,
         std::string trusted = {})
      : port(std::move(trusted)),
        sockets(&port, {.version = version, .reconnectionDelay = 0.1, .reconnectionAttempts = 999}),
        socket(sockets.Connect(address)) {
    socket.On(ConnectionEvent::Connect, *this, [this](auto&) { events.push_back("connect"); });
    socket.On(ConnectionEvent::Reconnect, *this, [this](auto&) { events.push_back("reconnect"); });
    socket.On(ConnectionEvent::Disconnect, *this, [this](auto&) { events.push_back("lost"); });
    socket.On(ConnectionEvent::ConnectError, *this,
              [this](auto& info) { events.push_back(info.error); });
    RunUntil([this] { return !events.empty(); });
  }

  void RunUntil(const std::function<bool()>& isDone) {
    RunFramesUntil([this] { sockets.Poll(Now()); }, isDone);
  }

  // Returns the arguments of the acknowledgement as the text of a JSON array. Such text has at
  // least its two brackets, so an empty reply means that none has come yet.
  std::string Echo(const std::string& json) {
    std::string reply;
    socket.Emit("echo", json, [&](const std::string& arguments) { reply = arguments; });
    RunUntil([&] { return !reply.empty(); });
    return reply;
  }

  // The order of these members matters: sockets is given the address of port, and socket refers to
  // something that sockets made. Destruction runs the other way round.
  platform::BeastWebSockets port;
  engine::SocketManager sockets;
  engine::Socket& socket;
  std::vector<std::string> events;
};

class RealSocketIo : public testing::TestWithParam<EngineIoVersion> {
 protected:
  // Engine.IO 3 is the protocol beneath Socket.IO 2, and Engine.IO 4 the one beneath Socket.IO 4,
  // hence the different numbers.
  std::string version = GetParam() == EngineIoVersion::V3 ? "version=2" : "version=4";
  // Optional so that a test can stop the server and start another. It is built from version, which
  // must be declared before it.
  std::optional<Server> server{std::vector{version}};
};

INSTANTIATE_TEST_SUITE_P(, RealSocketIo, testing::Values(EngineIoVersion::V3, EngineIoVersion::V4),
                         [](const auto& test) {
                           return fmt::format("EngineIo{}", static_cast<int>(test.param));
                         });

TEST_P(RealSocketIo, AcknowledgesAndPushesInEachNamespace) {
  for (const std::string path : {"/lobby", "/"}) {
    Client client(server->Url(path), GetParam());
    ASSERT_THAT(client.events, ElementsAre("connect"));
    // The format pads an empty string with 200000 times "x", and doubled braces print as one. The
    // value thus tests a long message and characters of three and four bytes, and it must come
    // back byte for byte.
    const std::string value = fmt::format(R"({{"name":"রহিম 🂡","long":"{:x<200000}"}})", "");
    EXPECT_EQ(client.Echo(value), fmt::format(R"([{{"echo":{},"in":"{}"}}])", value, path));

    std::vector<std::string> pushes;
    client.socket.On("pushed", client, [&](auto& arguments) { pushes.push_back(arguments); });
    client.socket.Emit("push", "2");
    // The serial numbers show that both pushes came and in which order.
    client.RunUntil([&] { return pushes.size() == 2; });
    EXPECT_THAT(pushes, ElementsAre(R"([{"serial":1}])", R"([{"serial":2}])"));
  }
}

TEST_P(RealSocketIo, OutlivesTheHeartbeatTimeLimit) {
  Client client(server->Url("/lobby"), GetParam());
  bool hasOutlived = false;
  // With |= a later count that arrives in the same Poll cannot undo the match.
  client.socket.On("heartbeat", client, [&](auto& count) { hasOutlived |= count == "[14]"; });
  client.RunUntil([&] { return hasOutlived; });
  EXPECT_THAT(client.events, ElementsAre("connect"));
}

TEST_P(RealSocketIo, ComesBackAfterAServerRestart) {
  Client client(server->Url("/lobby"), GetParam());
  // The port has to be copied before reset destroys the server that holds it. The new server needs
  // the same one, because the client goes on trying the old address.
  const std::string samePort = "port=" + server->port;
  server.reset();
  bool wasRefused = false;
  client.socket.On(ConnectionEvent::ReconnectError, client, [&](auto&) { wasRefused = true; });
  // Waiting for a refusal makes sure that at least one attempt fails before the server is back.
  client.RunUntil([&] { return wasRefused; });

  server.emplace(std::vector{version, samePort});
  client.RunUntil([&] { return client.socket.IsConnected(); });
  // Each refused attempt was a connect error too, with its cause.
  std::vector<std::string> events = client.events;
  const auto isStep = [](const std::string& event) {
    return event == "connect" || event == "lost" || event == "reconnect";
  };
  // Removes the error texts, whose number depends on timing, and checks that there was at least
  // one. What is left has a fixed order, in which a regained link raises "connect" before
  // "reconnect".
  EXPECT_GE(std::erase_if(events, std::not_fn(isStep)), 1u);
  EXPECT_THAT(events, ElementsAre("connect", "lost", "connect", "reconnect"));
  // An answer shows that the new link carries messages and is not merely reported as open.
  EXPECT_THAT(client.Echo("7"), HasSubstr(R"("echo":7)"));
}

TEST_P(RealSocketIo, AnUnknownNamespaceIsAConnectError) {
  // The refusal is the first event, so it ends the wait in the constructor, and its text is all
  // that the list holds.
  EXPECT_THAT(Client(server->Url("/nowhere"), GetParam()).events,
              ElementsAre(HasSubstr("Invalid namespace")));
}

// One a frame, 15 ms apart, the messages take longer to hand over than the server waits for the
// answer to a ping. A server that gave up would have its close read right after them.
TEST(RealWebSocket, AnswersTheHeartbeatWhileABurstIsHandedOver) {
  const Server server;
  Client client(server.Url("/lobby"));
  int pushes = 0;
  client.socket.On("pushed", client, [&](auto&) { ++pushes; });
  client.socket.Emit("push", "300");
  const auto frame = [&] { client.sockets.Poll(Now()); };
  // At one message a frame, 300 messages take at least 4.5 seconds.
  constexpr std::chrono::milliseconds kFrameTime(15);
  RunFramesUntil(
      frame, [&] { return pushes == 300; }, kFrameTime);
  // A close from the server would be read after the last message. Without this further half second
  // the test could end before "lost" was noted.
  const double quietUntil = Now() + 0.5;
  RunFramesUntil(
      frame, [&] { return Now() > quietUntil; }, kFrameTime);
  EXPECT_THAT(client.events, ElementsAre("connect"));
}

// Quitting the app at a table sends a last "leave".
TEST(RealWebSocket, SendsWhatWasEmittedJustBeforeTheEnd) {
  Server server;
  // The client is a temporary that is destroyed at the end of this statement, with no Poll after
  // the Emit. Its destruction has to see the message out.
  Client(server.Url("/lobby")).socket.Emit("print", R"("goodbye")");
  // The port was the first line of the output and was read by the constructor of Server, so this
  // is the second.
  EXPECT_EQ(server.process.ReadLine(), "goodbye");
}

// The link ends, as the protocol has it, and the log tells why without quoting the frame.
TEST(RealWebSocket, ATextFrameThatIsNotUtf8EndsTheLinkWithAWarning) {
  const LogCapture log;
  const Server server;
  Client client(server.Url("/lobby"));
  client.socket.Emit("garble", "1");
  // Stops at the second event. Polling any longer would let the client connect again and add to
  // the list.
  client.RunUntil([&] { return client.events.size() == 2; });
  EXPECT_THAT(client.events, ElementsAre("connect", "lost"));
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("not valid utf8")));
  EXPECT_FALSE(log.Mentions("garbled"));
}

TEST(RealWebSocket, VerifiesTheCertificateAndTheHostName) {
  const TemporaryFolder folder;
  const Server server({"tls=" + folder.path()});
  // Returns a copy of the first event, since the client that holds it is gone when the statement
  // ends.
  const auto outcome = [&](std::string_view origin, const std::string& trusted) {
    return Client(server.Url("/lobby", origin), EngineIoVersion::V4, trusted).events.front();
  };
  const std::string certificate = folder.PathOf("cert.pem");
  // All three reach the same server. The first attempt succeeds, the second lacks the trusted
  // certificate, and the third trusts it but uses a host name that it does not cover.
  EXPECT_EQ(outcome("https://localhost", certificate), "connect");
  EXPECT_THAT(outcome("https://localhost", ""), HasSubstr("certificate verify failed"));
  EXPECT_THAT(outcome("https://127.0.0.1", certificate), HasSubstr("certificate verify failed"));
}

// Makes one request on a client of its own and waits for the answer. Setting no_proxy to "*" makes
// curl connect directly, even where the environment names a proxy.
engine::HttpResponse Get(const std::string& url, platform::HttpOptions options = {}) {
  ::setenv("no_proxy", "*", /*replace=*/1);
  platform::CurlHttp http(std::move(options));
  // Optional, because an empty response is an answer too and must end the wait.
  std::optional<engine::HttpResponse> answer;
  http.Get(url, [&](const engine::HttpResponse& response) { answer = response; });
  RunFramesUntil([&] { http.Poll(); }, [&] { return answer.has_value(); });
  return *answer;
}

TEST(RealHttp, HandsOverWhatTheServerAnswers) {
  const Server server;
  const engine::HttpResponse text = Get(server.Url("/text"));
  EXPECT_TRUE(text.IsSuccess());
  EXPECT_EQ(text.body, R"({"isOnlineAvailable":true})");
  // The length is given because the body contains a zero byte, at which a plain literal would end.
  EXPECT_EQ(Get(server.Url("/moved")).body, std::string("\x89\0\xff\n", 4));

  // An error status is still an answer: its code and body are handed over, unlike in the network
  // failures of the next test.
  const engine::HttpResponse broken = Get(server.Url("/broken"));
  EXPECT_EQ(broken.status, 503);
  EXPECT_EQ(broken.body, R"({"error":"maintenance"})");
}

TEST(RealHttp, ReportsNetworkFailuresWithoutTheUrl) {
  const Server server;
  // This server is a temporary and is gone after this line, so nothing listens on its port any
  // more. The token in the query serves to show that the error text does not repeat the URL.
  const std::string refused = Server().Url("/text?access_token=secret");
  for (const std::string& url :
       {refused, server.Url("/silent"), server.Url("/huge"), server.Url("/moved-to-file"),
        std::string("file:///dev/null"), std::string()}) {
    SCOPED_TRACE(url);
    // The short patience makes the request itself give up, well before RunFramesUntil would throw.
    const engine::HttpResponse response = Get(url, {.patience = 1});
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_THAT(response.body, IsEmpty());
    EXPECT_THAT(response.error, testing::AllOf(Not(IsEmpty()), Not(HasSubstr("secret"))));
  }
}

TEST(RealHttp, VerifiesTheCertificateAndTheHostName) {
  const TemporaryFolder folder;
  const Server server({"tls=" + folder.path()});
  const platform::HttpOptions trusting{.trustedCertificates = folder.PathOf("cert.pem")};
  // The same three cases as for the web sockets. Here a rejected certificate is a network error,
  // not a response with a status.
  EXPECT_TRUE(Get(server.Url("/text", "https://localhost"), trusting).IsSuccess());
  EXPECT_TRUE(Get(server.Url("/text", "https://localhost")).IsNetworkError());
  EXPECT_TRUE(Get(server.Url("/text", "https://127.0.0.1"), trusting).IsNetworkError());
}

}  // namespace
