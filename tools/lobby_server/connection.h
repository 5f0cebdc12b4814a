// The server's end of one Socket.IO connection: handshake, heartbeat, requests and pushes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/packet.h"
#include "engine/net/web_socket.h"

namespace lobby_server {

class Connection {
 public:
  // Takes an event's name and the JSON of its argument, and gives the JSON of the reply.
  using Responder = std::function<std::string(const std::string& event, std::string_view json)>;

  Connection(std::unique_ptr<engine::WebSocket> link, engine::EngineIoVersion version,
             std::string id, double now);

  // Answers what has arrived. False once the peer has gone or fallen silent.
  bool Poll(double now, const Responder& respond);

  // A push that the peer's own request causes goes out after the reply to it: the app counts the
  // reply as the event before.
  void Push(std::string event, std::string_view json);

 private:
  bool Receive(const std::string& text, const Responder& respond);
  void Join(const std::string& nameSpace);
  void Answer(const engine::Packet& request, const Responder& respond);
  void Send(const engine::Packet& packet);

  std::unique_ptr<engine::WebSocket> link_;
  engine::EngineIoVersion version_;
  engine::Handshake handshake_;
  std::optional<std::string> nameSpace_;
  double lastHeard_;
  double lastPing_;
  bool isAnswering_ = false;
  std::vector<engine::Packet> heldPushes_;
};

}  // namespace lobby_server
