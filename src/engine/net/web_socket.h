// The WebSocket port: text messages over a link that never makes its caller wait.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WebSocketAddress {
  bool isSecure = false;
  std::string host;  // A name or a numeric address; IPv6 without brackets.
  int port = 0;
  std::string target;  // The path and query of the opening request.
};

// A link reports `Opened`, any number of `Message`s and `Closed`; one that fails to open, only
// `Closed`.
struct WebSocketEvent {
  enum class Kind { Opened, Message, Closed };

  Kind kind = Kind::Closed;
  std::string text;  // The message, or why the link closed.
  // With `Closed`: the app ended the link, as what the server sent broke the protocol (a text
  // message that is not UTF-8, say, or one too large to read).
  bool isServerAtFault = false;
};

// One end of a link. Destroying it closes the link, after what was sent has gone out.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  // Lost unless the link is open.
  virtual void Send(std::string message) = 0;
  // The oldest event not yet taken.
  virtual std::optional<WebSocketEvent> Poll() = 0;
};

class WebSocketPort {
 public:
  virtual ~WebSocketPort() = default;

  // Starts to open a link, which must not outlive the port. It sets no time limit.
  virtual std::unique_ptr<WebSocket> Open(const WebSocketAddress& address) = 0;
};

}  // namespace engine
