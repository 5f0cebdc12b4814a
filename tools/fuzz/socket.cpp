/*
 * Plays the lines of the input as server messages to two clients over an in-memory network, one
 * for each Engine.IO version. A line is first decoded and encoded by itself, then sent to both
 * clients, whose clocks move on with it. What a client sends in return must decode too. Text that
 * cannot be decoded is fine in the first check, while any other exception leaves `FeedSocket` and
 * so counts as a finding.
 */
#include "engine/net/socket.h"

#include "driver/net/memory_web_sockets.h"
#include "fuzz/targets.h"
#include "simulate/common/referee.h"
#include "util/json.h"

namespace fuzz {
namespace {

using engine::Packet;

constexpr int kPort = 80;
constexpr double kFrameTime = 1.0 / 60;
constexpr double kPause = 7;

std::optional<Packet> TryToDecode(std::string_view text) try {
  return engine::DecodePacket(text);
} catch (const util::DecodeError&) {
  return std::nullopt;
}

void CheckRoundTrip(std::string_view text) {
  const std::optional<Packet> packet = TryToDecode(text);
  if (!packet || (packet->type != Packet::Type::Event && packet->type != Packet::Type::Ack)) return;
  const std::string encoded = engine::EncodePacket(*packet);
  simulate::Require(engine::DecodePacket(encoded) == *packet, "{} reads back differently", encoded);
}

// A client that always has a request under way.
class Client : public util::Lifetime {
 public:
  explicit Client(engine::EngineIoVersion version) : sockets_(&network_, {.version = version}) {
    // `server_` is empty until this listener gets the link, and `Wait` uses it unchecked, so
    // listening must come before the first `Wait`.
    network_.Listen(kPort, [this](auto link, const auto&) { server_ = std::move(link); });
    socket_.On("push", *this, [this](const std::string& arguments) { Answer(arguments); });
    socket_.On(engine::ConnectionEvent::Connect, *this, [this](const auto&) { Answer("[]"); });
    Wait(0);
  }

  void Receive(std::string_view line) {
    if (!line.empty()) server_->Send(std::string(line));
    Wait(line.empty() ? kPause : kFrameTime);
  }

 private:
  void Wait(double seconds) {
    sockets_.Poll(now_ += seconds);
    while (const auto event = server_->Poll()) {
      // The packet is dropped: the call is here to throw if the client sent something unreadable.
      if (event->kind == engine::WebSocketEvent::Kind::Message) engine::DecodePacket(event->text);
    }
  }

  void Answer(const std::string& arguments) {
    simulate::Require(util::ParseJson(arguments).is_array(), "{} is no list", arguments);
    socket_.Emit("request", "{}", [this](const std::string& reply) { Answer(reply); });
  }

  driver::MemoryWebSockets network_;
  std::unique_ptr<engine::WebSocket> server_;
  engine::SocketManager sockets_;
  engine::Socket& socket_ = sockets_.Connect(fmt::format("http://server:{}/lobby", kPort));
  double now_ = 0;
};

}  // namespace

void FeedSocket(std::string_view lines) {
  Client older(engine::EngineIoVersion::V3);
  Client newer(engine::EngineIoVersion::V4);
  while (!lines.empty()) {
    const std::string_view line = lines.substr(0, lines.find('\n'));
    // The last line may lack its newline: for "ab" the sum is 3 but only 2 characters are left,
    // and `remove_prefix` must not go past the end.
    lines.remove_prefix(std::min(line.size() + 1, lines.size()));
    CheckRoundTrip(line);
    older.Receive(line);
    newer.Receive(line);
  }
}

}  // namespace fuzz
