// The moves: those that users ask for, and those that the server makes for a seat.
#include <algorithm>

#include "lobby_server/refusal.h"
#include "lobby_server/table.h"

namespace lobby_server {

using namespace requests;
using com::quarnel::multiplayer::RoomChatMessage;

void Table::Take(int seat, const TakeBidRequest& request) { Bid(seat, request.bid, seat); }

void Table::Take(int seat, const SetTrumpRequest& request) { SetTrump(seat, request.suit, seat); }

// An app also answers for computer seats, and then needs the update like everyone else.
void Table::Take(int seat, const UpdateScoreMultiplierRequest& request) {
  const bool isOwn = request.seat == seat;
  // `IsSeat` comes before `IsUser`, which uses the number as an index. Another user's seat is
  // refused.
  Require(isOwn || (IsSeat(request.seat) && !IsUser(request.seat)), "That seat is not yours");
  Answer(request.seat, request.multiplier, isOwn ? seat : kNobody);
}

void Table::Take(int seat, const UnlockTrumpRequest&) { Reveal(seat, seat); }

void Table::Take(int seat, const TakeTurnRequest& request) {
  // Checked before anything changes, so a card meant for an earlier turn leaves the table as it
  // was.
  Require(request.serial == round_.data().turnCompleteCount, "The trick has moved on");
  Play(seat, request.rawValue, seat);
  // The plan follows the card, and lasts for this trick at most: `StartTrick` replaces it with an
  // empty one.
  advice_.ReplacePlan(request.proxyTurnDatas);
}

void Table::Take(int, const SendProxyBidDataRequest& request) {
  advice_.TakeBidFacts(round_, request.bidDatas);
}

void Table::Take(int, const SendProxyTurnDataRequest& request) {
  advice_.TakeTrickPlan(round_, request.turnDatas);
}

void Table::Take(int seat, const SendRoomMessageRequest& request) {
  Require(request.messageType == RoomChatMessage::MessageType::PREDFINED && request.messageId >= 0,
          "There is no such message");
  const RoomChatMessage message{.seat = seat, .messageId = request.messageId};
  // The writer gets the message too. It is no room update, so it takes no serial.
  Broadcast("roomChatMessage", util::ToJson(message), kNobody);
}

void Table::Skip(int seat) {
  Require(settings().isSkipEnabled, "This table plays every round out");
  round_.Skip();
  // Sent before the scoring, which may end the game and publish an update of its own. The apps
  // thus hear of the skip first.
  Publish({.code = RoomUpdateMessage::kRoundSkipped, .seat = seat}, seat);
  ScoreRound();
}

void Table::Bid(int seat, int bid, int sender) {
  round_.Bid(seat, bid);
  // Whoever is awaited next gets a full wait, counted from this bid.
  StartWait();
  Publish({.code = RoomUpdateMessage::kBidCompleted, .seat = seat, .rawValue = bid}, sender);
}

void Table::SetTrump(int seat, int choice, int sender) {
  round_.SetTrump(seat, choice);
  StartWait();
  Publish({.code = RoomUpdateMessage::kTrumpSet, .seat = seat, .rawValue = choice}, sender);
}

// All who are asked share one wait, so an answer that leaves the offer open does not restart it.
void Table::Answer(int seat, int multiplier, int sender) {
  // The round decides whether an answer settles the offer, and a changed state is the only sign of
  // it here.
  const int before = round_.state();
  round_.Answer(seat, multiplier);
  Publish({.code = RoomUpdateMessage::kScoreMultiplierCalled, .seat = seat, .rawValue = multiplier},
          sender);
  if (round_.state() == before) return;
  // Both ways restart the wait. Any settling answer but `kDouble` also sends a snapshot with the
  // new state.
  multiplier == kDouble ? StartWait() : Announce(round_.state());
}

void Table::Reveal(int seat, int sender) {
  round_.Reveal(seat);
  StartWait();
  const int suit = round_.data().trumpSuit;
  Publish({.code = RoomUpdateMessage::kTrumpUnlocked, .seat = seat, .rawValue = suit}, sender);
}

void Table::Play(int seat, int card, int sender) {
  // Read before the card is played, so that the update names the trick this card belongs to even
  // if the play moves the count on.
  const int trick = round_.data().trickRoundCount;
  round_.Play(seat, card);
  StartWait();
  Publish({.code = RoomUpdateMessage::kTurnCompleted,
           .seat = seat,
           .trickRoundCount = trick,
           .rawValue = card},
          sender);
  // While the round still waits for turns, the trick is open and has no winner to report.
  if (round_.state() == GameData::WAITING_TURN_COMPLETE) return;
  util::Invoke(observer_.onTrick, *this, round_.LastTrick(), round_.data().lastTrickRoundWinner);
  if (round_.IsOver()) ScoreRound();
}

// Adds the round's result to one side's score, then ends the game if that was the last round. The
// wait restarts here, so the pause before the next round runs from the scoring.
void Table::ScoreRound() {
  int& score = scores_[round_.ScoringSide()];
  score += round_.ScoreChange();
  // The count and the dealer move on before `FinishGame`, so its snapshot includes this round. The
  // dealer is not reset between games, so the next one starts with the seat after.
  ++roundCount_;
  dealer_ = NextSeat(dealer_);
  StartWait();
  util::Invoke(observer_.onRound, *this, round_.Record());
  // Only the side that just scored needs a look, since the other score has not changed. With a
  // game length of 6, a score of 6 or -6 ends the game, and so does the fifth round at any score.
  if (std::abs(score) >= settings().gameLength || roundCount_ >= settings().roundLength) {
    FinishGame();
  }
}

// How long the table waits before it moves for an awaited seat.
double Table::Patience(int seat) const {
  const Pauses& pauses = settings().pauses;
  if (IsUser(seat)) return TimeLimit();
  const int offer = round_.Offer();
  // A computer seat answers this offer without a pause, so `Advance` takes the answer in the same
  // pass.
  if (offer == kSingleHand) return 0;
  // No offer is open, so this is a bid, a choice of trump or a card. The longer pause leaves time
  // for advice to arrive.
  if (offer == 0) {
    return advice_.Covers(round_) ? pauses.computerMove : pauses.computerMoveUnadvised;
  }
  // An app is expected to answer for this seat if its partner is a user, or if only one user is
  // left. The table then steps in only when the time limit has passed.
  const bool isAnsweredByApp = IsUser(PartnerOf(seat)) || UserCount() == 1;
  return isAnsweredByApp ? TimeLimit() : pauses.computerMove;
}

// Longer than the app's own countdown, at whose end the app answers for its user.
double Table::TimeLimit() const {
  const ServerConfig& config = settings().config;
  switch (round_.state()) {
    case GameData::WAITING_PARTICIPANT_BID_POINTS:
      return config.bidWaitTime + config.bidWaitTimeExtra;
    case GameData::WAITING_PARTICIPANT_SET_TRUMP:
      return config.setTrumpWaitTime + config.bidWaitTimeExtra;
    case GameData::WAITING_PARTICIPANT_DOUBLE:
      return config.doubleWaitTime + config.bidWaitTimeExtra;
    case GameData::WAITING_PARTICIPANT_REDOUBLE:
      return config.redoubleWaitTime + config.bidWaitTimeExtra;
    case GameData::WAITING_PARTICIPANT_SINGLE_HAND:
      return config.singleHandWaitTime + config.bidWaitTimeExtra;
    default:
      return config.turnWaitTime + config.turnWaitTimeExtra;
  }
}

void Table::MoveFor(int seat) {
  // The offer is negated, so it can never equal `kDouble`: if it settles the offer, `Answer`
  // announces the new state. As with every move made here, the sender is `kNobody`, so a late
  // user's own app hears of it too.
  if (round_.Offer() != 0) return Answer(seat, -round_.Offer(), kNobody);
  if (round_.state() == GameData::WAITING_PARTICIPANT_BID_POINTS) {
    // Only a late user can be made to pass by the setting. A computer seat bids by the advice in
    // either case.
    const bool passes = IsUser(seat) && !settings().isBidForAFKUser;
    return Bid(seat, passes ? kPass : advice_.Bid(round_), kNobody);
  }
  if (round_.state() == GameData::WAITING_PARTICIPANT_SET_TRUMP) {
    return SetTrump(seat, advice_.Trump(round_), kNobody);
  }
  if (advice_.Reveals(round_)) {
    Reveal(seat, kNobody);
    if (!IsUser(seat)) return;  // It pauses again, whereas a late user gets no more time.
  }
  // Asked for after a reveal, so the advice sees the round as the reveal left it.
  Play(seat, advice_.Card(round_), kNobody);
}

}  // namespace lobby_server
