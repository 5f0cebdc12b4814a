// The client of the one room in which the user sits. It lives across scenes.
//
// It sends the room's requests, holds the latest snapshot, and hands the room's updates to its
// listener in the order of their serials: repeats and old ones are dropped, one is held back while
// exactly one before it is missing, and a larger gap is reported as lost synchronisation.
//
// The server sends the user's own moves to the other seats only, so the acknowledgement of such a
// move counts as the update with the next serial.
//
// Callbacks may be empty, and may run after their scene is gone: guard them. An operation that
// needs a room fails at once with `kNoRoom` without one; any fails with `kNoSocket` without a
// socket.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "multiplayer/multi_player_client_listener.h"
#include "multiplayer/requests/room_requests.h"
#include "util/log.h"

namespace com::quarnel::multiplayer {

class MultiPlayerClient : public engine::Component {
 public:
  using Success = util::Action;
  using Failure = requests::Failure;
  // `serverTime` is what is left of the wait for more players, in milliseconds.
  using SearchRoomSuccess =
      std::function<void(std::shared_ptr<::Room> room, int seat, std::int64_t serverTime)>;
  using ReconnectResult = requests::ReconnectWithRoomRequest::ReconnectWithRoomResult;
  using ReconnectSuccess = std::function<void(const ReconnectResult&)>;

  static constexpr char EVENT_ROOM_UPDATE[] = "roomUpdateMessage";
  static constexpr char EVENT_CHAT[] = "roomChatMessage";
  static constexpr char EVENT_PUSH_MESSAGE[] = "pushMessage";
  static constexpr TurnData noTurnData{-1, -1, -1, -1, -1};

  explicit MultiPlayerClient(int lastRoomUpdateSerial = 0)
      : lastRoomUpdateSerial(lastRoomUpdateSerial) {}

  // The listener must be cleared before it is destroyed.
  void SetListener(IMultiPlayerClientListener* newListener) { listener = newListener; }
  void ClearListener() { listener = nullptr; }
  // On the socket of the active address, if there is one.
  void SubscribeForRoomEvents();
  void UnsubscirbeRoomEvents();

  // Null while the user holds no room.
  const std::shared_ptr<::Room>& Room() const { return room; }
  bool IsRoomPrivate() const;
  int LastRoomUpdateSerial() const { return lastRoomUpdateSerial; }

  // Entering and leaving.

  void SearchPublicRoom(SearchRoomSuccess onSuccess, Failure onFailure);
  void CreatePrivateRoom(SearchRoomSuccess onSuccess, Failure onFailure);
  void JoinPrivateRoom(int roomId, SearchRoomSuccess onSuccess, Failure onFailure);
  // Succeeds at once, room or not, without waiting for the server.
  void LeaveRoom(Success onSuccess, Failure onFailure);
  // Holds updates back until the reply. `onSucess` runs while the old room is still held, so that
  // it can compare the two.
  void Reconnect(ReconnectSuccess onSucess, Failure onFailure);
  void DeleteAccount(Success onSuccess, Failure onFailure);

  // Moves.

  void TakeBid(int bid, Success onSuccess, Failure onFailure);
  void SetTrumpRequest(int seat, int suit, Success onSuccess, Failure onFailure);
  // For the user's seat or a computer player's.
  void SendIncreaseScoreMultiplierRequest(int multiplier, int seat, Success onSuccess,
                                          Failure onFailure);
  void UnlockTrumpRquest(Success onSuccess, Failure onFailure);
  // Without a room neither callback runs. `onFailure` still finds the play in `pendingTurnData`.
  void TakeTurn(int serial, int rawValue, int playValue, int pointValue,
                std::vector<TurnData> proxyTurnDatas, Success onSuccess, Failure onFailure);
  void SendSkipRoundRequest(Success onSuccess, Failure onFailure);
  // `data` holds the five fields of one `ProxyBidData`, or one `TurnData`, after another.
  void SendProxyBidData(Success onSuccess, Failure onFailure, const std::vector<int>& data);
  void SendProxyTurnData(Success onSuccess, Failure onFailure, const std::vector<int>& data);

  // What the server pushes.

  void OnRoomUpdate(RoomUpdateMessage update);
  void OnRecievePushMessage(const std::string& payload);
  void OnRecieveRoomChatMessage(const std::string& payload);

  // Replies as text. The two readers raise `util::DecodeError`.

  static std::string_view ValidateResponse(std::string_view text) {
    return requests::StripBrackets(text);
  }
  template <class T>
  static requests::Response<T> DeserializeResponse(std::string_view text) {
    return util::FromJson<requests::Response<T>>(text);
  }
  template <class T>
  static requests::Response<T> ParseResponse(std::string_view text) {
    return DeserializeResponse<T>(ValidateResponse(text));
  }

  TurnData pendingTurnData;  // The user's card while it awaits its reply, else `noTurnData`.

  // The lobby's hand-over to the online scene.
  int searchTableId = 0;
  std::string searchAccessType;
  int searchRoomId = 0;  // Of a private table; -1 to create one.
  std::int64_t searchBetAmount = 0;
  int searchMinPlayerCount = 0;

  bool IsKickedOutOfRoom = false;  // Set when a reconnection fails; its reader clears it.
  bool isReconnecting = false;
  std::deque<RoomUpdateMessage> roomUpdateQeue;  // Held back, in the order of arrival.
  bool isPrintLog = false;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Start() override;

 private:
  // room_operations.cpp
  void Search(requests::SearchAndJoinGameRequest& request, SearchRoomSuccess onSuccess,
              Failure onFailure);
  void OnReconnected(const ReconnectResult& result, const ReconnectSuccess& onSuccess);
  // A reconnection that a search overtook ends without bringing its room back or marking the user
  // kicked out.
  static void EndLeftReconnection(const Failure& onFailure);
  void Address(requests::StandardRoomRequest& request, int seat) const;
  void SendInRoom(requests::StandardRoomRequest& request, int seat, Success onSuccess,
                  Failure onFailure);
  Success CountingEvent(Success next);
  Success LoggingSerial(std::string_view action, Success next);

  // room_updates.cpp
  bool Handle(RoomUpdateMessage update);
  std::int64_t DistanceOf(const RoomUpdateMessage& update) const;
  void AllowForRestart(int serial);
  void HoldBack(RoomUpdateMessage update);
  void LoseUnreadUpdate();
  // Forgets the held-back updates and asks the listener to fetch the table again.
  void LoseTrack();
  bool IsOfThisRoom(const RoomUpdateMessage& update) const;
  void Dispatch(const RoomUpdateMessage& update);
  void Notify(const RoomUpdateMessage& update);
  Game::GameParticipant* ParticipantIn(int seat) const;
  void ReplayQueue();

  template <class... Args>
  void LogDetail(fmt::format_string<Args...> format, Args&&... args) const {
    if (isPrintLog) util::LogInfo(format, std::forward<Args>(args)...);
  }

  IMultiPlayerClientListener* listener = nullptr;
  std::shared_ptr<::Room> room;
  int userSeat = 0;
  int lastRoomUpdateSerial;
  int roomsEntered = 0;  // By a search, creation or join.
};

}  // namespace com::quarnel::multiplayer
