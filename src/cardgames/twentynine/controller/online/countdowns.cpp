// The user's countdowns, and the user who is away from the keyboard.
//
// When a countdown runs out the computer player answers. After `afkTurnLimit` of those the user is
// away, and every answer is automatic. A user is removed after `afkTurnLeaveLimit` automatic
// answers, or at a public table when found away `afkLimit` times; but never when playing alone.
#include "cardgames/twentynine/controller/online/game_controller_online.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;

// Seconds between the turn time-out that gets the user removed and the card then played for them.
constexpr float kPauseBeforeRemoval = 2;

}  // namespace

engine::Routine Controller::CountDownUserBidCoroutine(int time) {
  return CountDownDecision({&countDownUserBidTime, time, Config().bidWaitTime,
                            uiController->bidView, [this] { OnAFKUserBidPoints(); }});
}

engine::Routine Controller::CountDownUserSetTrump(int time) {
  return CountDownDecision({&countDownUserTurnTime, time, Config().setTrumpWaitTime,
                            uiController->trumpSelectView, [this] { OnAFKUserSetTrump(); }});
}

engine::Routine Controller::CountDownUserDoubleCoroutine(int time) {
  return CountDownAnswer(TableValues::kDoubledFactor, uiController->doubleView, time,
                         Config().doubleWaitTime);
}

engine::Routine Controller::CountDownUserRedoubleCoroutine(int time) {
  return CountDownAnswer(TableValues::kRedoubledFactor, uiController->redoubleView, time,
                         Config().redoubleWaitTime);
}

engine::Routine Controller::CountDownUserSingleHandCoroutine(int time) {
  // The same value serves as time left and as full bar, so this bar starts full whatever time is
  // passed in.
  return CountDownAnswer(TableValues::kSingleHandFactor, uiController->singleHandView, time, time);
}

engine::Routine Controller::CountDownAnswer(int multiplier, ui::DialogView* dialog, int time,
                                            int barTime) {
  // A time-out sends the factor with a minus sign, so one number names the question and stays
  // distinct from the plain factor.
  return CountDownDecision({&countDownUserTurnTime, time, barTime, dialog,
                            [this, multiplier] { SendAnswer(-multiplier, UserSeat()); }});
}

// The countdown is taken by value because the callers pass a temporary and this routine outlives
// their call; a reference would dangle after the first wait.
engine::Routine Controller::CountDownDecision(Countdown countdown) {
  uiController->ShowParticipantTimer(*gameData, UserSeat(), countdown.barTime, countdown.time,
                                     true);
  int& secondsLeft = *countdown.secondsLeft;
  // The counter is a member that other countdowns use too, so two of them running at once would
  // both count it down and end early. A time of 3 waits three times; zero or less goes straight to
  // the answer.
  for (secondsLeft = countdown.time; secondsLeft > 0; --secondsLeft) co_await engine::Seconds{1};
  StopUserTimer();
  ClosingPopup();
  countdown.popup->Close();

  const bool isFoundAway = CountTimeOut(isUserAutoBid);
  const bool isOnceTooOften = isFoundAway && HasUsedUpAbsences();
  // Automatic mode is switched on before the answer goes out, while a removal waits until after
  // it, so that the seat's question does not stay open.
  if (isFoundAway && !isOnceTooOften) GoAFK();
  countdown.answer();
  if (isOnceTooOften && HasOtherUsers()) RemoveUser();
}

engine::Routine Controller::CountDownUserTurnCoroutine(int time) {
  for (countDownUserTurnTime = time; countDownUserTurnTime > 0; --countDownUserTurnTime) {
    co_await engine::Seconds{1};
  }
  // The turn may have closed during the last wait; such a countdown plays no card and does not
  // count as a time-out.
  if (!IsUserToPlay()) co_return;

  const bool isFoundAway = CountTimeOut(isUserAutoPlay);
  const bool isRemoved = isFoundAway && HasUsedUpAbsences() && HasOtherUsers();
  if (isRemoved) co_await engine::Seconds{kPauseBeforeRemoval};
  // A user who plays alone is never marked as removed, so used-up absences still lead to automatic
  // mode here.
  if (isFoundAway && !isRemoved) GoAFK();
  PlayParticipantCardsWithComputer(UserSeat());
  if (isRemoved) RemoveUser();
}

void Controller::Restart(engine::RoutineHandle& handle, engine::Routine countdown) {
  // Without the stop, the earlier countdown would run on and give a second answer when its time
  // ended.
  handle.Stop();
  handle = StartRoutine(std::move(countdown));
}

void Controller::ClearAllTimer() {
  StopUserTimer();
  HideTurnNotice(*uiController);
  // The braced list copies the handles, so this relies on a copy stopping the same routine as the
  // original.
  for (const engine::RoutineHandle& countdown :
       {crCountDownUserBid, crCountDownUserSetTrump, crCountDownUserDouble, crCountDownUserRedouble,
        crCountDownUserSingleHand, crCountDownUserTurn}) {
    countdown.Stop();
  }
}

// True when this time-out finds the user away.
bool Controller::CountTimeOut(bool isAutomatic) {
  // The increment stands first so that time-outs in automatic mode are counted too, though they
  // never add an absence. With a limit of 2, the first time-out returns false and the second finds
  // the user away.
  if (++afkTurnCount < Config().afk.afkTurnLimit || isAutomatic) return false;
  ++afkCount;
  return true;
}

bool Controller::HasUsedUpAbsences() const {
  return afkCount >= Config().afk.afkLimit && !mpClient->IsRoomPrivate();
}

void Controller::GoAFK() {
  isUserAutoBid = isUserAutoPlay = true;
  uiController->AFKMode(true);
}

void Controller::OnClickAFK() {
  NoAFK();
  // The absences in afkCount are kept, so coming back each time does not prevent a removal at a
  // public table.
  afkTurnCount = afkTurnLeaveCount = 0;
  uiController->AFKMode(false);
}

void Controller::AnswerAutomatically(const util::Action& answer) {
  ++afkTurnLeaveCount;
  answer();
  // The answer that reaches the limit is still given: with a limit of 5, the fifth one goes out
  // and the removal follows. The turn limit holds at private tables too, unlike the absences.
  const bool isOverLimit =
      afkTurnLeaveCount >= Config().afk.afkTurnLeaveLimit || HasUsedUpAbsences();
  if (isOverLimit && HasOtherUsers()) RemoveUser();
}

void Controller::RemoveUser() {
  // Both flags are set before the request, so whatever runs while the room is being left already
  // finds them set.
  isLeaving_ = mpClient->IsKickedOutOfRoom = true;
  mpClient->LeaveRoom([this] { sceneLoader->LoadLobby(); }, {});
}

}  // namespace com::quarnel::cardgames::twentynine::controller
