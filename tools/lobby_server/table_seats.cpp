// Joining and leaving, and the chips.
#include <utility>

#include "lobby_server/table.h"

namespace lobby_server {
namespace {

using Participant = Game::GameParticipant;

// A computer seat shows the avatar of its seat's number, so each name suits that face.
constexpr const char* kComputerNames[kSeats] = {"Bot Ravi", "Bot Asha", "Bot Harjit", "Bot Amina"};

// An account without a device id counts as a Facebook login. `SeatComputer` builds on this and
// then overrides the status and login method.
Participant ParticipantOf(const Account& account) {
  Participant user;
  user.status = Participant::GameParticipantStatusActive;
  user.participantId = account.userId;
  user.displayName = account.displayName;
  user.loginMethod =
      account.deviceId.empty() ? Participant::LOGIN_METHOD_FB : Participant::LOGIN_METHOD_GUEST;
  user.displayImage = account.displayImage;
  user.country = account.countryISO;
  user.currentChips = account.chips;
  return user;
}

}  // namespace

// Needs a free seat, which the caller must make sure of, because `ChooseSeat` does not end at a
// full table. Each joining restarts the wait.
requests::SearchAndJoinGameRequest::Result Table::Join(const Account& account,
                                                       std::weak_ptr<Connection> connection) {
  const int seat = ChooseSeat();
  const Participant user = ParticipantOf(account);
  seats_[seat] = {user, std::move(connection), world_.now};
  StartWait();
  PublishWithSnapshot(
      {.code = RoomUpdateMessage::kParticipantJoined, .seat = seat, .participant = user}, seat);
  // Taken after the update went out, so the reply carries the same serial as the others received.
  // Time counts from the table's opening: whoever joins 3 seconds in is told 3 of the 8 have gone.
  return {.room = std::make_shared<Room>(Snapshot()),
          .seat = seat,
          .waitTimeForPreferredParticipants =
              Milliseconds(settings().config.waitTimeForPreferredParticipants),
          .waitTimeElapsed = Milliseconds(world_.now - openingTime_)};
}

int Table::ChooseSeat() {
  // With {2, 0} the first user gets seat 2 and the second seat 0; later ones fall through to
  // chance.
  for (const int seat : settings().script.seats) {
    if (!IsUser(seat)) return seat;
  }
  // Starts at a random seat and walks on to the first that no user holds.
  int seat = world_.environment.random().Range(0, kSeats);
  while (IsUser(seat)) seat = NextSeat(seat);
  return seat;
}

void Table::SeatComputer(int seat) {
  Participant computer = ParticipantOf({.userId = fmt::format("bot-{}", seat),
                                        .displayName = kComputerNames[seat],
                                        .displayImage = seat,
                                        .chips = settings().startingChips + kind_.bet});
  // With this status the seat is no user's: it pays no bet, and `Snapshot` leaves its chips alone.
  // At a bet of 1'000 it shows 51'000 by default.
  computer.status = Participant::GameParticipantStatusBOT;
  computer.loginMethod = 0;
  seats_[seat] = {computer};
}

void Table::SetConnection(int seat, std::weak_ptr<Connection> connection) {
  seats_[seat].connection = std::move(connection);
}

void Table::Leave(int seat) {
  // The seat is emptied first, so the snapshot no longer shows the user and the update does not go
  // to them.
  const std::string userId = std::exchange(seats_[seat], {}).participant.participantId;
  // Before a game the seat stays free for someone else. Later a computer takes it over, so that
  // the round can go on.
  if (gameState_ != Game::STATE_WAITING) SeatComputer(seat);
  PublishWithSnapshot(
      {.code = RoomUpdateMessage::kParticipantLeft, .seat = seat, .participantId = userId});
  if (IsInGame()) EndIfForfeited();
}

void Table::DropAbsentUsers() {
  for (int seat = 0; seat < kSeats; ++seat) {
    // A live connection renews the time at every pass, so absence counts from the last pass that
    // saw one.
    if (!seats_[seat].connection.expired()) seats_[seat].lastConnected = world_.now;
    const double absence = world_.now - seats_[seat].lastConnected;
    // Leaving can end the game and clear all seats. The loop may go on, since a cleared seat is no
    // user's.
    if (IsUser(seat) && absence > settings().pauses.seatKept) Leave(seat);
  }
}

// One user who remains, or two partners, have won. Their apps let go of the table without leaving.
void Table::EndIfForfeited() {
  // Seats 0 and 1 stand for the two sides. If both still have a user the game goes on; if neither
  // has, nobody is left to pay.
  std::vector<int> sides;
  for (int seat = 0; seat < kSeats / 2; ++seat) {
    if (IsUser(seat) || IsUser(PartnerOf(seat))) sides.push_back(seat);
  }
  if (sides.size() != 1) return;
  PayOut({sides.front(), PartnerOf(sides.front())}, /*isForfeit=*/true);
  Publish({.code = UserCount() == 1 ? RoomUpdateMessage::kAllOtherParticipantsLeft
                                    : RoomUpdateMessage::kAllOtherTeamsLeft});
  // Comes last: the payout needs the user ids, and the update the connections.
  seats_ = {};
}

// Only sitting down needs chips: whoever plays on at a private table may run into debt.
void Table::TakeBets() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (IsUser(seat)) accounts_.TakeBet(seats_[seat].participant.participantId, kind_.bet);
    // Four seats at 1'000 make a pot of 4'000 however many are computers. With `isBetBotChips`
    // off, two users make 2'000.
    if (IsUser(seat) || settings().config.isBetBotChips) pot_ += kind_.bet;
  }
  gameState_ = Game::STATE_RUNNING;
  Announce(GameData::BETTING);
}

void Table::FinishGame() {
  std::vector<int> winners;
  for (int seat = 0; seat < kSeats; ++seat) {
    // The next seat belongs to the other side. At 6 to 2 one pair wins, while at 3 to 3 all four
    // seats do and share the pot.
    if (scores_[SideOf(seat)] >= scores_[SideOf(NextSeat(seat))]) winners.push_back(seat);
  }
  PayOut(winners, /*isForfeit=*/false);
  // Follows the payout, so the snapshot shows the new chips and the completed game.
  Announce(GameData::COMPLETE);
}

void Table::PayOut(std::vector<int> winners, bool isForfeit) {
  const ServerConfig& config = settings().config;
  const bool doComputersShare = config.isBetBotChips && config.isBotTakeWinningChips;
  // When computers share, a user with a computer partner gets 2'000 of 4'000 and the other half
  // goes to no account. When they do not, the user gets it all.
  std::erase_if(winners, [&](int seat) { return !IsUser(seat) && !doComputersShare; });

  gameState_ = Game::STATE_COMPLETE;
  GameRecord record{.isForfeit = isForfeit, .pot = pot_};
  for (const int seat : winners) {
    // The pot is still empty if the others left before the bets were taken.
    if (!IsUser(seat) || pot_ == 0) continue;
    const std::string& userId = seats_[seat].participant.participantId;
    record.winnings[userId] = pot_ / std::ssize(winners);
    accounts_.PayWinnings(userId, record.winnings[userId]);
  }
  util::Invoke(observer_.onGame, *this, record);
}

}  // namespace lobby_server
