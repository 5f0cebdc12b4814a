/*
 * Plays the server's half of the protocol by hand. A new link is greeted with a handshake; Poll
 * then decodes what arrives, and Receive answers a connect or notes an event as a request. Replies
 * and pushes go out through Send, which stamps the client's namespace on them, whereas SendRaw
 * bypasses the encoding.
 */
#include "driver/net/scripted_server.h"

#include <fmt/core.h>

#include <limits>

namespace driver {

using engine::Packet;

ScriptedServer::ScriptedServer(MemoryWebSockets& network, int port)
    : network_(network), port_(port) {
  network.Listen(port, [this](std::unique_ptr<engine::WebSocket> link, const auto&) {
    // A second link replaces the first, whose end closes as it is destroyed. The requests noted so
    // far stay.
    link_ = std::move(link);
    const engine::Handshake handshake{.pingInterval = std::numeric_limits<int>::max()};
    Send({.type = Packet::Type::Open, .data = util::ToJson(handshake)});
  });
}

void ScriptedServer::Poll() {
  while (const auto event = link_ ? link_->Poll() : std::nullopt) {
    if (event->kind == engine::WebSocketEvent::Kind::Message) {
      Receive(engine::DecodePacket(event->text));
    }
  }
}

const std::vector<ScriptedServer::Request>& ScriptedServer::requests() {
  Poll();
  return requests_;
}

void ScriptedServer::Reply(const Request& request, std::string_view json) {
  // The payload is a list of arguments, so {"a":1} travels as [{"a":1}].
  Send({.type = Packet::Type::Ack, .ackId = request.ackId, .data = fmt::format("[{}]", json)});
}

void ScriptedServer::Push(std::string_view event, std::string_view json) {
  Send({.type = Packet::Type::Event,
        .event = std::string(event),
        .data = fmt::format("[{}]", json)});
}

void ScriptedServer::SendRaw(std::string text) {
  if (link_) link_->Send(std::move(text));
}

void ScriptedServer::Receive(const Packet& packet) {
  if (packet.type == Packet::Type::Connect) {
    nameSpace_ = packet.nameSpace;
    Send({.type = Packet::Type::Connect, .data = R"({"sid":"scripted"})"});
  } else if (packet.type == Packet::Type::Event) {
    // Strips the brackets again: [{"a":1}] is noted as {"a":1}. The data must have them, and
    // several arguments would stay together in one text.
    const std::string argument = packet.data.substr(1, packet.data.size() - 2);
    requests_.push_back({packet.event, argument, packet.ackId});
  }
}

void ScriptedServer::Send(Packet packet) {
  packet.nameSpace = nameSpace_;
  SendRaw(engine::EncodePacket(packet));
}

}  // namespace driver
