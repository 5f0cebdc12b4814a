#include "simulate/online/hostile.h"

#include <nlohmann/json.hpp>

namespace simulate {
namespace {

using Kind = lobby_server::Message::Kind;
using Client = com::quarnel::multiplayer::MultiPlayerClient;
using Json = nlohmann::ordered_json;

// Per mille of the messages to the app.
constexpr int kChanges = 12;
constexpr int kKeptChanges = 200;  // Of the changes.
constexpr int kBursts = 2;
// A reconnection reply is rare and decides the whole table, so it is changed far more often; half
// of its changes fall on the game's or the round's state, and many of those the server keeps
// making, so that the app asks again while the snapshot stays spoiled.
constexpr int kRestoreChanges = 150;
constexpr int kRestoreStateChanges = 500;  // Of its changes.
constexpr int kKeptRestoreChanges = 400;   // Of those.
constexpr std::array<std::string_view, 2> kRestoreStates{"/result/room/game/state",
                                                         "/result/room/game/gameData/state"};

// Seconds that a kept change lasts at most: beyond the referee's recovery bound, so that an app
// that asks again and again for what the server keeps spoiling is seen to hang.
constexpr float kLongestKept = 150;

// A burst holds so many messages: beyond the server's ping interval and time-out together at the
// fastest frame rate, which one message a frame would hold up.
constexpr int kFewestInBurst = 100;
constexpr int kMostInBurst = 3000;
constexpr int kQuickChatEntries = 10;

// Fields that the client does not read, by their name in any record of a room's message: those
// that the records leave unread and that the snapshot's list of the fields read does not name
// (`nextBidder`, `trumpSuit` and `isRedoubleComplete` are on that list).
constexpr std::array<std::string_view, 16> kUnreadFields{"initialParticipantCount",
                                                         "botParticipantCount",
                                                         "gameSettings",
                                                         "loginMethod",
                                                         "currentMaxBidder",
                                                         "scoreMultiplier",
                                                         "multiplierCaller",
                                                         "doubleBidCompletedCount",
                                                         "redoubleBidCompletedCount",
                                                         "singleHandBidCompletedCount",
                                                         "trickWinCounts",
                                                         "isTurnComplete",
                                                         "lastTrickRoundWinner",
                                                         "winningSeat",
                                                         "distributeTime",
                                                         "currentTime"};
constexpr std::array<std::string_view, 4> kDialectValues{"null", R"("n/a")", "0.5", "{}"};

bool IsRestore(const lobby_server::Message& message) {
  return message.kind == Kind::Reply &&
         message.event == com::quarnel::multiplayer::requests::ReconnectWithRoomRequest::kEvent;
}

bool CarriesRoom(const lobby_server::Message& message) {
  return message.event == Client::EVENT_ROOM_UPDATE ||
         message.event == "reconnectWithRoomRequest" || message.event == "searchAndJoinGameRequest";
}

void FillUnread(Json& value, const Json& filling) {
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      if (std::ranges::find(kUnreadFields, key) != kUnreadFields.end()) {
        member = filling;
      } else {
        FillUnread(member, filling);
      }
    }
  } else if (value.is_array()) {
    for (Json& element : value) FillUnread(element, filling);
  }
}

std::string ChatMessage(util::Random& random) {
  return Json{{"messageType", 0},
              {"seat", random.Range(0, kSeats)},
              {"messageId", random.Range(0, kQuickChatEntries)},
              {"messageText", ""}}
      .dump();
}

}  // namespace

Hostile::Hostile(Run& run, Guest& guest, Manner manner, double frameTime, std::uint64_t seed)
    : run_(run), guest_(guest), manner_(manner), frameTime_(frameTime), random_(seed) {
  dialect_ = kDialectValues[random_.Range(0, kDialectValues.size())];
}

void Hostile::Meet(lobby_server::Message& message, double now) {
  if (message.kind == Kind::Request) return;
  if (IsRestore(message)) NoteRestoreAsSent(message.json);
  if (manner_ == Manner::Dialect) return SpeakDialect(message);
  if (kept_ && now < keptUntil_) {
    KeepChanging(message, now);
  } else if (IsRestore(message) && Chance(kRestoreChanges)) {
    ChangeRestore(message, now);
  } else if (Chance(kChanges)) {
    Change(message, now, ChooseMutation(message.json, random_), kKeptChanges);
  }
  if (message.kind == Kind::Push && Chance(kBursts)) Burst(message, now);
}

void Hostile::NoteRestoreAsSent(std::string_view reply) {
  guest_.restoreAsSent.reset();
  const Json document = Json::parse(reply, nullptr, false);
  const Json* room = document.is_object() && document.contains("result") &&
                             document["result"].is_object() && document["result"].contains("room")
                         ? &document["result"]["room"]
                         : nullptr;
  if (!room || !room->is_object()) return;
  guest_.restoreAsSent = std::make_shared<const Room>(util::FromJson<Room>(room->dump()));
}

void Hostile::ChangeRestore(lobby_server::Message& message, double now) {
  if (!Chance(kRestoreStateChanges)) {
    return Change(message, now, ChooseMutation(message.json, random_), kKeptChanges);
  }
  const std::string path(kRestoreStates[random_.Range(0, kRestoreStates.size())]);
  Change(message, now, ChooseMutationAt(message.json, path, random_), kKeptRestoreChanges);
  if (kept_ && kept_->path == path && keptUntil_ > now) {
    run_.Count("kept changes of a reconnection reply's state");
  }
}

void Hostile::Change(lobby_server::Message& message, double now,
                     const std::optional<Mutation>& mutation, int keptPerMille) {
  if (!mutation) return;
  message.json = *Apply(message.json, *mutation);
  lastChange_ = now;
  Trace(message, *mutation, now);
  run_.AddFault(fmt::format("values changed to {}", NameOf(mutation->kind)));
  if (Chance(keptPerMille)) {
    kept_ = mutation;
    keptUntil_ = now + random_.Between(0, kLongestKept);
    run_.Count("changes that the server kept making");
  }
}

void Hostile::KeepChanging(lobby_server::Message& message, double now) {
  if (std::optional<std::string> changed = Apply(message.json, *kept_)) {
    message.json = std::move(*changed);
    lastChange_ = now;
    Trace(message, *kept_, now);
    if (IsRestore(message)) run_.Count("reconnection replies changed again by a kept change");
    run_.Count("values changed again as the server kept making a change");
  }
}

void Hostile::SpeakDialect(lobby_server::Message& message) {
  if (!CarriesRoom(message)) return;
  Json document = Json::parse(message.json, nullptr, false);
  if (document.is_discarded()) return;
  FillUnread(document, Json::parse(dialect_));
  message.json = document.dump();
}

void Hostile::Trace(const lobby_server::Message& message, const Mutation& mutation, double now) {
  constexpr std::array kKinds{"request", "reply", "push"};
  run_.Trace(now, "{} gets the {} {} with {} changed to {}", guest_.profile().UserId(),
             kKinds[static_cast<int>(message.kind)], message.event, mutation.path,
             NameOf(mutation.kind));
}

// A burst of chat messages ahead of this push, or many copies of this room update.
void Hostile::Burst(lobby_server::Message& message, double now) {
  const int size = random_.Range(kFewestInBurst, kMostInBurst + 1);
  if (message.event == Client::EVENT_ROOM_UPDATE && random_.Range(0, 2)) {
    message.copies = size;
    run_.AddFault("bursts of repeated room updates");
  } else {
    for (int chat = 0; chat < size; ++chat) {
      message.pushesAhead.emplace_back(Client::EVENT_CHAT, ChatMessage(random_));
    }
    run_.AddFault("bursts of chat messages");
  }
  lastChange_ = now;
  if (now >= drainedAt_) drainFrom_ = now;
  drainedAt_ = std::max(drainedAt_, now) + size * frameTime_;
  run_.Trace(now, "{} gets a burst of {} with {}", guest_.profile().UserId(), size, message.event);
}

}  // namespace simulate
