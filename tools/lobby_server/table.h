// One table: who sits where, the pace of its games, the pot, and the numbered updates to its users.
//
// Every update takes the next serial and reaches every user. The user who made a move gets the
// reply to the request in place of the update.
//
// No update can tell the apps that a user has lost the connection, yet each app works out bets and
// winnings from who is "active". So a user stays "active" for as long as the seat is kept.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "lobby_server/accounts.h"
#include "lobby_server/advice.h"
#include "lobby_server/connection.h"
#include "lobby_server/round.h"
#include "multiplayer/requests/room_requests.h"

namespace lobby_server {

using com::quarnel::multiplayer::RoomUpdateMessage;

class Table;

struct GameRecord {
  bool isForfeit = false;
  Chips pot = 0;
  std::map<std::string, Chips> winnings;  // By user id.
};

// Hears of each result when it is settled, which is before any app does. A deal that had to be
// repeated has none. `Table::Snapshot` has the points and scores with the result in them.
struct Observer {
  std::function<void(const Table&, const std::vector<TurnData>& cards, int winner)> onTrick;
  std::function<void(const Table&, const RoundRecord&)> onRound;
  std::function<void(const Table&, const GameRecord&)> onGame;
};

class Table {
 public:
  struct Kind {
    std::string accessType;
    int tableId = 0;
    Chips bet = 0;
    Chips chipsRequired = 0;
    int usersToStart = kSeats;  // A public table also starts when its wait is over.
  };

  Table(World& world, Accounts& accounts, const Observer& observer, int roomId, Kind kind);

  // The true state.
  int roomId() const { return roomId_; }
  const Kind& kind() const { return kind_; }
  const Round& round() const { return round_; }
  Room Snapshot() const;
  // `kNobody` for a user who does not sit here.
  int SeatOf(std::string_view userId) const;
  int UserCount() const;
  bool IsPrivate() const { return kind_.accessType == Room::ACCESS_TYPE_PRIVATE; }
  bool HasFreeSeat() const { return gameState_ == Game::STATE_WAITING && UserCount() < kSeats; }

  // table_seats.cpp
  requests::SearchAndJoinGameRequest::Result Join(const Account& account,
                                                  std::weak_ptr<Connection> connection);
  void SetConnection(int seat, std::weak_ptr<Connection> connection);
  void Leave(int seat);

  // table_moves.cpp: the requests of the user at `seat`.
  void Take(int seat, const requests::TakeBidRequest& request);
  void Take(int seat, const requests::SetTrumpRequest& request);
  void Take(int seat, const requests::UpdateScoreMultiplierRequest& request);
  void Take(int seat, const requests::UnlockTrumpRequest& request);
  void Take(int seat, const requests::TakeTurnRequest& request);
  void Take(int seat, const requests::SendProxyBidDataRequest& request);
  void Take(int seat, const requests::SendProxyTurnDataRequest& request);
  void Take(int seat, const requests::SendRoomMessageRequest& request);
  void Skip(int seat);

  // table_steps.cpp: takes the steps that are due.
  void Advance();

 private:
  struct Seat {
    Game::GameParticipant participant;
    std::weak_ptr<Connection> connection;
    double lastConnected = 0;
  };

  // table.cpp
  const Settings& settings() const { return world_.settings; }
  bool IsUser(int seat) const { return seats_[seat].participant.IsActive(); }
  bool IsInGame() const;
  std::vector<int> Shuffle();
  // Sends an update to every user but the one at `sender`.
  void Publish(RoomUpdateMessage update, int sender = kNobody);
  void PublishWithSnapshot(RoomUpdateMessage update, int sender = kNobody);
  void Broadcast(const char* event, const std::string& json, int sender);
  // Both start the wait in a state of the round; the second also tells the users.
  void Enter(int state);
  void Announce(int state);
  void StartWait() { waitStart_ = world_.now; }

  // table_seats.cpp
  int ChooseSeat();
  void SeatComputer(int seat);
  void DropAbsentUsers();
  void EndIfForfeited();
  void TakeBets();
  void FinishGame();
  void PayOut(std::vector<int> winners, bool isForfeit);

  // table_moves.cpp: `sender` is the seat whose user asked for the move, if one did.
  void Bid(int seat, int bid, int sender);
  void SetTrump(int seat, int choice, int sender);
  void Answer(int seat, int multiplier, int sender);
  void Reveal(int seat, int sender);
  void Play(int seat, int card, int sender);
  void ScoreRound();
  double Patience(int seat) const;
  double TimeLimit() const;
  void MoveFor(int seat);

  // table_steps.cpp
  struct Step {
    double wait;  // Seconds from the start of the present wait.
    std::function<void()> take;
  };

  Step NextStep();
  Step NextRoundStep();
  Step NextMove();
  double WaitForUsers() const;
  void StartGame();
  void ContinueGame();
  void NewRound();
  void DealFirstSet();
  void StartAuction();
  void CancelDeal();
  void StartTrick();

  World& world_;
  Accounts& accounts_;
  const Observer& observer_;
  const int roomId_;
  const Kind kind_;
  const double openingTime_ = world_.now;

  std::array<Seat, kSeats> seats_;
  int serial_ = 0;
  double waitStart_ = world_.now;

  int gameState_ = Game::STATE_WAITING;
  int gameId_ = 0;
  int roundCount_ = 0;  // Of the rounds scored in this game.
  std::vector<int> scores_ = {0, 0};
  Chips pot_ = 0;  // Still reported once it is paid out, for an app that missed the end.
  int dealer_;     // Moves on with `roundCount_`, as in the apps.
  Round round_;
  Advice advice_;
};

}  // namespace lobby_server
