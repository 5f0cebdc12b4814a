// The tricks as the server reports them: their start, the cards, the reveal, and the collection.
//
// A complete trick stays on the screen for a moment. If the server starts the next one meanwhile,
// that start and its cards are held back until the table is ready for them.
#include <algorithm>

#include "cardgames/twentynine/controller/online/game_controller_online.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;
using Values = TableValues;

constexpr int kAnyTrick = -1;
constexpr int kTrickCountThatEndsRound = 13;

}  // namespace

void Controller::OnTrickRoundStarted(int trickRoundCount, int seat,
                                     const std::string& /*participantId*/) {
  const bool isTrick = trickRoundCount >= 0 && trickRoundCount < Values::TRICK_ROUND_PER_ROUND;
  if (!IsFollowing() || !Accept(IsSeat(seat) && isTrick)) return;
  isAfkDelayActive = false;
  const bool isStillAsking =
      IsIn(State::GS_TRUMP_SETUP_SHOWING) || IsIn(State::GS_WAITING_PARTICIPANT_SINGLE_HAND);
  const bool isReady = IsIn(State::GS_WAITING_FOR_TRICK_ROUND_START);
  if (!isStillAsking && !isReady && !isReconnectedNow) {
    if (!Accept(!gameData->isNewTrickRoundStarted)) return;
    gameData->isNewTrickRoundStarted = true;
    gameData->newTrickRound = trickRoundCount;
    gameData->newNextPlayer = seat;
    return;
  }
  if (!isReady) WaitForTrickRoundStart();
  uiController->toastDropDownTop->Hide();
  OpenTrick(trickRoundCount, seat);
  WaitForNextParticipantTurn();
  if (seat != UserSeat()) SendProxyTurns();
}

void Controller::OpenTrick(int trickRoundCount, int leader) {
  isReconnectedNow = isUserUnlockedTrumpThisTurn = gameData->isNewTrickRoundStarted = false;
  SetState(State::GS_WAITING_PARTICIPANT_DECISION);
  gameData->ResetValueForNewTrickRound();
  gameData->nextPlayer = leader;
  gameData->trickRoundCount = trickRoundCount;
  gameData->trumpWasShowed = gameData->isTrumpShowed;
}

// A held-back first trick is let through at the end of the bidding phase, long after the trump was
// chosen: the auction is not completed again here, as that would ask the bidder for the trump once
// more at the first trick.
void Controller::OnTrickRoundStartedAdvaced() {
  GameDataOnline& table = *gameData;
  OpenTrick(table.newTrickRound, table.newNextPlayer);
  LatestRoom().game.gameData.trickRoundCount = table.newTrickRound;
  for (int turn = 0; turn < kSeatCount; ++turn) {
    const int seat = (table.newNextPlayer + turn) % kSeatCount;
    if (!table.hasAdvancedData[seat]) continue;
    table.hasAdvancedData[seat] = false;
    if (!ParticipantTookTurn(seat, table.advancedRawData[seat])) return;
  }
  // The leader's card is on its way, and its bar would only flash up behind the last trick.
  if (table.trickCompleteCount == 0 && !table.IsUserTurn()) return SendProxyTurns();
  WaitForNextParticipantTurn();
}

void Controller::DropHeldBackTrick() {
  gameData->isNewTrickRoundStarted = false;
  gameData->hasAdvancedData.assign(kSeatCount, false);
  gameData->advancedRawData.assign(kSeatCount, 0);
}

bool Controller::IsTrickOpen() const {
  const bool isInTrick = IsIn(State::GS_WAITING_PARTICIPANT_DECISION) || IsUserToPlay() ||
                         IsIn(State::GS_WAITING_PARTICIPANT_PLAYING);
  return isInTrick && !IsTrickComplete();
}

bool Controller::IsTrickComplete() const {
  return gameData->trickCompleteCount >= CardsPerTrick(*gameData);
}

void Controller::OnTurnCompleted(int seat, int rawValue, int trickRound) {
  if (!IsFollowing() || IsRoundOver() || !Accept(IsSeat(seat))) return;
  GameDataOnline& table = *gameData;
  const int awaitedTrick =
      table.isNewTrickRoundStarted ? table.newTrickRound : table.trickRoundCount;
  if (!Accept(trickRound == awaitedTrick || trickRound == kAnyTrick)) return;
  if (table.isNewTrickRoundStarted) {
    table.hasAdvancedData[seat] = true;
    table.advancedRawData[seat] = rawValue;
  } else if (ParticipantTookTurn(seat, rawValue)) {
    WaitForNextParticipantTurn();
  }
}

// False when the card cannot have been played.
bool Controller::ParticipantTookTurn(int seat, int cardRawValue) {
  const core::CardPtr card = gameData->PeekParticipantCardWitRawValue(cardRawValue, seat);
  if (!card || !IsTrickOpen() || seat != gameData->nextPlayer || !gameData->players[seat]) {
    LoseSync("Game State out of sync. Reconnecting...");
    return false;
  }
  // The server has played for the user, whose own card came too late.
  if (seat == UserSeat()) {
    const int pending = std::exchange(mpClient->pendingTurnData, Client::noTurnData).rawValue;
    if (pending != cardRawValue && uiController->IsTookTurn(*gameData, seat)) UndoUserTurn();
    CloseUserTurn();
  }
  gameData->players[seat]->UpdatePlayData(*gameData, *card, seat);
  LayCard(seat, card);
  uiController->OnParticipantTookTurn(*gameData, seat, *card, gameData->trickCompleteCount);
  return true;
}

void Controller::LayCard(int seat, const core::CardPtr& card) {
  GameDataOnline& table = *gameData;
  Player& player = *table.players[seat];
  if (IsLastTrick(table)) uiController->skipButton->object().SetActive(false);
  if (std::exchange(card->is7thCard, false)) {
    uiController->remove7thCardOverlayFromFrontCard(*card);
    table.card7thTrump = nullptr;
  }
  table.RemoveParticipantCardWithRawValue(card->rawValue, seat);
  table.SetPlayedCard(seat, *card);
  table.RaiseTrumpValue(card->rawValue);
  player.UpdateAfterPlayingCard(table, *card, seat);
  player.playedSerial = table.trickCompleteCount++;
  table.middleCards.push_back(card);

  table.nextPlayer = NextSeatInPlay(table, seat);
  table.trumpWasShowed = table.isTrumpShowed;
  SetState(State::GS_WAITING_PARTICIPANT_DECISION);
}

void Controller::WaitForNextParticipantTurn() {
  isAfkDelayActive = false;
  if (IsTrickComplete()) {
    Compare();
    crCollectTrick_ =
        DelayAction(timeHighlightWinningPlayedSet, [this] { MoveGainedCardToPlayer(); });
    return;
  }
  gameData->IsUserTurn() ? WaitForUserTurn(Config().turnWaitTime)
                         : ShowTurnTimer(Config().turnWaitTime);
}

void Controller::ShowTurnTimer(int timeLeft) {
  const int extra = Config().turnWaitTimeExtra;
  uiController->OnTurnChanged(*gameData, gameData->nextPlayer, Config().turnWaitTime + extra,
                              timeLeft + extra);
}

void Controller::Compare() {
  isReconnectedNow = isUserUnlockedTrumpThisTurn = false;
  gameData->updateSomeValueBeforeCompare();
  const bool playsOn = AwardTrick(*gameData, gameData->getCurrentLeaderPlayer());
  gameData->trickCompleteCount = 0;
  SetState(playsOn ? State::GS_WAITING_FOR_TAKING_CARD : State::GS_COMPARING);
  if (!playsOn) gameData->trickRoundCount = kTrickCountThatEndsRound;
  UpdatePoints();
}

void Controller::MoveGainedCardToPlayer() {
  SetState(State::GS_GAINER_TAKING_CARD);
  soundController->PlaySoundEffect(sound::kTakeCard);
  uiController->MoveCardToGainer(*gameData);
}

// The table may have gone on without waiting for the cards to land.
void Controller::OnCardMovedToGainerAnimationComplete() {
  if (IsIn(State::GS_GAINER_TAKING_CARD)) TrickRoundComplete();
}

void Controller::TrickRoundComplete() {
  uiController->OnTrickRoundComplete(*gameData);
  if (++gameData->trickRoundCount >= Values::TRICK_ROUND_PER_ROUND) return updateScore();
  gameData->trickCompleteCount = gameData->trumpValue = 0;
  SetState(State::GS_WAITING_FOR_TRICK_ROUND_START);
  if (gameData->isNewTrickRoundStarted) OnTrickRoundStartedAdvaced();
}

// For an event that depends on all the cards before it: the table stops waiting for the screen.
void Controller::CatchUpWithTricks() {
  if (gameData->isNewTrickRoundStarted && IsIn(State::GS_CARD_DISTRIBUTING_SECOND)) {
    WaitForTrickRoundStart();
  }
  while (crCollectTrick_.IsRunning() || IsIn(State::GS_GAINER_TAKING_CARD)) {
    crCollectTrick_.Stop();
    if (IsTrickComplete()) Compare();
    uiController->ClearPlayedSets();
    TrickRoundComplete();
  }
}

// For a round that ends here: a trick without a card is not opened, so nothing is proposed for it.
void Controller::CloseReportedTricks() {
  if (std::ranges::count(gameData->hasAdvancedData, true) == 0) DropHeldBackTrick();
  CatchUpWithTricks();
}

void Controller::OnParticipantUnlockedTrump(int seat, int suit) {
  if (!IsFollowing() || gameData->isTrumpShowed) return;
  CatchUpWithTricks();
  if (IsRoundOver() || !Accept(IsTrickOpen() && IsSeat(seat) && CardUtil::IsSuit(suit))) return;
  gameData->trumpType = suit;
  ShowTrumpCard(seat);
  if (seat == UserSeat()) return;
  gameData->nextPlayer = seat;
  WaitForNextParticipantTurn();
}

void Controller::ShowTrumpCard(int seat) {
  gameData->isTrumpShowed = true;
  checkPair();
  uiController->trumpButton->ShowTrump(gameData->trumpType);
  removeOverLayFrom7ThCard();
  uiController->StopParticipantArrangingTimer(*gameData, seat);
  if (seat != UserSeat()) return;
  MarkUserCards(*uiController, *gameData, true);
  uiController->DisableUnplayableCards(*gameData, seat);
}

bool Controller::checkPair() {
  const int holder = gameData->CheckPair();
  if (holder == Values::NONE) return false;
  ShowMarriage(*uiController, *gameData, holder,
               gameData->GetDisplayNameFromUserPresp(holder) + " got marriage");
  UpdatePoints();
  return true;
}

}  // namespace com::quarnel::cardgames::twentynine::controller
