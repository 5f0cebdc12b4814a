/*
 * Maps the room requests and their replies to JSON and fills in the identifiers that say where a
 * request belongs. The records build on one another: a room request names the sender, seat and
 * room, a game request adds the game and round, and the single actions add their own values. Each
 * `Fields` therefore calls its base's first. `SetRoom` follows the same chain and must run before
 * sending, as the JSON is made from the members at that moment.
 */
#include "multiplayer/requests/room_requests.h"

using enum util::Role;

namespace com::quarnel::multiplayer::requests {

void SearchAndJoinGameRequest::Fields(util::Archive& field) {
  field("sender", sender, kIdentifies);
  field("accessType", accessType, kIdentifies);
  field("tableId", tableId, kIdentifies);
  field("isCreateNew", isCreateNew);
  field("roomId", roomId, kIdentifies);
  field("previousRoomId", previousRoomId, kIdentifies);
  field("betAmount", betAmount);
  field("requiredParticipantsToStartGame", requiredParticipantsToStartGame);
}

void SearchAndJoinGameRequest::SearchAndJoinGameResult::Fields(util::Archive& field) {
  // `IsComplete` turns a success without a room into a failure, so a success handler can use the
  // pointer unchecked.
  field("room", room, kIdentifies);
  field("seat", seat, kIdentifiesAlways);
  field("waitTimeForPreferredParticipants", waitTimeForPreferredParticipants);
  field("waitTimeElapsed", waitTimeElapsed);
}

StandardRoomRequest::StandardRoomRequest(std::string requestName, std::string sender, int roomId,
                                         int tableId, std::string accessType, int seat)
    : Request(std::move(requestName)),
      sender(std::move(sender)),
      seat(seat),
      roomId(roomId),
      tableId(tableId),
      accessType(std::move(accessType)) {}

// Leaves `sender` and `seat` alone, since they describe the user and not the room; the caller sets
// them.
void StandardRoomRequest::SetRoom(const Room& room) {
  roomId = room.roomId;
  tableId = room.tableId;
  accessType = room.accessType;
}

void StandardRoomRequest::Fields(util::Archive& field) {
  field("sender", sender, kIdentifies);
  field("seat", seat, kIdentifies);
  field("roomId", roomId, kIdentifies);
  field("tableId", tableId, kIdentifies);
  field("accessType", accessType, kIdentifies);
}

// Being virtual, it also copies the game and round when called through a `StandardRoomRequest`.
// These are copies: a request kept into the next round names the old one until this runs again.
void StandardGameRequest::SetRoom(const Room& room) {
  StandardRoomRequest::SetRoom(room);
  gameId = room.game.gameId;
  roundId = room.game.roundId;
}

void StandardGameRequest::Fields(util::Archive& field) {
  // Without this call the JSON would lack the sender, seat and room.
  StandardRoomRequest::Fields(field);
  field("gameId", gameId, kIdentifies);
  field("roundId", roundId, kIdentifies);
}

void ReconnectWithRoomRequest::Fields(util::Archive& field) {
  StandardRoomRequest::Fields(field);
  field("displayName", displayName);
  field("displayImage", displayImage);
}

void ReconnectWithRoomRequest::ReconnectWithRoomResult::Fields(util::Archive& field) {
  field("room", room, kIdentifies);
  field("time", time);
  // Read together with the room, as it marks the point from which the room's updates continue.
  field("eventSerial", eventSerial, kIdentifiesAlways);
}

void SendProxyBidDataRequest::AddBidData(int seat, int maxPossibleBid,
                                         int maxPossibleBidWidthPartner, int maxPossible7thCardBid,
                                         int ownTrumpType) {
  // `std::ssize` is signed, so the comparison with an int works as written. A `dataLength` of 4
  // admits seats 0 to 3. After the default constructor the list is empty and every seat is
  // ignored.
  if (seat < 0 || seat >= std::ssize(bidDatas)) return;
  // The seat is both the position and the first value, and a second call for it replaces the
  // first. Seats not added keep their initial values and are still sent.
  bidDatas[seat] = {seat, maxPossibleBid, maxPossibleBidWidthPartner, maxPossible7thCardBid,
                    ownTrumpType};
}

void SendProxyBidDataRequest::Fields(util::Archive& field) {
  StandardRoomRequest::Fields(field);
  field("bidDatas", bidDatas, kIdentifies);
}

void SendProxyTurnDataRequest::AddTurnData(int turnIndex, int serial, int seat, int rawValue,
                                           int playValue, int pointValue) {
  // Checks the position in the trick, not the seat: `turnIndex` is not stored in the entry, while
  // `seat` is stored as given.
  if (turnIndex < 0 || turnIndex >= std::ssize(turnDatas)) return;
  turnDatas[turnIndex] = {serial, seat, rawValue, playValue, pointValue};
}

void SendProxyTurnDataRequest::Fields(util::Archive& field) {
  StandardRoomRequest::Fields(field);
  field("turnDatas", turnDatas, kIdentifies);
}

void SendRoomMessageRequest::Fields(util::Archive& field) {
  StandardRoomRequest::Fields(field);
  field("messageType", messageType, kIdentifies);
  field("messageId", messageId, kIdentifies);
}

void TakeBidRequest::Fields(util::Archive& field) {
  StandardGameRequest::Fields(field);
  field("bid", bid);
}

void SetTrumpRequest::Fields(util::Archive& field) {
  StandardGameRequest::Fields(field);
  field("suit", suit, kIdentifies);
}

void UpdateScoreMultiplierRequest::Fields(util::Archive& field) {
  StandardGameRequest::Fields(field);
  // The sign carries the answer: -1 declines, whereas the default of 0 does not.
  field("multiplier", multiplier);
}

void TakeTurnRequest::Fields(util::Archive& field) {
  StandardGameRequest::Fields(field);
  field("serial", serial, kIdentifies);
  field("rawValue", rawValue, kIdentifies);
  field("playValue", playValue, kIdentifies);
  field("pointValue", pointValue);
  // Sent along with the user's own card, so one request covers both the turn and the computer's
  // version of the remaining ones. The list may be empty.
  field("proxyTurnDatas", proxyTurnDatas, kIdentifies);
}

}  // namespace com::quarnel::multiplayer::requests
