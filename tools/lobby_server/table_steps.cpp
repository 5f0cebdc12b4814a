// What the table does by itself. There are no timers to cancel: the next step and its time always
// follow from the present state.
#include <algorithm>
#include <limits>

#include "lobby_server/table.h"

namespace lobby_server {
namespace {

// Added to any start of a wait it stays infinite, so such a step is never due.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

// Takes steps until one lies in the future or no user is left. Most steps restart the wait at the
// present time, so a late call does not rush through all the pauses it missed.
void Table::Advance() {
  DropAbsentUsers();
  while (UserCount() > 0) {
    // Worked out afresh each time, because the step before may have changed the state, the seats
    // or the start of the wait.
    const Step step = NextStep();
    if (world_.now < waitStart_ + step.wait) return;
    step.take();
  }
}

Table::Step Table::NextStep() {
  if (IsInGame()) return NextRoundStep();
  const auto startGame = [this] { StartGame(); };
  if (gameState_ == Game::STATE_WAITING) return {WaitForUsers(), startGame};
  // A finished public table stays as it is until its users leave. A private one plays again with
  // whoever still sits there.
  return {IsPrivate() ? settings().pauses.afterPrivateGame : kNever, startGame};
}

double Table::WaitForUsers() const {
  const double afterJoin = settings().pauses.betweenSteps;
  if (UserCount() >= kind_.usersToStart) return afterJoin;
  if (IsPrivate()) return kNever;
  const double end = openingTime_ + settings().config.waitTimeForPreferredParticipants;
  // The wait is measured from the last joining, so the public deadline is converted to that.
  // Opened at 100 with a wait of 8, a table joined at 105 starts 3 seconds later; joined at 107.5,
  // it still gets the full second after a joining.
  return std::max(afterJoin, end - waitStart_);
}

Table::Step Table::NextRoundStep() {
  const Pauses& pauses = settings().pauses;
  switch (round_.state()) {
    case GameData::STARTING_NEW_GAME:
      return {pauses.betweenSteps, [this] { TakeBets(); }};
    case GameData::CONTINUE_NEW_ROUND:
      return {pauses.betweenSteps, [this] { DealFirstSet(); }};
    case GameData::BETTING:
      return {pauses.afterBets, [this] { DealFirstSet(); }};
    // `CancelDeal` leaves the round here, with new cards already in place.
    case GameData::DISTRIBUTING_CARD:
      return {pauses.afterInvalidDeal, [this] { DealFirstSet(); }};
    case GameData::DISTRIBUTING_CARD_ONE:
      return {pauses.afterDeal, [this] { StartAuction(); }};
    case GameData::DISTRIBUTING_CARD_TWO:
      // An open offer comes before the check for a flawed deal. `Enter` sends no update for it.
      if (round_.Offer() == kSingleHand) {
        return {pauses.beforeSingleHandOffer,
                [this] { Enter(GameData::WAITING_PARTICIPANT_SINGLE_HAND); }};
      }
      if (!round_.DealFlaw().empty()) return {pauses.afterDeal, [this] { CancelDeal(); }};
      return {pauses.afterDeal, [this] { Announce(GameData::COMPLETE_BIDDING); }};
    case GameData::COMPLETE_BIDDING:
      return {pauses.beforeFirstTrick, [this] { StartTrick(); }};
    case GameData::TRICK_ROUND_COMPLETE:
      return {pauses.afterTrick, [this] { StartTrick(); }};
    // Only a game that goes on gets here. After its last round `PayOut` has completed the game,
    // and `NextStep` no longer asks for a round's step.
    case GameData::SKIPING_ROUND:
    case GameData::COMPLETE:
      return {pauses.afterRound, [this] { ContinueGame(); }};
    default:
      return NextMove();
  }
}

// For the awaited seat whose time is up first.
Table::Step Table::NextMove() {
  // If no seat is awaited this is returned with nothing to call, which is harmless as it never
  // falls due.
  Step first{kNever};
  for (int seat = 0; seat < kSeats; ++seat) {
    // On equal times the lower seat moves first.
    if (!round_.Awaits(seat) || Patience(seat) >= first.wait) continue;
    first = {Patience(seat), [this, seat] { MoveFor(seat); }};
  }
  return first;
}

void Table::StartGame() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!IsUser(seat)) SeatComputer(seat);
  }
  gameState_ = Game::STATE_AUTO_STARTING;
  ++gameId_;
  roundCount_ = 0;
  scores_ = {0, 0};
  pot_ = 0;
  // Must come before `Announce`, which sets the state in the round: a round made afterwards would
  // lose it.
  NewRound();
  Announce(GameData::STARTING_NEW_GAME);
}

void Table::ContinueGame() {
  NewRound();
  Announce(GameData::CONTINUE_NEW_ROUND);
}

void Table::NewRound() {
  round_ = Round(dealer_, Shuffle());
  // Advice for the old cards must not guide moves with the new ones.
  advice_ = {};
}

void Table::DealFirstSet() { Announce(GameData::DISTRIBUTING_CARD_ONE); }

void Table::StartAuction() {
  Enter(GameData::WAITING_PARTICIPANT_BID_POINTS);
  Publish({.code = RoomUpdateMessage::kBidRoundStarted, .seat = round_.data().nextPlayer});
}

void Table::CancelDeal() {
  // Copied before `NewRound` replaces the round it describes. The dealer and the count of rounds
  // stay, so the same dealer deals again.
  const std::string flaw(round_.DealFlaw());
  NewRound();
  Enter(GameData::DISTRIBUTING_CARD);
  Publish({.code = RoomUpdateMessage::kFirstInvalidDistribution, .message = flaw});
}

void Table::StartTrick() {
  // A plan made for the last trick does not fit this one.
  advice_.ReplacePlan({});
  Enter(GameData::WAITING_TURN_COMPLETE);
  Publish({.code = RoomUpdateMessage::kTrickRoundStarted,
           .seat = round_.data().nextPlayer,
           .trickRoundCount = round_.data().trickRoundCount});
}

}  // namespace lobby_server
