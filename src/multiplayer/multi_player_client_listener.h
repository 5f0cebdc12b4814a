// Who hears of the room's events. The calls come in the order of the events' serials, and a
// listener may call back into the room client.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "multiplayer/messages.h"

namespace com::quarnel::multiplayer {

class IMultiPlayerClientListener {
 public:
  virtual ~IMultiPlayerClientListener() = default;

  // Every update, before the client checks that it belongs to the held room and before its own call
  // below.
  virtual void OnRoomUpdate(const RoomUpdateMessage& message) = 0;

  virtual void OnGameDataStateChanged(std::shared_ptr<Room> room, int gameDataState) = 0;
  virtual void OnBidRoundStart(int seat, const std::string& participantId) = 0;
  virtual void OnParticipantBidCompleted(int seat, int rawValue) = 0;
  virtual void OnTrickRoundStarted(int trickRoundCount, int seat,
                                   const std::string& participantId) = 0;
  virtual void OnTurnCompleted(int seat, int rawValue, int trickRound) = 0;
  virtual void OnParticpantActivated() = 0;
  virtual void OnParticipantJoined(int seat, const Game::GameParticipant& participant) = 0;
  virtual void OnParticipantLeft(int seat, const std::string& id) = 0;
  // After these two the client holds no room.
  virtual void OnAllOtherParticipantsLeft() = 0;
  virtual void OnAllOtherTeamsLeft() = 0;
  // Two or more updates were missed; only a reconnection helps.
  virtual void OnGameStateOutOfSync() = 0;
  virtual void OnRoomChatMessage(const RoomChatMessage& msg) = 0;
  virtual void OnPushMessage(const PushMessage& msg) = 0;
  virtual void OnParticipantSetTrump(int seat, int suit) = 0;
  virtual void OnIncreasedScoreMultiplier(int seat, int multiplier) = 0;
  virtual void OnParticipantUnlockedTrump(int seat, int suit) = 0;
  virtual void ResetWaitTimeForParticipants(std::int64_t waitTime) = 0;
  virtual void InvalidDistribution(int code, const std::string& reason) = 0;
  virtual void OnSkipRound() = 0;
};

}  // namespace com::quarnel::multiplayer
