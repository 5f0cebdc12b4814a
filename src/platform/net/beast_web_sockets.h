// WebSockets over TCP or TLS, with the certificate and the host name verified.
// All network work happens on a thread that starts with the first link and sleeps while idle.
#pragma once

#include <memory>
#include <string>

#include "engine/net/web_socket.h"

namespace platform {

class BeastWebSockets final : public engine::WebSocketPort {
 public:
  // `trustedCertificates` names a PEM file to trust in place of the system's authorities.
  explicit BeastWebSockets(std::string trustedCertificates = {});
  // Gives the closed links a moment to send their last messages.
  ~BeastWebSockets() override;

  std::unique_ptr<engine::WebSocket> Open(const engine::WebSocketAddress& address) override;

 private:
  class Worker;

  std::string trustedCertificates_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
