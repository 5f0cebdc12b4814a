#include "multiplayer/messages.h"

namespace com::quarnel::multiplayer {

void RoomUpdateMessage::Fields(util::Archive& field) {
  field("eventSerial", eventSerial);
  field("code", code);
  field("message", message);
  field("room", room);
  field("roomId", roomId);
  field("seat", seat);
  field("participantId", participantId);
  field("participant", participant);
  field("trickRoundCount", trickRoundCount);
  field("winningSeat", winningSeat);
  field("distributeTime", distributeTime);
  field("currentTime", currentTime);
  field("rawValue", rawValue);
  field("waitTimeForPreferredParticipants", waitTimeForPreferredParticipants);
}

void RoomChatMessage::Fields(util::Archive& field) {
  field("messageType", messageType);
  field("seat", seat);
  field("messageId", messageId);
  field("messageText", messageText);
}

void ProxyBidData::Fields(util::Archive& field) {
  field("seat", seat);
  field("maxPossibleBid", maxPossibleBid);
  field("maxPossibleBidWidthPartner", maxPossibleBidWidthPartner);
  field("maxPossible7thCardBid", maxPossible7thCardBid);
  field("ownTrumpType", ownTrumpType);
}

}  // namespace com::quarnel::multiplayer
