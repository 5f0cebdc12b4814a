// A user at a table who speaks the protocol directly. It counts serials as the app does, and fails
// the test at any that is missing, repeated or out of order.
#pragma once

#include "lobby_server/caller.h"

namespace lobby_server {

class TableUser : public Caller {
 public:
  explicit TableUser(Harness& harness);

  requests::SearchAndJoinGameRequest PublicSearch() const;
  requests::SearchAndJoinGameRequest PrivateSearch(int roomId) const;
  void Join(const requests::SearchAndJoinGameRequest& search);
  void Create(int usersToStart);
  requests::ReconnectWithRoomRequest::Result Reconnect();
  void Leave() { Ask(AtTable<requests::LeaveGameAndRoomRequest>()); }

  template <class Request>
  Request AtTable(Request request = {}) const {
    request.sender = userId;
    request.seat = seat;
    request.SetRoom(room);
    return request;
  }

  // Sends a move of this user's own, without waiting for the reply.
  void Move(const requests::StandardRoomRequest& request);
  // Makes some allowed move if the server awaits one. It looks at the server's cards to find it.
  void MoveAtRandom(const Round& round);

  // The updates with that code.
  std::vector<RoomUpdateMessage> Heard(int code) const;

  Room room;  // The latest snapshot.
  int seat = kNobody;
  int serial = 0;
  std::vector<RoomUpdateMessage> updates;
  std::vector<std::string> chat;

 private:
  void OnUpdate(const RoomUpdateMessage& update);
  void PlayAtRandom(const Round& round);

  bool isAwaitingReply_ = false;
};

}  // namespace lobby_server
