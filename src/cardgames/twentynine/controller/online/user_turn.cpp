// The user's card and reveal, and the cards that this app proposes for the other seats.
//
// The user's card is shown at once but joins the table state only when the server accepts it.
#include <algorithm>

#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;

// Seconds.
constexpr float kAutomaticCardDelay = 2;
constexpr float kCardDelayAfterReveal = 1.5f;
// Taken off the value of a proposed card that follows a reveal and is no trump.
constexpr int kFruitlessRevealMark = 100;

}  // namespace

void Controller::WaitForUserTurn(int time) {
  SetState(State::GS_WAITING_USER_DECISION);
  CloseUserTurn();
  MarkUserCards(*uiController, *gameData, std::exchange(isUserUnlockedTrumpThisTurn, false));
  uiController->OnUserTurn(*gameData, Config().turnWaitTime, time);
  if (!isUserAutoPlay) return Restart(crCountDownUserTurn, CountDownUserTurnCoroutine(time));
  isAfkDelayActive = true;
  crAutomaticCard_ = DelayAction(kAutomaticCardDelay, [this] {
    AnswerAutomatically([this] { PlayParticipantCardsWithComputer(UserSeat()); });
  });
}

void Controller::CloseUserTurn() {
  crCountDownUserTurn.Stop();
  crAutomaticCard_.Stop();
  isAfkDelayActive = false;
}

void Controller::CardInHanDropped(IHandView& view, int index) {
  if (!IsFollowing() || !IsUserToPlay() || isAfkDelayActive || IsUnlockPending()) return;
  const int seat = view.GetSeatNumber();
  if (gameData->IsCardPlayable2(index, seat)) UserTookTurn(seat, index);
}

void Controller::UserTookTurn(int seat, int cardIndex) {
  SetState(State::GS_WAITING_PARTICIPANT_PLAYING);
  const core::CardPtr card = gameData->PeekParticipantCardAt(cardIndex, seat);
  std::vector<TurnData> proxyTurns;
  simulator.NewSimulation(*gameData);
  const bool isPlayed = card && simulator.PlayParticipantCards(cardIndex, seat);
  const TurnData turn = simulator.LastTurn();
  if (!isPlayed || !SimulateRestOfTrick(proxyTurns, false)) {
    return LoseSync(kOutOfSyncText);
  }
  if (IsLastTrick(*gameData)) uiController->skipButton->object().SetActive(false);
  uiController->OnParticipantTookTurn(*gameData, seat, *card, turn.serial + 1);
  mpClient->TakeTurn(turn.serial, turn.rawValue, turn.playValue, turn.pointValue,
                     std::move(proxyTurns),
                     Guard([this, turn] { OnUserTurnAccepted(turn.rawValue); }),
                     Guard([this](const ResponseError&) { OnUserTurnRefused(); }));
}

// A card sent for a turn that had passed may be accepted for a later one. It is then not on show.
void Controller::OnUserTurnAccepted(int rawValue) {
  if (!IsFollowing()) return;
  CatchUpWithTricks();
  const int seat = UserSeat();
  const core::CardPtr card = gameData->PeekParticipantCardWitRawValue(rawValue, seat);
  if (!Accept(card && IsTrickOpen() && gameData->IsUserTurn())) return;
  if (HandOf(*uiController, *gameData, seat).GetActiveCardViewWithImageValue(rawValue)) {
    UndoUserTurn();
    uiController->OnParticipantTookTurn(*gameData, seat, *card, gameData->trickCompleteCount + 1);
  }
  CloseUserTurn();
  LayCard(seat, card);
  WaitForNextParticipantTurn();
}

// The user is not asked again: the server plays for the seat when its time is up.
void Controller::OnUserTurnRefused() {
  const bool isPending = mpClient->pendingTurnData.rawValue > 0;
  if (isPending && IsIn(State::GS_WAITING_PARTICIPANT_PLAYING)) UndoUserTurn();
}

void Controller::UndoUserTurn() {
  gameData->SetPlayedRawValue(UserSeat(), 0);
  gameData->SetPlayedActiveValue(UserSeat(), 0);
  uiController->UndoParticipantTurn(*gameData, UserSeat());
}

int Controller::CardsPlayedInRound() const {
  return gameData->trickRoundCount * kSeatCount + gameData->trickCompleteCount;
}

bool Controller::IsUnlockPending() const {
  return !gameData->isTrumpShowed && unlockAskedAt_ == CardsPlayedInRound();
}

void Controller::OnClickTrumpButton() {
  if (!IsFollowing() || !IsUserToPlay() || IsUnlockPending() || !MayRevealTrump(*gameData)) return;
  const auto restartTurn = [this] {
    isUserUnlockedTrumpThisTurn = true;
    WaitForNextParticipantTurn();
  };
  UnlockTrump(restartTurn, true);
}

void Controller::UnlockTrump(util::Action onUnlocked, bool logsRefusal) {
  unlockAskedAt_ = CardsPlayedInRound();
  const auto onAccepted = [this, onUnlocked] {
    if (!IsFollowing()) return;
    CatchUpWithTricks();
    if (!Accept(IsUserToPlay() && !gameData->isTrumpShowed)) return;
    gameData->isUserTrumpShowedNow = true;
    crCountDownUserTurn.Stop();
    ShowTrumpCard(UserSeat());
    onUnlocked();
  };
  const auto onRefused = [this, logsRefusal](const ResponseError& error) {
    // A reply lost on the way leaves the reveal's fate to the snapshot that the reconnection
    // brings, which must know that it was asked for in this turn.
    if (error.code != ResponseError::kNotConnected) unlockAskedAt_ = TableValues::NONE;
    if (logsRefusal) {
      util::LogInfo("unable to unlock trump {}", util::FromOutside(error.ToString()));
    }
  };
  mpClient->UnlockTrumpRquest(Guard(onAccepted), Guard(onRefused));
}

// The choice is kept by its raw value, because a reveal sorts the hand anew.
void Controller::PlayParticipantCardsWithComputer(int seat) {
  if (!IsFollowing() || !IsUserToPlay() || IsUnlockPending()) return;
  simulator.NewSimulation(*gameData);
  if (!Accept(simulator.PlayParticipantCardsWithComputer(seat))) return;
  const GameDataOnline& clone = *simulator.gameData;
  const int rawValue = clone.GetPlayedRawValue(seat);
  if (clone.isTrumpShowed == gameData->isTrumpShowed) return PlayChosenCard(rawValue);
  const auto playAfterPause = [this, seat, rawValue] {
    const int time = Config().turnWaitTime;
    uiController->ShowParticipantTimer(*gameData, seat, time, time, true);
    crAutomaticCard_ =
        DelayAction(kCardDelayAfterReveal, [this, rawValue] { PlayChosenCard(rawValue); });
  };
  UnlockTrump(playAfterPause, util::kIsDebugBuild);
}

// The computer player does not know that a user who has just revealed the trump must play one.
void Controller::PlayChosenCard(int rawValue) {
  if (!IsFollowing() || !IsUserToPlay()) return;
  const core::CardList& hand = gameData->GetParticipantCardsInSeat(UserSeat());
  auto card = std::ranges::find(hand, rawValue, &core::Card::rawValue);
  if (card == hand.end() || !(*card)->isPlayable) {
    card = std::ranges::find(hand, true, &core::Card::isPlayable);
  }
  StopUserTimer();
  UserTookTurn(UserSeat(), static_cast<int>(card - hand.begin()));
}

void Controller::SendProxyTurns() {
  std::vector<TurnData> turns;
  simulator.NewSimulation(*gameData);
  if (!IsFollowing() || !Accept(SimulateRestOfTrick(turns, true))) return;
  if (gameData->isSingleHandPlaying) {
    turns.push_back({.serial = kSeatCount - 1,
                     .seat = gameData->GetPartnerSeat(gameData->singleHandPlayingPlayer)});
  }
  std::vector<int> data;
  for (const TurnData& turn : turns) {
    data.insert(data.end(),
                {turn.serial, turn.seat, turn.rawValue, turn.playValue, turn.pointValue});
  }
  mpClient->SendProxyTurnData({}, {}, data);
}

bool Controller::SimulateRestOfTrick(std::vector<TurnData>& turns, bool marksReveal) {
  const GameDataOnline& clone = *simulator.gameData;
  while (clone.trickCompleteCount < CardsPerTrick(clone)) {
    const bool wasShown = clone.isTrumpShowed;
    if (!simulator.NextTrick()) return false;
    TurnData& turn = turns.emplace_back(simulator.LastTurn());
    const bool isFruitless =
        clone.isTrumpShowed && !wasShown && CardUtil::GetCardSuit(turn.rawValue) != clone.trumpType;
    if (marksReveal && isFruitless) turn.playValue -= kFruitlessRevealMark;
  }
  return true;
}

}  // namespace com::quarnel::cardgames::twentynine::controller
