// A network in memory. Give each app one of its own, and let a server listen on all of them: then
// one app's links can be cut while the others play on. What one end sends, the other can take at
// once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_socket.h"

namespace driver {

class MemoryWebSockets final : public engine::WebSocketPort {
 public:
  // Receives the server's end of each new link. That end is open already and reports no `Opened`.
  using Acceptor =
      std::function<void(std::unique_ptr<engine::WebSocket> link, const engine::WebSocketAddress&)>;

  // On every host. A link to a port where nobody listens is refused.
  void Listen(int port, Acceptor acceptor) { acceptors_[port] = std::move(acceptor); }
  void StopListening(int port) { acceptors_.erase(port); }

  // Closes every link at both ends. Messages not yet taken are lost.
  void CutLinks();
  // Every link goes dead, and neither end is told.
  void SilenceLinks();

  std::unique_ptr<engine::WebSocket> Open(const engine::WebSocketAddress& address) override;

  bool isRefusing = false;  // New links fail at once.
  bool isSilent = false;    // New links are never answered.
  std::vector<engine::WebSocketAddress> attempts;

 private:
  struct Link;
  class End;

  std::map<int, Acceptor> acceptors_;
  std::vector<std::weak_ptr<Link>> links_;
};

}  // namespace driver
