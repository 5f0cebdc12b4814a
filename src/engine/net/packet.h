// The text packets of Socket.IO together with the Engine.IO packets that carry them, one to a
// WebSocket message, for clients and servers alike:
//
//   0{"sid":"a","pingInterval":25000,"pingTimeout":20000}    Open
//   40/lobby,                                                Connect to a namespace
//   42/lobby,7["takeBidRequest",{"bid":17}]                  Event that wants acknowledgement 7
//   43/lobby,7[{"hasError":false}]                           Ack
//
// Binary packets are not supported: a binary acknowledgement is only known by its number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/record.h"

namespace engine {

// Engine.IO 3 is what Socket.IO 2 speaks: there the client sends the pings and is put into the root
// namespace unasked. In 4 the server sends the pings.
enum class EngineIoVersion { V3 = 3, V4 = 4 };

inline constexpr char kRootNamespace[] = "/";

struct Packet {
  enum class Type { Open, Close, Ping, Pong, Noop, Connect, Disconnect, Event, Ack, ConnectError };

  Type type = Type::Noop;
  std::string nameSpace = kRootNamespace;  // From `Connect` on.
  std::optional<std::int64_t> ackId;       // Of an `Ack`, and of an `Event` that wants one.
  std::string event;                       // The name of an `Event`.
  // For `Event` and `Ack` the arguments, as a JSON array. Otherwise whatever follows the header.
  std::string data;

  bool operator==(const Packet&) const = default;
};

// The data of an `Open` packet.
struct Handshake {
  std::string sid;
  std::vector<std::string> upgrades;
  int pingInterval = 25'000;  // Milliseconds.
  int pingTimeout = 20'000;

  void Fields(util::Archive& field) {
    field("sid", sid);
    field("upgrades", upgrades);
    field("pingInterval", pingInterval);
    field("pingTimeout", pingTimeout);
  }
};

std::string EncodePacket(const Packet& packet);

// Raises `util::DecodeError`, which never quotes the text.
Packet DecodePacket(std::string_view text);

// The namespace and number of an acknowledgement, even one whose arguments cannot be read or that
// is binary, and the namespace and name of an event whose arguments cannot be read; without
// arguments. None for any other text.
std::optional<Packet> DecodeHeader(std::string_view text);

}  // namespace engine
