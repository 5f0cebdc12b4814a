// Accepts WebSockets on the loopback address. All its work happens inside `Run`, on that thread.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/net/web_socket.h"

namespace lobby_server {

class Listener {
 public:
  // Receives each open link with the path and query of its opening request.
  using Acceptor = std::function<void(std::unique_ptr<engine::WebSocket>, std::string_view target)>;

  // Port 0 stands for any free one. Raises `std::runtime_error` when the port is taken.
  explicit Listener(int port);
  ~Listener();

  int port() const;

  // Calls `tick` many times a second, until SIGINT or SIGTERM. The links must not outlive the
  // listener.
  void Run(const Acceptor& accept, const std::function<void()>& tick);

 private:
  struct Network;

  std::unique_ptr<Network> network_;
};

}  // namespace lobby_server
