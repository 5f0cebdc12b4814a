// A stand-in for the lobby server, for development and tests. It reads no clock and opens no
// socket: its owner hands in the time and the links.
//
// An app that comes back on a new connection does not sign in again, so a request's `sender` is all
// the identity there is. Never serve this beyond the machine it runs on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lobby_server/accounts.h"
#include "lobby_server/connection.h"
#include "lobby_server/tables.h"

namespace lobby_server {

class Server {
 public:
  struct Setup {
    std::shared_ptr<util::DataFolder> dataFolder = std::make_shared<util::MemoryFolder>();
    std::uint64_t seed = 0;
    double now = 0;  // Seconds since 1970.
  };

  // Raises `util::DataError` when the accounts' file cannot be read.
  explicit Server(Setup setup);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Takes over an open link. `target` is the path and query of its opening request.
  void Accept(std::unique_ptr<engine::WebSocket> link, std::string_view target);
  // Answers what has arrived, and takes every step that is due by `now`.
  void Poll(double now);

  // Shows a text to every connected user.
  void Announce(std::string message);

  double now() const { return world_.now; }
  Settings& settings() { return world_.settings; }
  Accounts& accounts() { return accounts_; }
  Tables& tables() { return tables_; }
  util::Log& log() { return world_.environment.log(); }

 private:
  using Peer = std::shared_ptr<Connection>;
  using Route = std::function<std::string(const Peer&, std::string_view json)>;

  template <class Request, class Handler>
  void On(Handler handle, const char* event = Request::kEvent);
  template <class Request>
  void OnMove();
  void RouteAccountRequests();
  void RouteTableRequests();
  std::string Respond(const Peer& peer, const std::string& event, std::string_view json);

  World world_;
  Accounts accounts_{world_};
  Tables tables_{world_, accounts_};
  std::map<std::string, Route> routes_;
  std::vector<Peer> peers_;
  int acceptedCount_ = 0;
};

// The JSON of a reply that refuses a request.
std::string ErrorReply(const requests::ResponseError& error);

}  // namespace lobby_server
