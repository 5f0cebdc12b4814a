// The table of an online game. Its seats are made from the room's participants, and its game also
// ends after `roundLength` rounds. The computer player works on a clone, never on the table itself.
#pragma once

#include "cardgames/room/room.h"
#include "cardgames/twentynine/abstract_game_data.h"

namespace com::quarnel::cardgames::twentynine {

class GameDataOnline final : public AbstractGameData {
 public:
  explicit GameDataOnline(int seats = DEFAULT_SEAT_COUNT);

  // Every seat starts empty.
  void Init() override;
  // A seat outside the table is ignored.
  void AddParticipant(int seat, const Game::GameParticipant& participant);
  void ResetValueBeforeBidStart();

  PlayerOnline* GetParticipantInSeat(int seat) const override;
  // Every seat plays, by a person or by the computer.
  int GetActivePlayerCount() const { return seatCount; }
  // Without a room these answer 0 or false.
  int GetActiveParticipantCount() const override;
  bool IsParticipantInSeatActive(int seat) const override;
  bool IsParticipantInSeatBot(int seat) const override;
  bool IsSeatEmpty(int seat) const override;

  // A higher bid also becomes the seat's `maxBidded`.
  void SetCurrentBid(int seat, int value) override;
  // Add to the game score, and to this round's card points, of the seat's team.
  void UpdateScore(int seat, int delta);
  void UpdatePoints(int seat, int delta);
  bool IsGameOver() const override;
  // A team, not a seat: 0, 1, or -1 for a draw.
  int GetGameWinner() const override { return GetWinningTeam(); }

  // Shares nothing with this table. It has no room and nothing held back.
  std::unique_ptr<GameDataOnline> Clone() const;

  std::vector<std::unique_ptr<PlayerOnline>> players;  // By seat; null for an empty one.
  std::shared_ptr<Room> room;                          // The server client holds it too.

  // What the server said of the next trick while this one was still being finished.
  std::vector<bool> hasAdvancedData;  // By seat.
  std::vector<int> advancedRawData;
  bool isNewTrickRoundStarted = false;
  int newTrickRound = 0;
  int newNextPlayer = 0;

 private:
  GameDataOnline(int seats, std::unique_ptr<core::Deck> cards);

  bool HasSeat(int seat) const;
  core::CardPtr FindHeldCard(int rawValue) const;
};

}  // namespace com::quarnel::cardgames::twentynine
