// The room client's outgoing side: requests and their replies.
#include <algorithm>
#include <limits>

#include "multiplayer/auth/auth_client.h"
#include "multiplayer/game_session.h"
#include "multiplayer/multi_player_client.h"
#include "multiplayer/player_profile.h"
#include "multiplayer/requests/lobby_requests.h"

namespace com::quarnel::multiplayer {
namespace {

using requests::ResponseError;
using requests::ResponseResult;
using SearchRequest = requests::SearchAndJoinGameRequest;

// Integer division by this count gives the number of records, so an incomplete tail is left
// unread: 12 values make two records and the last two are ignored.
constexpr std::size_t kValuesPerRecord = 5;

// Wraps a failure handler so that the error is logged before it is passed on. `next` is captured
// by value, as the reply comes after the caller has returned.
requests::Failure LoggingError(requests::Failure next) {
  return [next](const ResponseError& error) {
    util::LogInfo("{}", util::FromOutside(error.ToString()));
    util::Invoke(next, error);
  };
}

auto IgnoringResult(util::Action next) {
  return [next](const ResponseResult&) { util::Invoke(next); };
}

// The wait that is left, whatever numbers the server sends.
std::int64_t WaitLeft(const SearchRequest::Result& result) {
  // Half the range on each side keeps the subtraction from overflowing: at worst it is kLimit -
  // (-kLimit), which is one below the largest 64-bit value. Ordinary waits pass unchanged, so 20
  // and 5 give 15. The result is negative when more time has elapsed than the preferred wait.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 2;
  return std::clamp(result.waitTimeForPreferredParticipants, -kLimit, kLimit) -
         std::clamp(result.waitTimeElapsed, -kLimit, kLimit);
}

}  // namespace

bool MultiPlayerClient::IsRoomPrivate() const {
  // Having no room counts as not private.
  return room && room->accessType == ::Room::ACCESS_TYPE_PRIVATE;
}

void MultiPlayerClient::SearchPublicRoom(SearchRoomSuccess onSuccess, Failure onFailure) {
  SearchRequest request;
  request.tableId = GameSession::Instance().TableId();
  request.isCreateNew = false;
  request.previousRoomId = GameSession::Instance().PreviousRoom();
  Search(request, onSuccess, onFailure);
}

void MultiPlayerClient::CreatePrivateRoom(SearchRoomSuccess onSuccess, Failure onFailure) {
  SearchRequest request;
  request.accessType = ::Room::ACCESS_TYPE_PRIVATE;
  request.betAmount = GameSession::Instance().BetAmount();
  request.requiredParticipantsToStartGame = searchMinPlayerCount;
  Search(request, onSuccess, onFailure);
}

void MultiPlayerClient::JoinPrivateRoom(int roomId, SearchRoomSuccess onSuccess,
                                        Failure onFailure) {
  SearchRequest request;
  request.accessType = ::Room::ACCESS_TYPE_PRIVATE;
  // Together with the room id, this asks for an existing room and not a new one.
  // `CreatePrivateRoom` leaves both fields at their defaults.
  request.isCreateNew = false;
  request.roomId = roomId;
  Search(request, onSuccess, onFailure);
}

// The common end of the three ways into a room. Callers fill in what they look for, and the sender
// is set here. Client state changes only when a result arrives, so a failed search leaves the
// current room as it was.
void MultiPlayerClient::Search(SearchRequest& request, SearchRoomSuccess onSuccess,
                               Failure onFailure) {
  const auto enter = [this, onSuccess](const SearchRequest::Result& result) {
    // What the last room left unfinished must not reach into this one.
    isReconnecting = false;
    roomUpdateQeue.clear();
    // Replies still on their way compare this with the number they captured. Raising it makes an
    // old reconnection end as left, and keeps an old move from being counted here.
    ++roomsEntered;
    userSeat = result.seat;
    room = result.room;
    // The baseline for ordering updates: if the room arrives at serial 40, the next one applied is
    // 41. It is set before `onSuccess`, so that the callback already finds the new room in place.
    lastRoomUpdateSerial = room->eventSerial;
    util::Invoke(onSuccess, result.room, result.seat, WaitLeft(result));
  };
  request.sender = PlayerProfile::Instance().UserId();
  requests::SendRequest(request, Guard(enter), LoggingError(onFailure));
}

void MultiPlayerClient::LeaveRoom(Success onSuccess, Failure) {
  // Both are needed to tell the server: `Address` dereferences the room. Without either, the room
  // is still dropped locally and success reported.
  if (engine::Socket* socket = requests::ActiveSocket(); socket && room) {
    requests::LeaveGameAndRoomRequest request;
    Address(request, userSeat);
    request.Send(*socket, [](const std::string& /*unread*/) {});
  }
  room = nullptr;
  // Called without waiting for the server, whose reply is ignored, so success here means only that
  // the client has let go of the room.
  util::Invoke(onSuccess);
}

void MultiPlayerClient::Reconnect(ReconnectSuccess onSucess, Failure onFailure) {
  if (!room) {
    util::LogInfo("Room is null");
    return util::Invoke(onFailure, ResponseError{ResponseError::kNoRoom});
  }
  if (!requests::ActiveSocket()) {
    return util::Invoke(onFailure, requests::NoSocket());
  }
  // From here `OnRoomUpdate` queues what comes in and applies nothing, until the reply brings a
  // room to measure the updates against.
  isReconnecting = true;
  pendingTurnData = noTurnData;
  roomUpdateQeue.clear();

  requests::ReconnectWithRoomRequest request;
  Address(request, userSeat);
  request.displayName = PlayerProfile::Instance().DisplayName();
  request.displayImage = PlayerProfile::Instance().DisplayImage();
  // A search may enter another room before the reply comes, which is then about a room left.
  const auto isLeft = [this, entered = roomsEntered] { return entered != roomsEntered; };
  const auto rejoined = [this, isLeft, onSucess, onFailure](const auto& result) {
    if (isLeft()) return EndLeftReconnection(onFailure);
    OnReconnected(result, onSucess);
  };
  const auto refused = [this, isLeft, onFailure](const ResponseError& error) {
    if (isLeft()) return EndLeftReconnection(onFailure);
    // Only the server's refusal says that the seat is gone; a reply lost on the way, or one that
    // could not be read, says nothing of it, and leaves the mark as it was.
    const bool isRefusal =
        error.code != ResponseError::kNotConnected && error.code != ResponseError::kUnusableReply;
    if (isRefusal) IsKickedOutOfRoom = true;
    util::Invoke(onFailure, error);
    isReconnecting = false;
  };
  requests::SendRequest(request, Guard(rejoined), Guard(refused));
}

void MultiPlayerClient::OnReconnected(const ReconnectResult& result,
                                      const ReconnectSuccess& onSuccess) {
  isReconnecting = false;
  util::Invoke(onSuccess, result);
  room = result.room;
  // Must be set before the queue is filtered, as `DistanceOf` measures against it. With serial 12,
  // queued updates 11 and 12 are already part of the room received and go, while 13 stays to be
  // replayed.
  lastRoomUpdateSerial = result.eventSerial;
  std::erase_if(roomUpdateQeue, [this](const auto& update) { return DistanceOf(update) <= 0; });
  // Works only because `isReconnecting` was cleared above: the replay loop stops at once while it
  // is set.
  ReplayQueue();
}

// Leaves the room, serial and `isReconnecting` alone. They belong to the room entered since, which
// may have a reconnection of its own under way.
void MultiPlayerClient::EndLeftReconnection(const Failure& onFailure) {
  util::LogInfo("A reconnection was answered after another room was entered");
  util::Invoke(onFailure, requests::LostReply());
}

void MultiPlayerClient::DeleteAccount(Success onSuccess, Failure onFailure) {
  requests::DeleteUserAccountRequest request;
  request.sender = auth::AuthClient::Instance().UserId();
  requests::SendRequest(request, IgnoringResult(onSuccess), onFailure);
}

void MultiPlayerClient::TakeBid(int bid, Success onSuccess, Failure onFailure) {
  requests::TakeBidRequest request;
  request.bid = bid;
  // The bid takes up a serial only once the server has accepted it. A refusal leaves the numbering
  // unchanged.
  SendInRoom(request, userSeat, CountingEvent(onSuccess), onFailure);
}

void MultiPlayerClient::SetTrumpRequest(int seat, int suit, Success onSuccess, Failure onFailure) {
  requests::SetTrumpRequest request;
  request.suit = suit;
  const auto accepted = [next = CountingEvent(onSuccess)] {
    util::LogDebug("SetTrumpRequest completed successfully");
    // Called directly, as `CountingEvent` always returns a callable, even around an empty
    // `onSuccess`.
    next();
  };
  const auto refused = [onFailure](const ResponseError& error) {
    util::LogDebug("SetTrumpRequest completed with error: {}", util::FromOutside(error.ToString()));
    util::Invoke(onFailure, error);
  };
  util::LogDebug("Sending SetTrumpRequest: -suit {}", suit);
  SendInRoom(request, seat, accepted, refused);
}

// An answer given for another seat comes back as an update of its own.
void MultiPlayerClient::SendIncreaseScoreMultiplierRequest(int multiplier, int seat,
                                                           Success onSuccess, Failure onFailure) {
  LogDetail("SendIncreaseScoreMultiplierRequest: -s {} -m{}", seat, multiplier);
  requests::UpdateScoreMultiplierRequest request(multiplier);
  // With `userSeat` 1, multiplier 2 for seat 1 is counted on success. Multiplier 2 for seat 3, or
  // 0 for any seat, is not, so the serial stays put for them.
  const bool isOwnMove = multiplier != 0 && seat == userSeat;
  SendInRoom(request, seat, isOwnMove ? CountingEvent(onSuccess) : onSuccess, onFailure);
}

void MultiPlayerClient::UnlockTrumpRquest(Success onSuccess, Failure onFailure) {
  requests::UnlockTrumpRequest request;
  SendInRoom(request, userSeat, CountingEvent(LoggingSerial("Unlocked Trump", onSuccess)),
             onFailure);
}

void MultiPlayerClient::TakeTurn(int serial, int rawValue, int playValue, int pointValue,
                                 std::vector<TurnData> proxyTurnDatas, Success onSuccess,
                                 Failure onFailure) {
  if (!room) return util::LogInfo("Room is null");
  // Recorded before sending, so that the turn is known while its reply is awaited. Acceptance
  // resets it to `noTurnData`, as does starting a reconnection.
  pendingTurnData = {serial, userSeat, rawValue, playValue, pointValue};

  requests::TakeTurnRequest request;
  request.serial = serial;
  request.rawValue = rawValue;
  request.playValue = playValue;
  request.pointValue = pointValue;
  request.proxyTurnDatas = std::move(proxyTurnDatas);
  const auto accepted = [this, onSuccess] {
    pendingTurnData = noTurnData;
    util::Invoke(onSuccess);
  };
  const auto refused = [this, onFailure](const ResponseError& error) {
    util::Invoke(onFailure, error);
    pendingTurnData = noTurnData;
  };
  // The order of wrapping matters: the serial is raised first, then logged, then the turn is
  // cleared. From serial 7 the log reads "Took Turn 8".
  SendInRoom(request, userSeat, CountingEvent(LoggingSerial("Took Turn", accepted)),
             LoggingError(Guard(refused)));
}

void MultiPlayerClient::SendSkipRoundRequest(Success onSuccess, Failure onFailure) {
  requests::StandardGameRequest request(requests::StandardGameRequest::kSkipRoundEvent);
  SendInRoom(request, userSeat, CountingEvent(LoggingSerial("Skipped round", onSuccess)),
             onFailure);
}

void MultiPlayerClient::SendProxyBidData(Success onSuccess, Failure onFailure,
                                         const std::vector<int>& data) {
  requests::SendProxyBidDataRequest request;
  request.bidDatas.resize(data.size() / kValuesPerRecord);
  for (std::size_t index = 0; index < request.bidDatas.size(); ++index) {
    const int* values = &data[index * kValuesPerRecord];
    request.AddBidData(values[0], values[1], values[2], values[3], values[4]);
  }
  SendInRoom(request, userSeat, onSuccess, onFailure);
}

// The flat list holds five values for each record. Success is passed on uncounted, so sending
// these does not advance the room's serial.
void MultiPlayerClient::SendProxyTurnData(Success onSuccess, Failure onFailure,
                                          const std::vector<int>& data) {
  requests::SendProxyTurnDataRequest request;
  request.turnDatas.resize(data.size() / kValuesPerRecord);
  for (int index = 0; index < std::ssize(request.turnDatas); ++index) {
    // Record 2 starts at value 10 and ends at 14. The loop runs over whole records only, so the
    // pointer never reaches past the data.
    const int* values = &data[index * kValuesPerRecord];
    request.AddTurnData(index, values[0], values[1], values[2], values[3], values[4]);
  }
  SendInRoom(request, userSeat, onSuccess, onFailure);
}

// Requires a room, as it is dereferenced here. `SendInRoom`, `LeaveRoom` and `Reconnect` each
// check for one first.
void MultiPlayerClient::Address(requests::StandardRoomRequest& request, int seat) const {
  request.sender = auth::AuthClient::Instance().UserId();
  request.seat = seat;
  request.SetRoom(*room);
}

// Without a room, nothing is sent and `onFailure` runs before this returns. Otherwise sender, seat
// and room are filled in here, so callers set only the fields of their own move.
void MultiPlayerClient::SendInRoom(requests::StandardRoomRequest& request, int seat,
                                   Success onSuccess, Failure onFailure) {
  if (!room) return util::Invoke(onFailure, ResponseError{ResponseError::kNoRoom});
  Address(request, seat);
  // `onFailure` goes through as given. A caller whose failure handler touches this client wraps it
  // in `Guard` itself, as `TakeTurn` does.
  requests::SendRequest(request, Guard(IgnoringResult(onSuccess)), onFailure);
}

// Counts the user's own move as the room's next event, without replaying the queue. A move in a
// room that the user has left since is not an event of the room entered.
MultiPlayerClient::Success MultiPlayerClient::CountingEvent(Success next) {
  return [this, next, entered = roomsEntered] {
    const bool isSameRoom = entered == roomsEntered;
    // At the largest int the serial stays put, as raising it would overflow. Normally 7 becomes 8,
    // and an update that then arrives with serial 8 is dropped as already applied.
    if (isSameRoom && lastRoomUpdateSerial < std::numeric_limits<int>::max()) {
      ++lastRoomUpdateSerial;
    }
    util::Invoke(next);
  };
}

// `action` is a view and its text is not copied, so it must outlive the reply. String literals, as
// passed here, do. The serial is read when the reply comes, not when the request is sent.
MultiPlayerClient::Success MultiPlayerClient::LoggingSerial(std::string_view action, Success next) {
  return [this, action, next] {
    util::LogInfo("{} {}", action, lastRoomUpdateSerial);
    util::Invoke(next);
  };
}

}  // namespace com::quarnel::multiplayer
