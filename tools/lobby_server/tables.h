// All the tables. A user sits at one at most, and a table ends when its last user has gone.
#pragma once

#include <map>

#include "lobby_server/table.h"

namespace lobby_server {

class Tables {
 public:
  struct Place {
    Table& table;
    int seat;
  };

  Tables(World& world, Accounts& accounts) : world_(world), accounts_(accounts) {}

  // Null for a user without a seat. Valid until the server's next `Poll`.
  const Table* TableOf(std::string_view userId) const;

  // Nobody joins a game that has begun. A user who still sits elsewhere leaves that table.
  requests::SearchAndJoinGameRequest::Result Search(
      const requests::SearchAndJoinGameRequest& request, std::weak_ptr<Connection> connection);
  requests::ReconnectWithRoomRequest::Result Reconnect(
      const requests::ReconnectWithRoomRequest& request, std::weak_ptr<Connection> connection);

  // The place of the request's sender, whose updates go to `connection` from now on. The game and
  // round that a request names are not checked: an app that is catching up still sends old ones.
  Place Locate(const requests::StandardRoomRequest& request, std::weak_ptr<Connection> connection);
  void Unseat(std::string_view userId);

  void Advance();

  Observer observer;

 private:
  Table::Kind KindWanted(const requests::SearchAndJoinGameRequest& request) const;
  // Null when a new table is needed.
  Table* FindWaiting(const requests::SearchAndJoinGameRequest& request);
  Table& Open(const Table::Kind& kind);

  World& world_;
  Accounts& accounts_;
  std::map<int, Table> tables_;  // By room id.
};

}  // namespace lobby_server
