/*
 * Checks Socket.IO packets against their text in both directions, and the splitting of server
 * addresses into link and namespace. Unreadable packets raise a DecodeError, while bad addresses
 * give an empty result.
 */
#include "engine/net/packet.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/net/server_address.h"

namespace engine {
namespace {

using Type = Packet::Type;

TEST(Packet, ReadsAndWritesEachForm) {
  // The first digit is the Engine.IO type and, after a 4, the second is the Socket.IO type. In the
  // "bid" case 12 is the ack id, and "z" stays before "a": the order of keys is kept.
  const std::pair<std::string, Packet> cases[] = {
      {R"(0{"sid":"a"})", {.type = Type::Open, .data = R"({"sid":"a"})"}},
      {"2probe", {.type = Type::Ping, .data = "probe"}},
      {"40", {.type = Type::Connect}},
      {"41/lobby,", {Type::Disconnect, "/lobby"}},
      {R"(42["a\"b"])", {.type = Type::Event, .event = "a\"b", .data = "[]"}},
      {R"(42/lobby,12["bid",{"z":1,"a":2},3])",
       {Type::Event, "/lobby", 12, "bid", R"([{"z":1,"a":2},3])"}},
      {"430[]", {.type = Type::Ack, .ackId = 0, .data = "[]"}},
      {R"(44/x,"no")", {.type = Type::ConnectError, .nameSpace = "/x", .data = R"("no")"}},
  };
  for (const auto& [text, packet] : cases) {
    EXPECT_EQ(DecodePacket(text), packet) << text;
    EXPECT_EQ(EncodePacket(packet), text);
  }
  // Kept out of the table because it is only read: the written form ends the namespace with a
  // comma.
  EXPECT_EQ(DecodePacket("40/lobby").nameSpace, "/lobby");
}

TEST(Packet, RefusesWhatItCannotRead) {
  // Besides broken syntax, these go past limits: an ack id too long for an integer, a number
  // beyond double, very deep nesting and a text of 5 MiB.
  const std::string cases[] = {"",
                               "4",
                               "9",
                               "42",
                               "42[]",
                               "42[7]",
                               R"(42{"a":1})",
                               R"(42["a")",
                               "43[{}]",
                               "4399999999999999999999[]",
                               R"(451-["binary"])",
                               R"(42["a",1e999])",
                               R"(42["deep",)" + std::string(100'000, '['),
                               R"(42["large",")" + std::string(5 << 20, 'x') + R"("])"};
  for (const std::string& text : cases) {
    EXPECT_THROW(DecodePacket(text), util::DecodeError) << text.substr(0, 40);
  }
}

std::string Parsed(std::string_view address) {
  const auto server = ParseServerAddress(address, EngineIoVersion::V4);
  if (!server) return "invalid";
  return fmt::format("{} {} {} {}", server->link.isSecure ? "tls" : "tcp", server->link.host,
                     server->link.port, server->nameSpace);
}

TEST(ServerAddress, ThePathIsTheNamespace) {
  // Without a port, 443 is used for secure schemes and 80 for the others.
  EXPECT_EQ(Parsed("http://a.example:8080/lobby"), "tcp a.example 8080 /lobby");
  EXPECT_EQ(Parsed("HTTPS://a.example"), "tls a.example 443 /");
  EXPECT_EQ(Parsed("ws://[::1]/lobby#top"), "tcp ::1 80 /lobby");
  EXPECT_EQ(ParseServerAddress("wss://a/lobby?key=1", EngineIoVersion::V3)->link.target,
            "/socket.io/?EIO=3&transport=websocket&key=1");

  // 65536 is one past the highest port, and a line break would end the request line early.
  for (const char* address :
       {"", "a.example", "ftp://a", "http://", "http://a:", "http://a:65536", "http://a:8x",
        "http://u@a", "http://[::1", "http://a/?\r\nHost: b"}) {
    EXPECT_EQ(Parsed(address), "invalid") << address;
  }
}

}  // namespace
}  // namespace engine
