// The points board, the round's result and the end of the game.
#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using enum core::GameState;

constexpr float kGameOverAlertTime = 5;

}  // namespace

// Depends on the order of the `GameState` enumerators: a state inserted between these two counts
// as trick play.
bool GameController::IsPlayingTricks() const {
  return GetGameState() >= START_TRICK_ROUND && GetGameState() <= GS_TRICK_ROUND_COMPLETE;
}

// Shows the skip button but never hides it. That is left to `updateScore` and to the plays of the
// last trick.
void GameController::UpdatePoints() {
  ShowPoints(*uiController, *gameData);
  if (IsPlayingTricks() && MaySkipRound(*gameData)) uiController->ShowSkipButton(true);
}

void GameController::OnClickSkipButton() {
  if (!IsPlayingTricks()) return;
  HideTurnNotice(*uiController);
  // A turn or a collection still waiting would otherwise go on after the round has been scored.
  StopAllRoutines();
  PutCardsAway(*uiController);
  updateScore(false);
}

// With `onResume` the saved table already contains this round's score. Scoring again would count
// the round twice, so the alert just opens without a message.
void GameController::updateScore(bool onResume) {
  std::string message;
  if (!onResume) {
    message = ScoreRound(*gameData);
    if (gameData->IsGameOver()) RecordGameResult();
  }
  // Follows the scoring, because a table saved in this state is resumed as one that has been
  // scored.
  SetState(ROUND_OVER_ALERT);
  uiController->ShowSkipButton(false);
  uiController->UpdateScore(gameData->topDownScoreValue, gameData->leftRightScoreValue);
  isAutoCompleteRound ? OnRoundComplete() : uiController->roundOverAlert->Open(message);
}

// As soon as the game is decided, since the user may leave before any dialog has closed. An earlier
// save must not offer the same game again.
void GameController::RecordGameResult() {
  PlayerProfile& profile = PlayerProfile::Instance();
  GameSession& session = GameSession::Instance();
  ++session.offlineGameCompleted;
  if (gameData->GetGameWinner() == kUserSeat) {
    profile.SetHandWonCountOffline(profile.HandWonCountOffline() + 1);
    session.SetOfflineWin(session.OfflineWin() + 1);
  } else {
    profile.SetHandLostCountOffline(profile.HandLostCountOffline() + 1);
  }
  if (isSaveGame) profile.SetHasOfflineSavedGame(false);
}

// A second click finds the alert hidden and does nothing. The round goes on from the close
// callback, or after the interstitial if one is shown.
void GameController::OnClickRoundOverOkButton() {
  ui::DialogView& alert = *uiController->roundOverAlert;
  if (!alert.IsVisible()) return;
  alert.StopAutoClose();
  alert.Close(Guard([this] {
    if (!OfferInterstitial()) LeaveRoundResult();
  }));
}

// False also when there is no ad manager, so the caller has to carry on by itself.
bool GameController::OfferInterstitial() {
  return adManager && adManager->ShowInterstitialAdInOffline();
}

// Also runs when an interstitial closes, which after a game's end starts nothing.
void GameController::LeaveRoundResult() {
  if (gameData && IsIn(ROUND_OVER_ALERT)) OnRoundComplete();
}

void GameController::OnRoundComplete() {
  uiController->OnRoundComplete(*gameData);
  if (gameData->IsGameOver()) return ShowGameOverAlert();
  SetState(GS_WAITING_FOR_NEW_ROUND);
  // The dealer moves before the pause. A save during the pause resumes at `ContinueRound`, which
  // must not find the old dealer.
  gameData->dealer = gameData->GetNextSeat(gameData->dealer);
  uiController->MoveDealerChips(*gameData);
  DelayAction(kPause, &GameController::ContinueRound);
}

void GameController::ShowGameOverAlert() {
  const bool isWon = gameData->GetGameWinner() == kUserSeat;
  // After a loss, the seat next to the user stands for the winning pair. Its partner is looked up
  // where the effects are played.
  const int winner = isWon ? kUserSeat : gameData->GetNextSeat(kUserSeat);
  uiController->ShowUserPanel();
  ShowCrowns(*uiController, winner);
  uiController->gameOverAlert->SetTitle(isWon ? WIN_TITLE : LOSS_TITLE);
  // The winner becomes the dealer only when the alert closes, just before the game is ended.
  uiController->gameOverAlert->OpenAndClose(kGameOverAlertTime, Guard([this, winner] {
                                              gameData->dealer = winner;
                                              OnGameOver(winner);
                                            }));
}

// Pays a computer winner here, while the user is paid in `OnChipsToWinnerAnimationComplete`.
// Paying the user here too would hand out the pot twice.
void GameController::OnGameOver(int winner) {
  SetState(GS_GAME_OVER);
  if (winner != kUserSeat) PlayerAt(winner).AddChips(gameData->GetPot());
  if (gameData->GetPot() > 0) {
    PlaySound(*uiController, sound::kTakeChips);
    return uiController->OnGameComplete(*gameData);
  }
  // Without a pot there are no chips to move, so the closing step is called directly.
  uiController->ShowUserPanel();
  PlayWinEffect(*uiController, *gameData, winner);
  PlayWinEffect(*uiController, *gameData, gameData->GetPartnerSeat(winner));
  PutCardsAway(*uiController);
  OnChipsToWinnerAnimationComplete();
}

void GameController::OnChipsToWinnerAnimationComplete() {
  if (gameData->GetGameWinner() == kUserSeat) {
    PlayerProfile& profile = PlayerProfile::Instance();
    // The total is stored first, since the next line reads it back for the highest count.
    profile.SetCurrentChips(profile.CurrentChips() + gameData->GetPot());
    profile.SetHighestChips(profile.CurrentChips());
    uiController->AddPotToUserChipsText(gameData->GetPot());
  }
  uiController->deckView->ResetDeckView();
  // The pot is paid in any case, but the button to play again appears only while the finished game
  // is still on screen.
  if (!IsIn(GS_GAME_OVER)) return;
  uiController->playAgainButton->object().SetActive(true);
  uiController->animPointsBoard->AnimateReverse();
  OfferInterstitial();
}

}  // namespace com::quarnel::cardgames::twentynine::controller
