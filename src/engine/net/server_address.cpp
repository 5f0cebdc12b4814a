/*
 * Reads an address from left to right, with each step cutting its part off the front of the view:
 * scheme, host and port, path, query. The scheme sets the default port, which a port in the
 * address then replaces, so it has to be read first. A part that does not fit makes the whole
 * result empty, and whatever was filled in by then is dropped.
 */
#include "engine/net/server_address.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "util/text.h"

namespace engine {
namespace {

constexpr int kPlainPort = 80;
constexpr int kSecurePort = 443;
constexpr int kHighestPort = 65535;

// Addresses also come from the server, and end up in the lines of an HTTP request.
bool IsVisibleAscii(char letter) { return letter > ' ' && letter <= '~'; }

// Cuts `text` ahead of the first of `delimiters` and returns the front.
std::string_view TakeUntil(std::string_view& text, std::string_view delimiters) {
  // The delimiter stays in `text` for the next step to test. Without one, the front is all of
  // `text`.
  const std::string_view front = text.substr(0, text.find_first_of(delimiters));
  text.remove_prefix(front.size());
  return front;
}

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool ReadScheme(std::string_view& text, WebSocketAddress& link) {
  const std::string scheme = util::ToLower(TakeUntil(text, ":"));
  link.isSecure = scheme == "https" || scheme == "wss";
  link.port = link.isSecure ? kSecurePort : kPlainPort;
  return (link.isSecure || scheme == "http" || scheme == "ws") && Skip(text, "://");
}

bool ReadPort(std::string_view text, int& port) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, port);
  // `stop == end` refuses "80x", and the range refuses 0, -1 and 65536.
  return error == std::errc{} && stop == end && port > 0 && port <= kHighestPort;
}

bool ReadHostAndPort(std::string_view text, WebSocketAddress& link) {
  const bool isBracketed = Skip(text, "[");
  // "[::1]:8443" gives the host "::1" without its brackets. Stopping at "@" leaves a rest that is
  // neither empty nor a port, which is how a user name is refused.
  link.host = TakeUntil(text, isBracketed ? "]@" : ":@");
  if (link.host.empty() || (isBracketed && !Skip(text, "]"))) return false;
  return text.empty() || (Skip(text, ":") && ReadPort(text, link.port));
}

}  // namespace

std::optional<ServerAddress> ParseServerAddress(std::string_view address, EngineIoVersion version) {
  ServerAddress server;
  if (!std::ranges::all_of(address, IsVisibleAscii) || !ReadScheme(address, server.link) ||
      !ReadHostAndPort(TakeUntil(address, "/?#"), server.link)) {
    return std::nullopt;
  }
  const std::string_view path = TakeUntil(address, "?#");
  server.nameSpace = path.empty() ? kRootNamespace : path;
  server.link.target =
      fmt::format("/socket.io/?EIO={}&transport=websocket", static_cast<int>(version));
  // The address's query joins the link's own parameters, and a fragment is dropped: "/lobby?x=1#y"
  // adds "&x=1".
  if (Skip(address, "?")) server.link.target += fmt::format("&{}", TakeUntil(address, "#"));
  return server;
}

}  // namespace engine
