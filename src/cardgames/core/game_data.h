// What the views may ask of a table and of those who sit at it. Seats are 0 to 3 in playing order;
// seats 0 and 2 play against seats 1 and 3.
#pragma once

#include <cstdint>
#include <string>

#include "cardgames/core/card.h"

namespace com::quarnel::cardgames::core {

// A seat's occupant, as the table holds it.
class IPlayer {
 public:
  virtual ~IPlayer() = default;

  virtual bool IsActive() const = 0;
};

// A seat's occupant, as the server describes it.
class IGameParticipant {
 public:
  virtual ~IGameParticipant() = default;

  virtual std::string GetStatus() const = 0;
  virtual std::string GetParticipantId() const = 0;
  virtual std::string GetDisplayName() const = 0;
  virtual std::int64_t GetChips() const = 0;
  virtual std::string GetCountry() const = 0;
};

// A "trick round" is one trick; a "trick" in these names is one card of it.
class IGameData {
 public:
  virtual ~IGameData() = default;

  // The hand itself, not a copy.
  virtual const CardList& GetParticipantCardsInSeat(int seat) const = 0;
  // Null for an index outside the hand.
  virtual CardPtr GetParticipantCardInSeat(int seat, int index) const = 0;

  virtual int GetSeatCount() const = 0;
  virtual int GetUserSeat() const = 0;
  virtual int GetNextSeat(int seat) const = 0;
  virtual int GetPreviousSeat(int seat) const = 0;
  virtual int GetPartnerSeat(int seat) const = 0;
  virtual int GetDealerSeat() const = 0;

  virtual int GetTrickCompleteCount() const = 0;  // Cards on the current trick.
  virtual int GetTrickRoundCount() const = 0;     // Tricks completed in this round.
  virtual int GetRoundCount() const = 0;
  virtual int GetRoundLength() const = 0;
  virtual std::int64_t GetPot() const = 0;
  virtual std::int64_t GetBet() const = 0;
  virtual int GetLastTrickWinner() const = 0;
  // A seat offline, a team online; -1 when there is none.
  virtual int GetGameWinner() const = 0;

  // Null for an empty seat.
  virtual const IPlayer* GetParticipantInSeat(int seat) const = 0;
  virtual int GetActiveParticipantCount() const = 0;
  virtual bool IsParticipantInSeatActive(int seat) const = 0;
  virtual bool IsParticipantInSeatBot(int seat) const = 0;
  virtual bool IsSeatEmpty(int seat) const = 0;
  virtual std::int64_t GetParticipantChips(int seat) const = 0;
  virtual std::string GetParticipantCountry(int seat) const = 0;
  virtual std::string GetParticipantDisplayName(int seat) const = 0;
  virtual int GetParticipantDisplayImage(int seat) const = 0;

  virtual float GetScore(int seat) const = 0;
  // The game score of the seat's team.
  virtual float GetFinalScore(int seat) const = 0;
  virtual int GetCurrentBid(int seat) const = 0;
  virtual int GetCurrentLeadWinCount(int seat) const = 0;
  virtual bool IsUserTurn() const = 0;
};

}  // namespace com::quarnel::cardgames::core
