#include "multiplayer/messages.h"

using enum util::Role;

namespace com::quarnel::multiplayer {

void RoomUpdateMessage::Fields(util::Archive& field) {
  field("eventSerial", eventSerial, kIdentifiesAlways);
  field("code", code, kIdentifies);
  field("message", message);
  field("room", room, kIdentifies);
  field("roomId", roomId, kIdentifies);
  field("seat", seat, kIdentifies);
  field("participantId", participantId, kUnread);  // The seat says who; the table reads no id.
  field("participant", participant, kIdentifies);
  field("trickRoundCount", trickRoundCount, kIdentifies);
  field("winningSeat", winningSeat, kUnread);
  field("distributeTime", distributeTime, kUnread);
  field("currentTime", currentTime, kUnread);
  field("rawValue", rawValue, kIdentifies);
  field("waitTimeForPreferredParticipants", waitTimeForPreferredParticipants);
}

void RoomChatMessage::Fields(util::Archive& field) {
  field("messageType", messageType, kIdentifies);
  field("seat", seat, kIdentifies);
  field("messageId", messageId, kIdentifies);
  field("messageText", messageText);
}

void ProxyBidData::Fields(util::Archive& field) {
  field("seat", seat, kIdentifies);
  field("maxPossibleBid", maxPossibleBid);
  field("maxPossibleBidWidthPartner", maxPossibleBidWidthPartner);
  field("maxPossible7thCardBid", maxPossible7thCardBid);
  field("ownTrumpType", ownTrumpType);
}

}  // namespace com::quarnel::multiplayer
