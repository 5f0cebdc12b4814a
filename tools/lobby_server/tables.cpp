/*
 * Seats users at tables and keeps those tables in one map by room id. A search finds a table that
 * waits or opens a new one, gives up the sender's old seat and then joins. Requests from a seated
 * user go through `Locate`, which finds the seat and hands it the newest connection. `Advance`
 * moves the tables on and is the one place that erases them, so a `Table` reference or pointer
 * holds until it runs next.
 */
#include "lobby_server/tables.h"

#include <algorithm>

#include "lobby_server/refusal.h"

namespace lobby_server {
namespace {

using namespace requests;
using TableConfig = ServerConfig::TableConfig;

// The code that users type is a room id of five digits and then the id of the table's kind.
constexpr int kFirstRoomId = 10'000;
constexpr int kRoomIdEnd = 100'000;
// This also keeps the draw in `Open` short: with at most 999 of some 90,000 ids taken, about one
// draw in ninety has to be repeated.
constexpr std::size_t kMostTables = 1'000;

bool IsPrivate(const SearchAndJoinGameRequest& request) {
  return request.accessType == Room::ACCESS_TYPE_PRIVATE;
}

}  // namespace

const Table* Tables::TableOf(std::string_view userId) const {
  for (const auto& [roomId, table] : tables_) {
    if (table.SeatOf(userId) != kNobody) return &table;
  }
  return nullptr;
}

SearchAndJoinGameRequest::Result Tables::Search(const SearchAndJoinGameRequest& request,
                                                std::weak_ptr<Connection> connection) {
  const Chips chips = accounts_.Get(request.sender).chips;
  Table* waiting = FindWaiting(request);
  // A table that waits brings its own kind, so the chips are checked against that table's price
  // and the request's bet is not looked at.
  const Table::Kind kind = waiting ? waiting->kind() : KindWanted(request);
  Require(chips >= kind.chipsRequired, "Insufficient chips");
  Table& table = waiting ? *waiting : Open(kind);
  // The checks above, and the limit in `Open`, come first, so a search they refuse leaves the user
  // in the old seat. Leaving may empty a table, even the one just found, but it stays in the map
  // until `Advance`, so `table` is still valid for `Join`.
  Unseat(request.sender);
  return table.Join(accounts_.Get(request.sender), std::move(connection));
}

Table* Tables::FindWaiting(const SearchAndJoinGameRequest& request) {
  if (IsPrivate(request)) {
    if (request.isCreateNew) return nullptr;
    const auto known = tables_.find(request.roomId);
    // The id of a public table is refused just like an unknown one, so a code cannot lead into a
    // public game.
    Require(known != tables_.end() && known->second.IsPrivate(), "There is no such table",
            ResponseError::kNoRoom);
    Require(known->second.HasFreeSeat(), "The table is full", ResponseError::kRoomFull);
    return &known->second;
  }
  for (auto& [roomId, table] : tables_) {
    const Table::Kind& kind = table.kind();
    const bool isWanted = kind.accessType == request.accessType && kind.tableId == request.tableId;
    // The map is in order of room id, so the lowest id that fits wins. Skipping the previous room
    // keeps a user who searches again from landing at the same table.
    if (isWanted && table.HasFreeSeat() && roomId != request.previousRoomId) return &table;
  }
  return nullptr;
}

// A private kind is asked for by its bet, a public one by its id.
Table::Kind Tables::KindWanted(const SearchAndJoinGameRequest& request) const {
  const bool isPrivate = IsPrivate(request);
  Require(isPrivate || request.accessType == Room::ACCESS_TYPE_PUBLIC, "There is no such access");
  const ServerConfig& config = world_.settings.config;
  const auto& offered = isPrivate ? config.privateTableConfigs : config.onlineTableConfigs;
  const auto kind = std::ranges::find_if(offered, [&](const TableConfig& candidate) {
    return isPrivate ? candidate.betAmount == request.betAmount : candidate.id == request.tableId;
  });
  Require(kind != offered.end(), "There is no table with that bet");
  // The sender chooses the number of players for a private table alone: a request for 2 opens a
  // table for 2, while a public one takes `kSeats`.
  const int users = isPrivate ? request.requiredParticipantsToStartGame : kSeats;
  Require(users >= 1 && users <= kSeats, "A table is for one to four players");
  return {request.accessType, kind->id, kind->betAmount, kind->minChipsRequired, users};
}

Table& Tables::Open(const Table::Kind& kind) {
  Require(tables_.size() < kMostTables, "The server is full", Refusal::kServerFault);
  int roomId = 0;
  do {
    roomId = world_.environment.random().Range(kFirstRoomId, kRoomIdEnd);
  } while (tables_.contains(roomId));
  return tables_.try_emplace(roomId, world_, accounts_, observer, roomId, kind).first->second;
}

ReconnectWithRoomRequest::Result Tables::Reconnect(const ReconnectWithRoomRequest& request,
                                                   std::weak_ptr<Connection> connection) {
  if (request.roomId == 0) {  // The user is back in the lobby.
    Unseat(request.sender);
    return {.room = std::make_shared<Room>()};
  }
  const auto room = std::make_shared<Room>(Locate(request, std::move(connection)).table.Snapshot());
  return {.room = room, .time = Milliseconds(world_.now), .eventSerial = room->eventSerial};
}

Tables::Place Tables::Locate(const StandardRoomRequest& request,
                             std::weak_ptr<Connection> connection) {
  const auto known = tables_.find(request.roomId);
  // An unknown room and a room without the sender both give `kNobody`, so one check covers them,
  // and `known` is used below only when it points to a table.
  const int seat = known == tables_.end() ? kNobody : known->second.SeatOf(request.sender);
  Require(seat != kNobody, "You do not sit at that table", ResponseError::kNoRoom);
  known->second.SetConnection(seat, std::move(connection));
  return {known->second, seat};
}

void Tables::Unseat(std::string_view userId) {
  for (auto& [roomId, table] : tables_) {
    if (const int seat = table.SeatOf(userId); seat != kNobody) table.Leave(seat);
  }
}

void Tables::Advance() {
  for (auto& [roomId, table] : tables_) table.Advance();
  std::erase_if(tables_, [](const auto& entry) { return entry.second.UserCount() == 0; });
}

}  // namespace lobby_server
