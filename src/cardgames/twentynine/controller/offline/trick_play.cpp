// The eight tricks: turns, the reveal of the trump with its marriage, and each trick's winner.
#include <algorithm>

#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using enum core::GameState;

// Stands in `trickCompleteCount` once a single hand has lost a trick: no card is due any more.
constexpr int kSingleHandBeaten = 13;

int FindTrickWinner(const GameDataOffline& table) {
  constexpr std::array kLeftRightDownTop{3, 1, 0, 2};  // Of equal values the first would win.
  // Compares the seats by the active value of their cards. With values 5, 9, 9 and 2 for seats 3,
  // 1, 0 and 2, seat 1 wins as the first of the two nines.
  return std::ranges::max(kLeftRightDownTop, {},
                          [&](int seat) { return table.GetPlayedActiveValue(seat); });
}

}  // namespace

void GameController::WaitForTrickRoundsStart() {
  // Set before the delay, so that a save during it resumes at the lead of the first trick.
  SetState(START_TRICK_ROUND);
  uiController->ShowActionMenu(true);
  uiController->GetTableView()->SetDragEnabled(true);
  uiController->HideUserInfoView();
  // Turns are taken from `nextPlayer`, which has to be moved to the lead before the first trick.
  gameData->nextPlayer = gameData->firstPlayingPlayer;
  uiController->OnBiddingCompleted(*gameData);
  DelayAction(timeWaitStartPlayingTricks, &GameController::StartNextTrick);
}

void GameController::StartNextTrick() { StartTrickRound(isAutoCompleteTrickRound); }

void GameController::StartTrickRound(bool /*isAuto*/) {
  // Must come before the first turn: a `trickCompleteCount` left from the last trick would make
  // `PlayTurn` treat the new one as complete.
  gameData->ResetValueForNewTrickRound();
  PlayNextPlayerTrick(timeWaitToStartTrickRound);
}

// Stops a turn that is still pending before setting up the next. Without a delay the turn is
// played within this call, so the state may have moved on when it returns.
void GameController::PlayNextPlayerTrick(float delay) {
  SetState(GS_WAITING_PARTICIPANT_DECISION);
  crCardPlay.Stop();
  if (delay <= 0) return PlayTurn();
  crCardPlay = DelayAction(delay, &GameController::PlayTurn);
}

void GameController::PlayTurn() {
  // A delayed call that arrives after the state has changed must not play a card.
  if (!IsIn(GS_WAITING_PARTICIPANT_DECISION)) return;
  // At least, rather than equal, because `kSingleHandBeaten` must also end the trick. Without
  // automatic collection, the state then waits for the cards to be compared.
  if (gameData->trickCompleteCount >= CardsPerTrick(*gameData)) {
    isAutoCollectTricks ? CollectTricks() : SetState(GS_WAITING_TO_COMPARE);
  } else if (gameData->IsUserTurn()) {
    WaitForUserTurn();
  } else {
    crCardPlay = StartRoutine(PlayComputerTurn());
  }
}

engine::Routine GameController::PlayComputerTurn() {
  if (IsLastTrick(*gameData)) uiController->ShowSkipButton(false);
  SetState(GS_PARTICIPANT_PLAYING);
  // Choosing a card may also reveal the trump. Comparing the flag before and after is how the
  // reveal is noticed.
  const bool wasTrumpShown = gameData->isTrumpShowed;
  PlayParticipantCardsWithComputer(gameData->nextPlayer);

  if (gameData->isTrumpShowed != wasTrumpShown) {
    showTrumpCard(false);
    co_await engine::Seconds{timeBotUnlockTrumpDelay};
    const float alertTime = uiController->trumpAlertView->timeWaitToClose;
    // Waits until the marriage alert has closed and a little longer, so that the card does not
    // land underneath it.
    if (ShowPairAlert()) co_await engine::Seconds{alertTime + kPause};
  }

  ShowChosenCard();
  if (!gameData->isSingleHandPlaying && WaitsForTouch()) {
    // The card lies on the table but is not counted until `PassTurnOn`. The check of a saved trick
    // relies on this state meaning just that.
    SetState(GS_WAITING_TO_PLAY_NEXT_TRICK);
    co_return;
  }
  co_await engine::Seconds{timeWaitToNextTrick};
  PassTurnOn(0);
}

// The card counts as played, but stays in the hand while a reveal is shown.
void GameController::PlayParticipantCardsWithComputer(int seat) {
  Player& player = PlayerAt(seat);
  // Only peeks: the card is taken out of the hand later, by `MoveChosenCardToTrick`.
  const core::CardPtr card = gameData->PeekParticipantCardAt(player.Play(*gameData, seat), seat);
  gameData->SetPlayedCard(seat, *card);
  player.UpdateAfterPlayingCard(*gameData, *card, seat);
}

// Null when the card has left the hand before.
core::CardPtr GameController::MoveChosenCardToTrick() {
  const int seat = gameData->nextPlayer;
  // Finds the card by its raw value, so a second call for the same turn finds nothing and adds
  // nothing. Resuming needs this when the card was already on the table at the save.
  core::CardPtr card =
      gameData->GetParticipantCardWitRawValue(gameData->GetPlayedRawValue(seat), seat);
  if (card) gameData->middleCards.push_back(card);
  return card;
}

bool GameController::ShowChosenCard() {
  const core::CardPtr card = MoveChosenCardToTrick();
  if (card) uiController->OnParticipantTookTurn(*gameData, gameData->nextPlayer, *card, true);
  return card != nullptr;
}

// The card just laid is not counted yet. With four seats a count of 3 means the last card is down,
// and the trick goes on to its end without a touch.
bool GameController::WaitsForTouch() const {
  return !isAutoPlayTricks && gameData->trickCompleteCount != gameData->GetSeatCount() - 1;
}

void GameController::PlayNextTrickOnTouch() { PassTurnOn(0); }

void GameController::PassTurnOn(float delay) {
  // The seat and the count move together: a saved trick is refused unless `nextPlayer` is the seat
  // reached after `trickCompleteCount` turns from the lead.
  gameData->nextPlayer = NextSeatInPlay(*gameData, gameData->nextPlayer);
  ++gameData->trickCompleteCount;
  PlayNextPlayerTrick(delay);
}

void GameController::WaitForUserTurn() {
  SetState(GS_WAITING_USER_DECISION);
  if (isUserAutoPlay) return PlayUserCardWithComputer();

  // The turn begins with the user's own reveal behind it only in a resumed game.
  const bool hasRevealed = gameData->isUserTrumpShowedNow;
  // True only for a trump shown before this turn, so the user's own reveal is left out.
  gameData->trumpWasShowed = gameData->isTrumpShowed && !hasRevealed;
  MarkUserCards(*uiController, *gameData, hasRevealed);
  uiController->OnUserTurn(*gameData);
}

// Unlike a computer seat's turn, this has no waits inside: the reveal, the alert and the card
// follow in one call, and only the passing of the turn may be delayed.
void GameController::PlayUserCardWithComputer() {
  const bool wasTrumpShown = gameData->isTrumpShowed;
  PlayParticipantCardsWithComputer(kUserSeat);
  if (gameData->isTrumpShowed != wasTrumpShown) {
    showTrumpCard(false);
    ShowPairAlert();
  }
  if (!ShowChosenCard()) util::LogError("Card is null. Fix this");
  WaitsForTouch() ? SetState(GS_WAITING_TO_PLAY_NEXT_TRICK) : PassTurnOn(timeWaitToNextTrick);
}

void GameController::CardInHanDropped(IHandView& view, int index) {
  const int seat = view.GetSeatNumber();
  // Drops outside the user's turn, or while the computer plays for the user, are ignored.
  if (!IsIn(GS_WAITING_USER_DECISION) || isUserAutoPlay) return;
  if (!gameData->IsCardPlayable2(index, seat)) return;
  if (IsLastTrick(*gameData)) uiController->ShowSkipButton(false);
  PlayParticipantCards(index, seat);
}

void GameController::PlayParticipantCards(int cardIndex, int seat) {
  // Leaving `GS_WAITING_USER_DECISION` first makes a second drop or a click on the trump button
  // have no effect.
  SetState(GS_PARTICIPANT_PLAYING);
  const core::CardPtr card = gameData->GetParticipantCardAt(cardIndex, seat);
  if (!card) {
    return util::LogError("Card is null at seat {0} at {1} index in hand", seat, cardIndex);
  }

  gameData->SetPlayedRawValue(seat, card->rawValue);
  PlayerAt(seat).UpdatePlayData(*gameData, *card, seat);
  gameData->SetPlayedCard(seat, *card);
  gameData->RaiseTrumpValue(card->rawValue);
  PlayerAt(seat).UpdateAfterPlayingCard(*gameData, *card, seat);
  gameData->middleCards.push_back(card);

  PlaySound(*uiController, sound::kPlayCard);
  uiController->OnParticipantTookTurn(*gameData, seat, *card, true);
  // The user's own card passes the turn on after this delay, without waiting for a touch.
  crUserCardPlay = DelayAction(timeWaitToNextTrick, &GameController::PlayNextTrickOnTouch);
}

// `isTrumpEnable` is the user's only in the user's turn: the computer seats set it too.
void GameController::OnClickTrumpButton() {
  if (!IsIn(GS_WAITING_USER_DECISION) || !MayRevealTrump(*gameData)) return;
  // The second flag records that the reveal belongs to this turn. `WaitForUserTurn` reads it when
  // the game is resumed before the card is played.
  gameData->isTrumpShowed = gameData->isUserTrumpShowedNow = true;
  showTrumpCard(true);
  ShowPairAlert();
  MarkUserCards(*uiController, *gameData, true);
  uiController->DisableUnplayableCards(*gameData, kUserSeat);
}

void GameController::showTrumpCard(bool isTrumpButtonClicked) {
  // A single hand has no hidden trump to turn over.
  if (gameData->isSingleHandPlaying) return;
  checkPair(isTrumpButtonClicked);
  uiController->trumpButton->ShowTrump(gameData->trumpType);
  removeOverLayFrom7ThCard();
}

// A computer player's reveal has moved the contract already.
bool GameController::checkPair(bool isTrumpButtonClicked) {
  // `CheckPair` is kept for the user's click. For a computer's reveal the holder is merely looked
  // up, or the contract would move a second time.
  const int holder = isTrumpButtonClicked ? gameData->CheckPair() : gameData->FindPairHolder();
  if (holder == TableValues::NONE) return false;
  PlayerAt(holder).hasTrump = true;
  PlayerAt(holder).ResetSideOff(gameData->trumpType);
  UpdatePoints();
  return true;
}

// Tells the caller whether an alert was opened, so that a computer's turn waits only when there is
// one.
bool GameController::ShowPairAlert() {
  const int holder = gameData->FindPairHolder();
  if (holder == TableValues::NONE) return false;
  ShowMarriage(*uiController, *gameData, holder,
               gameData->GetDisplayNameFromUserPresp(holder) + " got Marriage");
  return true;
}

void GameController::CollectTricks() {
  // The trick is awarded before the highlight, not after it, so a save during the highlight
  // already contains the result.
  Compare();
  HighlightTrickWinner(*uiController, *gameData);
  crCardPlay = DelayAction(timeHighlightWinningPlayedSet, &GameController::MoveGainedCardToPlayer);
}

void GameController::Compare() {
  SetState(GS_COMPARING);
  gameData->updateSomeValueBeforeCompare();
  if (AwardTrick(*gameData, FindTrickWinner(*gameData))) {
    SetState(GS_WAITING_FOR_TAKING_CARD);
  } else {
    // Here the state stays at `GS_COMPARING`, which resumes in the same way as an awarded trick.
    gameData->trickCompleteCount = kSingleHandBeaten;
  }
  if (!gameData->isSingleHandPlaying) UpdatePoints();  // A single hand is played for tricks.
}

void GameController::MoveGainedCardToPlayer() {
  SetState(GS_GAINER_TAKING_CARD);
  PlaySound(*uiController, sound::kTakeCard);
  uiController->MoveCardToGainer(*gameData, true);
}

void GameController::TrickRoundComplete() {
  SetState(GS_TRICK_ROUND_COMPLETE);
  uiController->OnTrickRoundComplete(*gameData);
  // Raised before the question below, which counts finished tricks: the last trick must be
  // included for the round to end.
  ++gameData->trickRoundCount;
  if (!IsRoundPlayedOut()) return StartNextTrick();
  RunAfter(kPause, [this] {
    // A beaten single hand can end the round early, with cards still in the hands.
    if (gameData->isSingleHandPlaying) PutCardsAway(*uiController);
    updateScore(false);
  });
}

// Ask between two tricks.
bool GameController::IsRoundPlayedOut() const {
  // A single hand that loses its third trick ends there with a count of 3, while other rounds run
  // to the full number of tricks.
  const bool isSingleHandBeaten =
      gameData->isSingleHandPlaying &&
      gameData->GetLastTrickWinner() != gameData->singleHandPlayingPlayer;
  return isSingleHandBeaten || gameData->trickRoundCount >= TableValues::TRICK_ROUND_PER_ROUND;
}

}  // namespace com::quarnel::cardgames::twentynine::controller
