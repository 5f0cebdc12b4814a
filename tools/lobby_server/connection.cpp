/*
 * Runs the server's side of Engine.IO and Socket.IO over one WebSocket. `Poll` drains the link and
 * `Receive` sorts the packets; events on the joined namespace go through `Answer` to the
 * responder, whose reply goes back as an ack. The owner has to keep polling, since the heartbeat
 * and the timeout are checked only there.
 */
#include "lobby_server/connection.h"

#include <utility>

#include "util/log.h"

namespace lobby_server {
namespace {

using engine::EngineIoVersion;
using engine::Packet;
using Kind = engine::WebSocketEvent::Kind;
using Type = Packet::Type;

constexpr char kLobbyNamespace[] = "/lobby";
constexpr double kMillisecond = 0.001;

}  // namespace

Connection::Connection(std::unique_ptr<engine::WebSocket> link, EngineIoVersion version,
                       std::string id, double now)
    : link_(std::move(link)),
      version_(version),
      handshake_{.sid = std::move(id)},
      lastHeard_(now),
      lastPing_(now) {
  Send({.type = Type::Open, .data = util::ToJson(handshake_)});
  // A version 3 client is joined to the root namespace unasked; a version 4 client has to send a
  // Connect first.
  if (version_ == EngineIoVersion::V3) Join(engine::kRootNamespace);
}

bool Connection::Poll(double now, const Responder& respond) {
  while (const auto event = link_->Poll()) {
    lastHeard_ = now;
    if (event->kind == Kind::Closed) return false;
    if (event->kind == Kind::Message && !Receive(event->text, respond)) return false;
  }
  const double interval = handshake_.pingInterval * kMillisecond;
  // Only in version 4 does the server ping. In version 3 the client does, and `Receive` answers
  // it.
  if (version_ == EngineIoVersion::V4 && now >= lastPing_ + interval) {
    lastPing_ = now;
    Send({.type = Type::Ping});
  }
  // Whatever arrives ends the silence, not just a Pong. With an interval of 25000 and a timeout of
  // 20000, the link is given up 45 seconds after the last event.
  return now < lastHeard_ + interval + handshake_.pingTimeout * kMillisecond;
}

void Connection::Push(std::string event, std::string_view json) {
  // Before a join there is no namespace to address, so the push is dropped, not kept for later.
  if (!nameSpace_) return;
  const Packet push{.type = Type::Event,
                    .nameSpace = *nameSpace_,
                    .event = std::move(event),
                    .data = fmt::format("[{}]", json)};
  isAnswering_ ? heldPushes_.push_back(push) : Send(push);
}

bool Connection::Receive(const std::string& text, const Responder& respond) {
  Packet packet;
  try {
    packet = engine::DecodePacket(text);
  } catch (const util::DecodeError& error) {
    util::LogWarning("Dropped a packet: {}", error.what());
  }
  // An unset `nameSpace_` equals no string, so events that come before a join are ignored.
  const bool isJoined = packet.nameSpace == nameSpace_;
  if (packet.type == Type::Ping) Send({.type = Type::Pong, .data = packet.data});
  if (packet.type == Type::Connect) Join(packet.nameSpace);
  if (packet.type == Type::Event && isJoined) Answer(packet, respond);
  return packet.type != Type::Close && !(packet.type == Type::Disconnect && isJoined);
}

void Connection::Join(const std::string& nameSpace) {
  const bool isOld = version_ == EngineIoVersion::V3;
  if (nameSpace != kLobbyNamespace && nameSpace != engine::kRootNamespace) {
    const char* reason = isOld ? R"("Invalid namespace")" : R"({"message":"Invalid namespace"})";
    return Send({.type = Type::ConnectError, .nameSpace = nameSpace, .data = reason});
  }
  // One namespace at a time: a version 3 client that goes on to `/lobby` gets no more answers on
  // the root.
  nameSpace_ = nameSpace;
  Send({.type = Type::Connect,
        .nameSpace = nameSpace,
        .data = isOld ? "" : fmt::format(R"({{"sid":"{}"}})", handshake_.sid)});
}

void Connection::Answer(const Packet& request, const Responder& respond) {
  // Strips the brackets of the argument array: `[{"a":1}]` becomes `{"a":1}`. The view is valid
  // only as long as `request`.
  const std::string_view argument =
      std::string_view(request.data).substr(1, request.data.size() - 2);
  isAnswering_ = true;
  const std::string reply = respond(request.event, argument);
  isAnswering_ = false;
  if (request.ackId) {
    Send({.type = Type::Ack,
          .nameSpace = request.nameSpace,
          .ackId = request.ackId,
          .data = fmt::format("[{}]", reply)});
  }
  // The list is emptied before the first push goes out; the pushes keep their order.
  for (const Packet& push : std::exchange(heldPushes_, {})) Send(push);
}

void Connection::Send(const Packet& packet) { link_->Send(engine::EncodePacket(packet)); }

}  // namespace lobby_server
