// What the online table needs of a room snapshot before it reads it. The table indexes by the
// server's seats, suits and cards, so none may be used unchecked.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cardgames/room/room.h"
#include "cardgames/twentynine/table_values.h"

namespace com::quarnel::cardgames::twentynine::controller {

using RoundData = Game::GameData;

inline constexpr int kSeatCount = TableValues::DEFAULT_SEAT_COUNT;

constexpr bool IsSeat(int seat) { return seat >= 0 && seat < kSeatCount; }
constexpr bool IsBid(int bid) {
  return bid == TableValues::BID_PASS ||
         (bid >= TableValues::BID_MIN && bid <= TableValues::BID_MAX);
}

// A list of flags that the server left short reads false beyond its end.
bool IsSet(const std::vector<bool>& flags, int index);
// The game is starting, running or complete.
bool HasBegun(const Room& room);
// Every card is there once.
bool HasDeal(const RoundData& round);
// The first `count` of the seat's cards, as dealt. For a round that has its deal.
std::vector<int> DealtCards(const RoundData& round, int seat, int count);
// The trump has been chosen: the double question is open, or the round is further on.
bool HasContract(const RoundData& round);
bool IsBeforeSecondDeal(const RoundData& round);
// The score factor that the snapshot tells: its multiplier where that names a factor, else a single
// hand where the trump is shown and names no suit, as only a single hand has none. Nothing where
// the table must keep its own.
std::optional<int> FactorOf(const RoundData& round);

// Each answers what is wrong, or nothing. The first checks what following a game reads, the second
// that and the seats of an update's snapshot, which the table takes for its own, the third all that
// rebuilding the table does.
std::string_view FindFlaw(const Room& room);
std::string_view FindFlawInUpdate(const Room& room, int userSeat);
std::string_view FindFlawForRestore(const Room& room, int userSeat);

}  // namespace com::quarnel::cardgames::twentynine::controller
