// The room client's incoming side: putting updates in order and handing them to the listener.
#include <algorithm>

#include "engine/runtime.h"
#include "multiplayer/multi_player_client.h"

namespace com::quarnel::multiplayer {
namespace {

// How far an update's serial lies ahead of the last one applied.
constexpr int kNext = 1;
constexpr int kOneMissing = 2;

void HandToComputer(Game::GameParticipant* participant) {
  if (participant) participant->status = Game::GameParticipant::GameParticipantStatusBOT;
}

using Update = RoomUpdateMessage;
// The codes that `Notify` hands to the listener, beside the invalid deals.
constexpr int kCodes[] = {Update::kParticipantJoined,
                          Update::kParticipantLeft,
                          Update::kWaitRenewed,
                          Update::kParticipantActivated,
                          Update::kAllOtherParticipantsLeft,
                          Update::kTurnCompleted,
                          Update::kBidCompleted,
                          Update::kTrumpSet,
                          Update::kScoreMultiplierCalled,
                          Update::kTrumpUnlocked,
                          Update::kAllOtherTeamsLeft,
                          Update::kGameDataStateChanged,
                          Update::kTrickRoundStarted,
                          Update::kBidRoundStarted,
                          Update::kRoundSkipped};

bool IsInvalidDistribution(int code) {
  return code >= Update::kFirstInvalidDistribution && code <= Update::kLastInvalidDistribution;
}

// A snapshot counts only with a room id: one without is blank, and the update stands for itself.
bool HasSnapshot(const Update& update) { return update.room && update.room->roomId > 0; }

// An update without a code is only its serial and its snapshot. One whose code names nothing that
// this client knows has lost its move, even with a snapshot: the table keeps an update's snapshot
// but rebuilds nothing from it, so the deal, bet or card that the code stood for would never
// happen. A server that speaks of more than the client knows would have asked for an update of the
// app.
bool NamesItsMove(const Update& update) {
  return update.code == Update::kNoCode || std::ranges::count(kCodes, update.code) > 0 ||
         IsInvalidDistribution(update.code);
}

// A change of the round's state is told by its snapshot alone: without one, the table would take
// the state that it already has for the new one.
bool HoldsItsMove(const Update& update) {
  return update.code != Update::kGameDataStateChanged || HasSnapshot(update);
}

}  // namespace

void MultiPlayerClient::Start() { engine::KeepFirst(*this); }

void MultiPlayerClient::SubscribeForRoomEvents() {
  LogDetail("Subscribe room event");
  engine::Socket* socket = requests::ActiveSocket();
  if (!socket) return;
  socket->On(EVENT_ROOM_UPDATE, *this, [this](const std::string& payload) {
    auto update = requests::ReadPayload<RoomUpdateMessage>(payload);
    update ? OnRoomUpdate(std::move(*update)) : LoseUnreadUpdate();
  });
  socket->On(EVENT_PUSH_MESSAGE, *this,
             std::bind_front(&MultiPlayerClient::OnRecievePushMessage, this));
  socket->On(EVENT_CHAT, *this,
             std::bind_front(&MultiPlayerClient::OnRecieveRoomChatMessage, this));
}

void MultiPlayerClient::UnsubscirbeRoomEvents() {
  LogDetail("Unsubscribe room event");
  engine::Socket* socket = requests::ActiveSocket();
  if (!socket) return;
  for (const char* event : {EVENT_ROOM_UPDATE, EVENT_PUSH_MESSAGE, EVENT_CHAT}) {
    socket->Off(event, *this);
  }
}

void MultiPlayerClient::OnRecievePushMessage(const std::string& payload) {
  LogDetail("OnRecieve push message");
  const auto message = requests::ReadPayload<PushMessage>(payload);
  if (message && listener) listener->OnPushMessage(*message);
}

void MultiPlayerClient::OnRecieveRoomChatMessage(const std::string& payload) {
  LogDetail("Recieved char message");
  const auto message = requests::ReadPayload<RoomChatMessage>(payload);
  if (message && listener) listener->OnRoomChatMessage(*message);
}

void MultiPlayerClient::OnRoomUpdate(RoomUpdateMessage update) {
  if (isReconnecting) {
    util::LogInfo("recieved update while Reconnecting ");
    roomUpdateQeue.push_back(std::move(update));
  } else if (Handle(std::move(update))) {
    ReplayQueue();
  }
}

// A listener may start a reconnection, which ends the replay.
void MultiPlayerClient::ReplayQueue() {
  const auto mustWait = [this](const RoomUpdateMessage& update) {
    return DistanceOf(update) == kOneMissing;
  };
  while (!isReconnecting && !std::ranges::all_of(roomUpdateQeue, mustWait)) {
    RoomUpdateMessage update = std::move(roomUpdateQeue.front());
    roomUpdateQeue.pop_front();
    if (mustWait(update)) {
      roomUpdateQeue.push_back(std::move(update));
    } else {
      Handle(std::move(update));
    }
  }
}

// True when the update was dispatched. One that this room cannot follow, as it is another room's,
// names no code or changes the state without a snapshot, is not counted in the room's numbering:
// its content would be lost while its serial passed, and the table would go on without a move. The
// table is asked for again instead.
bool MultiPlayerClient::Handle(RoomUpdateMessage update) {
  AllowForRestart(update.eventSerial);
  const std::int64_t distance = DistanceOf(update);
  if (distance > kNext) {
    HoldBack(std::move(update));
    return false;
  }
  if (distance < kNext) {
    LogDetail("{}", distance < 0 ? "old event recieved" : "same event serial");
    return false;
  }
  if (!IsOfThisRoom(update) || !NamesItsMove(update) || !HoldsItsMove(update)) {
    util::LogInfo("An update that this room cannot follow: code {}", update.code);
    LoseTrack();
    return false;
  }
  lastRoomUpdateSerial = update.eventSerial;
  if (listener) listener->OnRoomUpdate(update);
  if (HasSnapshot(update)) room = update.room;
  Dispatch(update);
  return true;
}

std::int64_t MultiPlayerClient::DistanceOf(const RoomUpdateMessage& update) const {
  return std::int64_t{update.eventSerial} - lastRoomUpdateSerial;
}

// Serial 0 starts the numbering again. With no serial known, an update only tells where it stands.
void MultiPlayerClient::AllowForRestart(int serial) {
  if (lastRoomUpdateSerial < 0) {
    LogDetail("lastRoomUpdateSerial < 0");
    lastRoomUpdateSerial = serial;
  } else if (serial == 0) {
    LogDetail("message.eventSerial");
    lastRoomUpdateSerial = -1;
  }
}

void MultiPlayerClient::HoldBack(RoomUpdateMessage update) {
  const std::int64_t distance = DistanceOf(update);
  LogDetail("Missed event: {} -mes {} -lrus {}", distance, update.eventSerial,
            lastRoomUpdateSerial);
  if (distance == kOneMissing) return roomUpdateQeue.push_back(std::move(update));
  LoseTrack();
}

// An update that cannot be read is lost, and its move with it. Its gap would show only with the
// next update, which may be long in coming: after the last of a game, or while a seat's time runs.
// A reconnection under way brings the table anyway.
void MultiPlayerClient::LoseUnreadUpdate() {
  if (!room || isReconnecting) return;
  util::LogInfo("An update that this room cannot read");
  LoseTrack();
}

void MultiPlayerClient::LoseTrack() {
  roomUpdateQeue.clear();
  if (listener) listener->OnGameStateOutOfSync();
}

bool MultiPlayerClient::IsOfThisRoom(const RoomUpdateMessage& update) const {
  const int roomId = HasSnapshot(update) ? update.room->roomId : update.roomId;
  if (room && room->roomId != roomId) {
    util::LogInfo("Error room id does not match {} != {}", roomId, room->roomId);
    return false;
  }
  return true;
}

// The listener finds a newcomer already seated, and those who leave still there.
void MultiPlayerClient::Dispatch(const RoomUpdateMessage& update) {
  if (update.code == RoomUpdateMessage::kParticipantJoined && update.participant) {
    if (Game::GameParticipant* seated = ParticipantIn(update.seat)) *seated = *update.participant;
  }
  if (listener) Notify(update);

  if (update.code == RoomUpdateMessage::kParticipantLeft) {
    HandToComputer(ParticipantIn(update.seat));
  } else if (update.code == RoomUpdateMessage::kAllOtherParticipantsLeft) {
    for (int seat = 0; ParticipantIn(seat); ++seat) {
      if (seat != userSeat) HandToComputer(ParticipantIn(seat));
    }
    room = nullptr;
  } else if (update.code == RoomUpdateMessage::kAllOtherTeamsLeft) {
    room = nullptr;
  }
}

void MultiPlayerClient::Notify(const RoomUpdateMessage& update) {
  const int seat = update.seat;
  switch (update.code) {
    case RoomUpdateMessage::kParticipantJoined:
      if (!update.participant) return util::LogError("A join names no participant");
      return listener->OnParticipantJoined(seat, *update.participant);
    case RoomUpdateMessage::kParticipantLeft:
      return listener->OnParticipantLeft(seat, update.participantId);
    case RoomUpdateMessage::kWaitRenewed:
      return listener->ResetWaitTimeForParticipants(update.waitTimeForPreferredParticipants);
    case RoomUpdateMessage::kParticipantActivated:
      return listener->OnParticpantActivated();
    case RoomUpdateMessage::kAllOtherParticipantsLeft:
      return listener->OnAllOtherParticipantsLeft();
    case RoomUpdateMessage::kTurnCompleted:
      return listener->OnTurnCompleted(seat, update.rawValue, update.trickRoundCount);
    case RoomUpdateMessage::kBidCompleted:
      return listener->OnParticipantBidCompleted(seat, update.rawValue);
    case RoomUpdateMessage::kTrumpSet:
      return listener->OnParticipantSetTrump(seat, update.rawValue);
    case RoomUpdateMessage::kScoreMultiplierCalled:
      return listener->OnIncreasedScoreMultiplier(seat, update.rawValue);
    case RoomUpdateMessage::kTrumpUnlocked:
      return listener->OnParticipantUnlockedTrump(seat, update.rawValue);
    case RoomUpdateMessage::kAllOtherTeamsLeft:
      return listener->OnAllOtherTeamsLeft();
    case RoomUpdateMessage::kGameDataStateChanged:
      if (!room) return util::LogError("A change of state came without a room");
      return listener->OnGameDataStateChanged(room, room->GameDataState());
    case RoomUpdateMessage::kTrickRoundStarted:
      return listener->OnTrickRoundStarted(update.trickRoundCount, seat, update.participantId);
    case RoomUpdateMessage::kBidRoundStarted:
      return listener->OnBidRoundStart(seat, update.participantId);
    case RoomUpdateMessage::kRoundSkipped:
      return listener->OnSkipRound();
  }
  if (IsInvalidDistribution(update.code)) {
    listener->InvalidDistribution(update.code, update.message);
  }
}

// Null without a room, and for a seat that it does not have.
Game::GameParticipant* MultiPlayerClient::ParticipantIn(int seat) const {
  const bool exists = room && seat >= 0 && seat < std::ssize(room->game.participants);
  return exists ? &room->game.participants[seat] : nullptr;
}

}  // namespace com::quarnel::multiplayer
