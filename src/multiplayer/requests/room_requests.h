// The requests that find a room and act in it, with their replies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/messages.h"
#include "multiplayer/requests/request.h"

namespace com::quarnel::multiplayer::requests {

// Searches a public table, or creates or joins a private one.
struct SearchAndJoinGameRequest : Request {
  struct SearchAndJoinGameResult {
    std::shared_ptr<Room> room;
    int seat = 0;
    std::int64_t waitTimeForPreferredParticipants = 0;  // Milliseconds, as the next.
    std::int64_t waitTimeElapsed = 0;

    bool IsComplete() const { return room != nullptr; }
    void Fields(util::Archive& field);
  };

  using Result = SearchAndJoinGameResult;
  static constexpr char kEvent[] = "searchAndJoinGameRequest";

  std::string sender = "none";
  std::string accessType = Room::ACCESS_TYPE_PUBLIC;
  int tableId = 0;
  bool isCreateNew = true;
  int roomId = -1;
  int previousRoomId = -1;
  std::int64_t betAmount = 0;
  int requiredParticipantsToStartGame = 0;

  SearchAndJoinGameRequest() : Request(kEvent) {}
  void Fields(util::Archive& field) override;
};

struct StandardRoomRequest : Request {
  using Result = ResponseResult;

  std::string sender;
  int seat = 0;
  int roomId = 0;
  int tableId = 0;
  std::string accessType;

  explicit StandardRoomRequest(std::string requestName = {}, std::string sender = {},
                               int roomId = 0, int tableId = 0, std::string accessType = {},
                               int seat = 0);

  // Copies the identifiers of `room` that this kind of request carries.
  virtual void SetRoom(const Room& room);
  void Fields(util::Archive& field) override;
};

struct StandardGameRequest : StandardRoomRequest {
  // The one request that is sent as this record itself.
  static constexpr char kSkipRoundEvent[] = "skipRoundRequest";

  int gameId = 0;
  int roundId = 0;

  using StandardRoomRequest::StandardRoomRequest;
  void SetRoom(const Room& room) override;
  void Fields(util::Archive& field) override;
};

struct LeaveGameAndRoomRequest : StandardRoomRequest {
  static constexpr char kEvent[] = "leaveGameAndRoomRequest";

  LeaveGameAndRoomRequest() : StandardRoomRequest(kEvent) {}
};

// With only a sender, it tells the server that the user is back without a room.
struct ReconnectWithRoomRequest : StandardRoomRequest {
  struct ReconnectWithRoomResult {
    std::shared_ptr<Room> room;
    std::int64_t time = 0;  // Milliseconds, on the clock of `Room::lastEventTime`.
    int eventSerial = 0;    // The room's updates continue after this one.

    bool IsComplete() const { return room != nullptr; }
    void Fields(util::Archive& field);
  };

  using Result = ReconnectWithRoomResult;
  static constexpr char kEvent[] = "reconnectWithRoomRequest";

  std::string displayName;
  int displayImage = 0;

  ReconnectWithRoomRequest() : StandardRoomRequest(kEvent) {}
  explicit ReconnectWithRoomRequest(std::string sender, int roomId = 0, int tableId = 0,
                                    std::string accessType = {}, int seat = 0)
      : StandardRoomRequest(kEvent, std::move(sender), roomId, tableId, std::move(accessType),
                            seat) {}
  void Fields(util::Archive& field) override;
};

struct SendProxyBidDataRequest : StandardRoomRequest {
  static constexpr char kEvent[] = "sendProxyBidDataRequest";

  std::vector<ProxyBidData> bidDatas;  // By seat.

  SendProxyBidDataRequest() : StandardRoomRequest(kEvent) {}
  SendProxyBidDataRequest(std::string sender, int roomId, int tableId, std::string accessType,
                          int seat, std::size_t dataLength)
      : StandardRoomRequest(kEvent, std::move(sender), roomId, tableId, std::move(accessType),
                            seat),
        bidDatas(dataLength) {}
  // Does nothing for a seat outside the list.
  void AddBidData(int seat, int maxPossibleBid, int maxPossibleBidWidthPartner,
                  int maxPossible7thCardBid, int ownTrumpType);
  void Fields(util::Archive& field) override;
};

struct SendProxyTurnDataRequest : StandardRoomRequest {
  static constexpr char kEvent[] = "sendProxyTurnDataRequest";

  std::vector<TurnData> turnDatas;  // The whole trick as the computer player would play it.

  SendProxyTurnDataRequest() : StandardRoomRequest(kEvent) {}
  SendProxyTurnDataRequest(std::string sender, int roomId, int tableId, std::string accessType,
                           int seat, std::size_t dataLength)
      : StandardRoomRequest(kEvent, std::move(sender), roomId, tableId, std::move(accessType),
                            seat),
        turnDatas(dataLength) {}
  // Does nothing for an index outside the list.
  void AddTurnData(int turnIndex, int serial, int seat, int rawValue, int playValue,
                   int pointValue);
  void Fields(util::Archive& field) override;
};

struct SendRoomMessageRequest : StandardRoomRequest {
  static constexpr char kEvent[] = "sendRoomMessageRequest";

  RoomChatMessage::MessageType messageType = RoomChatMessage::MessageType::PREDFINED;
  int messageId = 0;

  SendRoomMessageRequest() : StandardRoomRequest(kEvent) {}
  void Fields(util::Archive& field) override;
};

struct TakeBidRequest : StandardGameRequest {
  static constexpr char kEvent[] = "takeBidRequest";

  int bid = 0;

  TakeBidRequest() : StandardGameRequest(kEvent) {}
  void Fields(util::Archive& field) override;
};

struct SetTrumpRequest : StandardGameRequest {
  static constexpr char kEvent[] = "setTrumpRequest";

  int suit = 0;

  SetTrumpRequest() : StandardGameRequest(kEvent) {}
  void Fields(util::Archive& field) override;
};

struct UpdateScoreMultiplierRequest : StandardGameRequest {
  static constexpr char kEvent[] = "updateScoreMultiplierRequest";

  int multiplier;  // Negative to decline.

  explicit UpdateScoreMultiplierRequest(int multiplier = 0)
      : StandardGameRequest(kEvent), multiplier(multiplier) {}
  void Fields(util::Archive& field) override;
};

struct UnlockTrumpRequest : StandardGameRequest {
  static constexpr char kEvent[] = "unlockTrumpRequest";

  UnlockTrumpRequest() : StandardGameRequest(kEvent) {}
};

struct TakeTurnRequest : StandardGameRequest {
  static constexpr char kEvent[] = "takeTurnRequest";

  int serial = 0;
  int rawValue = 0;
  int playValue = 0;
  int pointValue = 0;
  std::vector<TurnData> proxyTurnDatas;  // The rest of the trick as the computer would play it.

  TakeTurnRequest() : StandardGameRequest(kEvent) {}
  void Fields(util::Archive& field) override;
};

}  // namespace com::quarnel::multiplayer::requests
