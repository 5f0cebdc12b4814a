// A Socket.IO server (Engine.IO 4) for one client, with no mind of its own: it lets the client in,
// notes its requests, and says what the test tells it to. It asks for no heartbeats.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/net/memory_web_sockets.h"
#include "engine/net/packet.h"

namespace driver {

class ScriptedServer {
 public:
  struct Request {
    std::string event;
    std::string json;
    std::optional<std::int64_t> ackId;
  };

  ScriptedServer(MemoryWebSockets& network, int port);
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;
  ~ScriptedServer() { network_.StopListening(port_); }

  // Reads what the client has sent. Once a frame.
  void Poll();

  // Every request so far, oldest first.
  const std::vector<Request>& requests();

  void Reply(const Request& request, std::string_view json);
  // Answers the newest request.
  void Reply(std::string_view json) { Reply(requests().at(requests().size() - 1), json); }
  void Push(std::string_view event, std::string_view json);
  void SendRaw(std::string text);

 private:
  void Receive(const engine::Packet& packet);
  void Send(engine::Packet packet);

  MemoryWebSockets& network_;
  int port_;
  std::unique_ptr<engine::WebSocket> link_;
  std::string nameSpace_;
  std::vector<Request> requests_;
};

}  // namespace driver
