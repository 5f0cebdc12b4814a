// What the server pushes without being asked, and the bid facts that clients upload.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cardgames/room/room.h"
#include "util/record.h"

// A text for the user.
struct PushMessage {
  std::string message;

  void Fields(util::Archive& field) { field("message", message); }
};

namespace com::quarnel::multiplayer {

// One event of one room.
struct RoomUpdateMessage {
  // The values of `code`.
  static constexpr int kNoCode = 0;  // An update that is only its serial and its snapshot.
  static constexpr int kParticipantJoined = 1712;
  static constexpr int kParticipantLeft = 1713;
  static constexpr int kWaitRenewed = 1726;
  static constexpr int kParticipantActivated = 1732;
  static constexpr int kAllOtherParticipantsLeft = 1735;
  static constexpr int kTurnCompleted = 1737;
  static constexpr int kBidCompleted = 1738;
  static constexpr int kTrumpSet = 1739;
  static constexpr int kScoreMultiplierCalled = 1740;
  static constexpr int kTrumpUnlocked = 1741;
  static constexpr int kFirstInvalidDistribution = 1742;
  static constexpr int kLastInvalidDistribution = 1746;
  static constexpr int kAllOtherTeamsLeft = 1747;
  static constexpr int kGameDataStateChanged = 1802;
  static constexpr int kTrickRoundStarted = 1804;
  static constexpr int kBidRoundStarted = 1805;
  static constexpr int kRoundSkipped = 1806;

  int eventSerial = 0;  // Consecutive within a room; 0 starts the numbering again.
  int code = 0;
  std::string message;         // Why a deal was invalid.
  std::shared_ptr<Room> room;  // The snapshot after the event, if the server sends one.
  int roomId = 0;
  int seat = -1;
  std::string participantId;
  std::optional<Game::GameParticipant> participant;  // Who joined.
  int trickRoundCount = 0;
  int winningSeat = -1;
  std::int64_t distributeTime = -1;
  std::int64_t currentTime = -1;
  int rawValue = 0;  // A card, a bid, a suit or a multiplier.
  std::int64_t waitTimeForPreferredParticipants = 0;

  void Fields(util::Archive& field);
};

struct RoomChatMessage {
  enum class MessageType { PREDFINED, EMOJI, CUSTOM };

  MessageType messageType = MessageType::PREDFINED;
  int seat = 0;
  int messageId = 0;  // The quick-chat entry: below 100 a text, from 100 on an emoji.
  std::string messageText;

  void Fields(util::Archive& field);
};

// How the computer player would bid with one seat's hand. The server plays empty seats from it.
struct ProxyBidData {
  int seat = 0;
  int maxPossibleBid = 0;
  int maxPossibleBidWidthPartner = 0;
  int maxPossible7thCardBid = 0;
  int ownTrumpType = 0;

  void Fields(util::Archive& field);
};

}  // namespace com::quarnel::multiplayer
