// What the address of a Socket.IO server, such as "https://example.org:8443/lobby", stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/packet.h"
#include "engine/net/web_socket.h"

namespace engine {

struct ServerAddress {
  WebSocketAddress link;
  std::string nameSpace;  // The address's path. The link always goes to "/socket.io/".
};

// None unless `address` is a well-formed http, https, ws or wss address without a user name.
std::optional<ServerAddress> ParseServerAddress(std::string_view address, EngineIoVersion version);

}  // namespace engine
