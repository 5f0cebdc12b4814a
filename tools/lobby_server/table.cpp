// The table's state, and how its users hear of it.
#include "lobby_server/table.h"

#include <algorithm>
#include <numeric>

namespace lobby_server {
namespace {

// The raw card values from 1 to `kDeckSize`, in order.
std::vector<int> SortedDeck() {
  std::vector<int> cards(kDeckSize);
  std::iota(cards.begin(), cards.end(), 1);
  return cards;
}

}  // namespace

// Members are set in the order of their declaration, so `world_` is ready for `settings()`, and
// `dealer_` for `round_`. The sorted deck only fills the first round until `StartGame` deals a
// shuffled one.
Table::Table(World& world, Accounts& accounts, const Observer& observer, int roomId, Kind kind)
    : world_(world),
      accounts_(accounts),
      observer_(observer),
      roomId_(roomId),
      kind_(std::move(kind)),
      dealer_(settings().script.firstDealer.value_or(world.environment.random().Range(0, kSeats))),
      round_(dealer_, SortedDeck()) {}

Room Table::Snapshot() const {
  Room room{.eventSerial = serial_,
            .lastEventTime = Milliseconds(waitStart_),
            .accessType = kind_.accessType,
            .roomId = roomId_,
            .tableId = kind_.tableId,
            .bet = kind_.bet,
            .pot = pot_,
            .seatCount = kSeats,
            .game = {.gameId = gameId_,
                     .roundId = roundCount_,
                     .state = gameState_,
                     .activeParticipantCount = UserCount(),
                     .gameData = round_.data()},
            .isSkipEnabled = settings().isSkipEnabled,
            .isBidForAFKUser = settings().isBidForAFKUser};
  for (const Seat& seat : seats_) {
    auto& participant = room.game.participants.emplace_back(seat.participant);
    const Account* account = accounts_.Find(participant.participantId);
    // The seat's copy of the chips dates from joining, while bets and winnings change the account.
    // Computer seats keep the amount they were seated with.
    if (account && participant.IsActive()) participant.currentChips = account->chips;
  }
  // These belong to the table and outlast a round, so they are written over whatever the round's
  // own data holds.
  GameData& data = room.game.gameData;
  data.dealer = dealer_;
  data.roundCount = roundCount_;
  data.scores = scores_;
  data.gameLength = settings().gameLength;
  data.roundLength = settings().roundLength;
  return room;
}

int Table::SeatOf(std::string_view userId) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (IsUser(seat) && seats_[seat].participant.participantId == userId) return seat;
  }
  return kNobody;
}

int Table::UserCount() const {
  return static_cast<int>(
      std::ranges::count_if(seats_, &Game::GameParticipant::IsActive, &Seat::participant));
}

bool Table::IsInGame() const {
  return gameState_ == Game::STATE_AUTO_STARTING || gameState_ == Game::STATE_RUNNING;
}

std::vector<int> Table::Shuffle() {
  // The script belongs to the world's settings, so all tables draw from the same queue. A deal
  // that is cancelled has used up its entry too.
  if (auto& scripted = world_.settings.script.deals; !scripted.empty()) {
    std::vector<int> cards = std::move(scripted.front());
    scripted.pop_front();
    return cards;
  }
  std::vector<int> cards = SortedDeck();
  // Swaps each position, from the last down, with a random one at or below it. The upper bound is
  // `last + 1` so that a card can also stay where it is.
  for (int last = kDeckSize - 1; last > 0; --last) {
    std::swap(cards[last], cards[world_.environment.random().Range(0, last + 1)]);
  }
  return cards;
}

// The serial goes up even when nobody is connected, so a user who was away can be behind by
// several.
void Table::Publish(RoomUpdateMessage update, int sender) {
  update.eventSerial = ++serial_;
  update.roomId = roomId_;
  // The snapshot was taken before the serial moved on. With `serial_` at 7 it says 7, the update
  // goes out as 8, and the room must say 8 as well.
  if (update.room) update.room->eventSerial = serial_;
  Broadcast("roomUpdateMessage", util::ToJson(update), sender);
}

void Table::PublishWithSnapshot(RoomUpdateMessage update, int sender) {
  update.room = std::make_shared<Room>(Snapshot());
  Publish(std::move(update), sender);
}

void Table::Broadcast(const char* event, const std::string& json, int sender) {
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto connection = seats_[seat].connection.lock();
    if (connection && seat != sender) connection->Push(event, json);
  }
}

// Every pause is measured from `waitStart_`, so a new state must restart the wait, or its step
// could fall due at once.
void Table::Enter(int state) {
  round_.SetState(state);
  StartWait();
}

void Table::Announce(int state) {
  Enter(state);
  PublishWithSnapshot({.code = RoomUpdateMessage::kGameDataStateChanged});
}

}  // namespace lobby_server
