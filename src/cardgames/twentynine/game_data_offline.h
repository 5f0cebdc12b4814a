// The table of a game against three computer players. Every seat has a record, the user's too, and
// the deck keeps its order from one run of the app to the next.
//
// It is saved whole with `util::SaveAndLoad`. To save a further field, list it in `Fields` and, if
// it indexes anything, give it a range in `Validate` (both in saved_table.cpp).
#pragma once

#include "cardgames/twentynine/abstract_game_data.h"

namespace com::quarnel::cardgames::twentynine {

class GameDataOffline final : public AbstractGameData {
 public:
  explicit GameDataOffline(int seats = DEFAULT_SEAT_COUNT);

  // Also seats the players and takes the deck from the deck file.
  void Init() override;
  // Also opens the auction at the seat after the dealer, and counts the round.
  void ResetValueForNewRound() override;
  // Nobody has passed, and `nextPlayer` holds at the lowest bid.
  void OpenAuction();

  Player* GetParticipantInSeat(int seat) const override;
  int GetActivePlayerCount() const { return activePlayerCount; }
  // True for the computer seats too.
  bool IsParticipantInSeatActive(int seat) const override { return seat >= 0 && seat < seatCount; }

  // Anything but a pass also becomes the seat's `maxBidded`.
  void SetCurrentBid(int seat, int value) override;

  std::string_view SnapshotType() const { return "GameDataOffline"; }
  void Fields(util::Archive& field);
  // Raises `util::DecodeError` for a table that no game can have led to.
  void Validate() const;

  std::vector<std::unique_ptr<Player>> players;  // By seat.
  int activePlayerCount = 0;
};

}  // namespace com::quarnel::cardgames::twentynine
