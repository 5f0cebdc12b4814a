// The double, the redouble and the single hand. A seat calls one with its factor and declines it
// with the negative.
//
// This app answers for a computer partner, and for every computer seat when the user is alone.
// Such an answer counts only when the server reports it: a late one is refused.
#include <fmt/core.h>

#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;

// TableValues must keep these three factors distinct and non-zero: they and their negatives are
// the six case labels in OnIncreasedScoreMultiplier, and a repeated label does not compile.
constexpr int kDouble = TableValues::kDoubledFactor;
constexpr int kRedouble = TableValues::kRedoubledFactor;
constexpr int kSingleHand = TableValues::kSingleHandFactor;
constexpr float kPartnerThinkingTime = 1;
constexpr char singleHandInfoFormat[] = "{0} called single hand";

// The sign carries the answer and the size says which question it belongs to: a declined double is
// -kDouble, a declined redouble -kRedouble.
int AnswerOf(int multiplier, bool isCalled) { return isCalled ? multiplier : -multiplier; }

}  // namespace

// The double or the redouble, which are put to one side or the other in the same way.
struct Controller::Offer {
  // Holds what differs between the two questions, so that Manage can run both. `ask` opens the
  // user's dialog with its countdown, and `answer` sends the user's reply.
  int multiplier;
  int waitTime;
  bool isForUsersSide;
  void (Controller::*ask)(int time);
  void (Controller::*answer)(bool flag);
};

// Both offers depend on this, so biddedPlayerNo must already hold the bidder's seat when one is
// built.
bool Controller::IsUserOnBiddersSide() const {
  return AbstractGameData::IsSameTeam(UserSeat(), gameData->biddedPlayerNo);
}

// The side that did not win the bid may double. If seats 0 and 2 are a team and seat 2 bid, a user
// in seat 0 only watches, and isForUsersSide is false.
Controller::Offer Controller::DoubleOffer() {
  return {kDouble, Config().doubleWaitTime, !IsUserOnBiddersSide(), &Controller::WaitForUserDouble,
          &Controller::OnUserCalledDouble};
}

// The side test is the reverse of the double's: the bidders answer a double made against them.
Controller::Offer Controller::RedoubleOffer() {
  return {kRedouble, Config().redoubleWaitTime, IsUserOnBiddersSide(),
          &Controller::WaitForUserRedouble, &Controller::OnUserCalledRedouble};
}

void Controller::ManageDouble() {
  SetState(State::GS_WAITING_PARTICIPANT_DOUBLE);
  StopTimerAndCloseBidView();
  Manage(DoubleOffer());
}

void Controller::ManageRedouble() {
  SetState(State::GS_WAITING_PARTICIPANT_REDOUBLE);
  StopTimerAndCloseBidView();
  StopTimerAndCloseDoubleView();
  Manage(RedoubleOffer());
}

// The other side's question needs timers at most, unless the user is alone and this app must
// answer for them. On the user's side the partner goes first, because a partner's call settles the
// matter before any dialog opens.
void Controller::Manage(const Offer& offer) {
  if (!offer.isForUsersSide) {
    return IsUserAlone() ? AnswerForOpponents(offer)
                         : ShowOpponentTimers(offer.waitTime, offer.waitTime);
  }
  const bool answersForPartner = IsUserAlone() || LatestRoom().IsParticipantBot(PartnerSeat());
  if (answersForPartner && AnswerForPartner(offer)) return;
  // A user who is alone is asked even when isUserAutoBid is set; with others at the table that
  // flag declines for the user.
  if (IsUserAlone() || !isUserAutoBid) return (this->*offer.ask)(offer.waitTime);
  AnswerAutomatically([&] { (this->*offer.answer)(false); });
}

void Controller::AnswerForOpponents(const Offer& offer) {
  const bool leftCalls = WouldCall(offer.multiplier, LeftSeat());
  SendAnswer(AnswerOf(offer.multiplier, leftCalls), LeftSeat());
  // The right seat is consulted only if the left declines, so at most one of them calls. When the
  // left doubles, the answers sent are kDouble for the left and -kDouble for the right.
  const bool rightCalls = !leftCalls && WouldCall(offer.multiplier, RightSeat());
  SendAnswer(AnswerOf(offer.multiplier, rightCalls), RightSeat());
}

// True when the partner calls, which leaves the user nothing to decide.
bool Controller::AnswerForPartner(const Offer& offer) {
  if (WouldCall(offer.multiplier, PartnerSeat())) {
    SendAnswer(offer.multiplier, PartnerSeat());
    // The user's seat is declined as well, so that both seats of the side have answered.
    SendAnswer(-offer.multiplier, UserSeat());
    return true;
  }
  // The negated factor is copied into the lambda because DelayAction may run it after Manage has
  // returned, when the temporary Offer no longer exists.
  const auto decline = [this, answer = -offer.multiplier] { SendAnswer(answer, PartnerSeat()); };
  if (IsUserAlone()) {
    decline();
  } else {
    uiController->ShowParticipantTimer(*gameData, PartnerSeat(), offer.waitTime, offer.waitTime,
                                       true);
    DelayAction(kPartnerThinkingTime, decline);
  }
  return false;
}

// Any factor other than kDouble is taken as a redouble, so do not pass kSingleHand. The seat
// indexes players directly and must be valid.
bool Controller::WouldCall(int multiplier, int seat) const {
  const Player& player = *gameData->players[seat];
  return multiplier == kDouble ? player.GiveDouble(*gameData, seat)
                               : player.giveRedouble(*gameData, seat);
}

void Controller::ShowOpponentTimers(int waitTime, int timeLeft) {
  ShowAnswerTimer(RightSeat(), waitTime, timeLeft);
  ShowAnswerTimer(LeftSeat(), waitTime, timeLeft);
}

// The server grants another seat a little longer than that seat's own app shows.
void Controller::ShowAnswerTimer(int seat, int waitTime, int timeLeft) {
  // The extra goes on both the total and the time left, which keeps the elapsed time right: 4 of
  // 10 seconds left with 2 extra shows 6 of 12, and 6 have passed either way.
  const int extra = Config().bidWaitTimeExtra;
  uiController->ShowParticipantTimer(*gameData, seat, waitTime + extra, timeLeft + extra, true);
}

void Controller::SendAnswer(int multiplier, int seat, Client::Success onSuccess,
                            Client::Failure onFailure) {
  // When the table is not following the room, nothing is sent and neither callback runs, so a
  // caller cannot count on one of them to move the round on.
  if (!IsFollowing()) return;
  mpClient->SendIncreaseScoreMultiplierRequest(multiplier, seat, std::move(onSuccess),
                                               std::move(onFailure));
}

void Controller::ManageSingleHand() {
  SetState(State::GS_WAITING_PARTICIPANT_SINGLE_HAND);
  const int time = Config().singleHandWaitTime;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat != UserSeat() && LatestRoom().IsParticipantActive(seat)) {
      ShowAnswerTimer(seat, time, time);
    }
  }
  if (!isUserAutoBid) return WaitForUserSingleHand();
  AnswerAutomatically([this] { OnUserCalledSingleHand(false); });
}

// Each opens its dialog first: a countdown with no time left closes it at once.
void Controller::WaitForUserDouble(int time) {
  uiController->doubleView->Open(DoubleQuestion(*gameData));
  Restart(crCountDownUserDouble, CountDownUserDoubleCoroutine(time));
}

void Controller::WaitForUserRedouble(int time) {
  uiController->redoubleView->Open(DoubleQuestion(*gameData));
  Restart(crCountDownUserRedouble, CountDownUserRedoubleCoroutine(time));
}

void Controller::WaitForUserSingleHand(int time) {
  uiController->singleHandView->Open(SingleHandQuestion(*gameData));
  Restart(crCountDownUserSingleHand, CountDownUserSingleHandCoroutine(time));
}

// The automatic decline in Manage calls OnUserCalledDouble directly and so skips NoAFK. Keep the
// two entry points apart, or an automatic answer would pass for a present user.
void Controller::OnActiveUserCalledDouble(bool flag) {
  NoAFK();
  OnUserCalledDouble(flag);
}

void Controller::OnActiveUserCalledRedouble(bool flag) {
  NoAFK();
  OnUserCalledRedouble(flag);
}

void Controller::OnActiveUserCalledSingleHand(bool flag) {
  NoAFK();
  OnUserCalledSingleHand(flag);
}

void Controller::OnUserCalledDouble(bool flag) {
  SendAnswer(AnswerOf(kDouble, flag), UserSeat(), Guard([this, flag] {
               // The score factor changes only once the server accepts the call. IsFollowing is
               // tested again because the table may have stopped following while the request was
               // under way.
               if (flag && IsFollowing()) TakeDouble(UserSeat());
             }));
  crCountDownUserDouble.Stop();
  StopUserTimer();
}

// A refusal may come long after the round has moved on.
void Controller::OnUserCalledRedouble(bool flag) {
  const auto onAccepted = [this, flag] {
    if (!flag || !IsFollowing()) return;
    TakeRedouble(UserSeat());
    // TakeRedouble does not start the wait for the trick round itself, unlike TakeSingleHand, so
    // it is done here.
    WaitForTrickRoundStart();
  };
  const auto onRefused = [this](const ResponseError&) {
    if (IsIn(State::GS_WAITING_PARTICIPANT_REDOUBLE)) WaitForTrickRoundStart();
  };
  SendAnswer(AnswerOf(kRedouble, flag), UserSeat(), Guard(onAccepted), Guard(onRefused));
  crCountDownUserRedouble.Stop();
  StopUserTimer();
}

void Controller::OnUserCalledSingleHand(bool flag) {
  SendAnswer(AnswerOf(kSingleHand, flag), UserSeat(), Guard([this, flag] {
               if (flag && IsFollowing()) TakeSingleHand(UserSeat());
             }));
  // This does not wait for the reply. An accepted call reaches WaitForTrickRoundStart a second
  // time through TakeSingleHand, so that method has to bear being repeated.
  WaitForTrickRoundStart();
}

void Controller::OnIncreasedScoreMultiplier(int seat, int multiplier) {
  // The seat is checked before anything uses it, and a report that fails leaves the dialogs,
  // timers and score as they were.
  if (!IsFollowing() || !Accept(IsSeat(seat))) return;
  StopTimerAndCloseTrumpSetView();
  uiController->toastDropDownTop->Hide();
  switch (multiplier) {
    case -kDouble:
    case -kRedouble:
    case -kSingleHand:
      // A decline changes no score and stops just this seat's timer; the other seats may still be
      // deciding.
      return uiController->StopParticipantArrangingTimer(*gameData, seat);
    case kDouble:
      return TakeDouble(seat);
    case kRedouble:
      return TakeRedouble(seat);
    case kSingleHand:
      uiController->centralMessageAlert->isAutoClose = true;
      uiController->centralMessageAlert->Open(
          fmt::format(singleHandInfoFormat, gameData->GetDisplayNameFromUserPresp(seat)));
      return TakeSingleHand(seat);
    default:
      util::LogInfo("Wrong multiplier");
  }
}

void Controller::TakeDouble(int seat) {
  // A double belongs to the time when hands hold the first set of cards, while TakeSingleHand
  // demands full hands.
  if (!Accept(HasHandsOf(kCardsPerSet))) return;
  gameData->scoreFactor = kDouble;
  uiController->OnParticipantBidDouble(*gameData, seat);
  // The old timers must stop before ManageRedouble, which may start new ones for the opponents; in
  // the other order those would be stopped too.
  uiController->StopParticipantsArrangingTimer();
  ManageRedouble();
}

void Controller::TakeRedouble(int seat) {
  gameData->scoreFactor = kRedouble;
  uiController->OnParticipantBidRedouble(*gameData, seat);
  uiController->StopParticipantsArrangingTimer();
  // Either dialog may be open, or neither, since the call can come from any seat; both are closed
  // without asking.
  StopTimerAndCloseDoubleView();
  StopTimerAndCloseRedoubleView();
}

void Controller::TakeSingleHand(int seat) {
  if (!Accept(HasHandsOf(TableValues::CARD_PER_HAND))) return;
  BeginSingleHand(*gameData, seat);
  removeOverLayFrom7ThCard();
  uiController->StopParticipantsArrangingTimer();
  UpdatePoints();
  WaitForTrickRoundStart();
}

void Controller::StopTimerAndCloseDoubleView() {
  crCountDownUserDouble.Stop();
  uiController->doubleView->CloseImmediate();
}

void Controller::StopTimerAndCloseRedoubleView() {
  crCountDownUserRedouble.Stop();
  uiController->redoubleView->CloseImmediate();
}

void Controller::StopTimerAndCloseSingleHandView() {
  crCountDownUserSingleHand.Stop();
  uiController->singleHandView->CloseImmediate();
}

// Resumes the question with the time that is left, not the full wait. The opponents' timers still
// get the full wait as their total, so they appear partly run down.
void Controller::ManageDoubleOnReconnect(const Room& room, int timeLeft) {
  SetState(State::GS_WAITING_PARTICIPANT_DOUBLE);
  if (IsUserOnBiddersSide()) return ShowOpponentTimers(Config().doubleWaitTime, timeLeft);
  const int partner = PartnerSeat();
  // The room's snapshot tells whether the computer partner has already answered. Without that
  // test, each reconnection during the question would send its answer again.
  if (room.IsParticipantBot(partner) && !IsSet(room.game.gameData.isDoubleComplete, partner)) {
    const bool partnerCalls = WouldCall(kDouble, partner);
    SendAnswer(AnswerOf(kDouble, partnerCalls), partner);
    if (partnerCalls) return;
  }
  WaitForUserDouble(timeLeft);
}

void Controller::ManageRedoubleOnReconnect(const Room& room, int timeLeft) {
  util::LogInfo("Manage redouble for bidder {}", gameData->biddedPlayerNo);
  SetState(State::GS_WAITING_PARTICIPANT_REDOUBLE);
  if (!IsUserOnBiddersSide()) return ShowOpponentTimers(Config().redoubleWaitTime, timeLeft);
  const int partner = PartnerSeat();
  if (room.IsParticipantBot(partner) && !IsSet(room.game.gameData.isRedoubleComplete, partner)) {
    const bool partnerCalls = WouldCall(kRedouble, partner);
    SendAnswer(AnswerOf(kRedouble, partnerCalls), partner);
    // The partner's call settles the redouble, so the user's seat is declined and no dialog opens,
    // as in AnswerForPartner.
    if (partnerCalls) return SendAnswer(-kRedouble, UserSeat());
  }
  WaitForUserRedouble(timeLeft);
}

void Controller::ManageSingleHandOnReconnect(const Room& room, int timeLeft) {
  SetState(State::GS_WAITING_PARTICIPANT_SINGLE_HAND);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Seats that the snapshot marks as having answered get no timer, since no further answer would
    // come to stop it.
    if (seat == UserSeat() || IsSet(room.game.gameData.isSinglehandComplete, seat)) continue;
    ShowAnswerTimer(seat, Config().singleHandWaitTime, timeLeft);
  }
  WaitForUserSingleHand(timeLeft);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
