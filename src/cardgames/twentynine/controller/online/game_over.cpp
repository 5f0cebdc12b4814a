// A round's result, the end of the game, and the pot.
//
// The side with the higher score shares the pot, and all four seats on a draw. Computer seats take
// a share only if the server's settings say so. A game is paid out once, however it ends.
#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;

// Seconds.
constexpr float kLastResultTime = 4;
constexpr float kGameOverTime = 5;
constexpr char kDrawTitle[] = "Draw !";

void PayUser(std::int64_t winnings) {
  PlayerProfile& profile = PlayerProfile::Instance();
  GameSession& session = GameSession::Instance();
  profile.SetHandWonCount(profile.HandWonCount() + 1);
  profile.SetCurrentChips(profile.CurrentChips() + winnings);
  // This has to follow the line above, so that the balance passed on includes the winnings.
  profile.SetHighestChips(profile.CurrentChips());
  session.SetOnlineWin(session.OnlineWin() + 1);
}

}  // namespace

void Controller::updateScore() {
  // The round is scored before ShowTeamScores and OnRoundComplete, which read the team scores and
  // the end of the game from the same data.
  uiController->roundOverAlert->SetMessage(ScoreRound(*gameData));
  ShowTeamScores();
  OnRoundComplete();
}

void Controller::ShowTeamScores() {
  // The next seat always belongs to the other side, so the right-hand seat stands for the
  // opponents' score.
  uiController->UpdateScore(gameData->GetTeamScore(UserSeat()),
                            gameData->GetTeamScore(RightSeat()));
}

void Controller::OnRoundComplete() {
  uiController->OnRoundComplete(*gameData);
  if (gameData->isSingleHandPlaying) PutCardsAway(*uiController);
  ++gameData->roundCount;
  isInitializedRoundCalled = false;
  SetState(State::GS_WAITING_FOR_NEW_ROUND);

  // The last round's alert, if still open, would close this one and leave the game without an end.
  ui::DialogView& alert = *uiController->roundOverAlert;
  alert.CloseImmediate();
  // The last result at a public table stays open until the user clicks OK, and that click leads on
  // to EndGame. A private table gets there by itself when the alert's time is over.
  alert.isAutoClose = !gameData->IsGameOver();
  if (gameData->IsGameOver() && mpClient->IsRoomPrivate()) {
    return alert.OpenAndClose(kLastResultTime, Guard([this] { EndGame(); }));
  }
  alert.Open();
  if (gameData->IsGameOver()) return;
  // The deal moves on here only while the game continues; after the last round EndGame moves it
  // instead, so it never advances twice for one round.
  gameData->dealer = gameData->GetNextSeat(gameData->dealer);
  uiController->MoveDealerChips(*gameData);
}

void Controller::OnClickRoundOverOk() {
  uiController->roundOverAlert->Close(Guard([this] {
    // This is tested once the alert has closed, because a forfeit may have settled the game in the
    // meantime. After an ordinary round there is nothing more to do.
    if (isSettled_ || !gameData->IsGameOver()) return;
    SetState(State::GS_SHOWING_AD);
    const bool showsAd =
        !mpClient->IsRoomPrivate() && adManager && adManager->ShowInterstitialAdOnline();
    // A private table, a missing ad manager or an ad that does not come up all end the game at
    // once. If an ad is shown, the state stays at GS_SHOWING_AD and the game is not ended from
    // here.
    if (!showsAd) EndGame();
  }));
}

void Controller::EndGame() {
  // More than one path leads here, and this test keeps a second one from paying the pot again.
  if (isSettled_) return;
  gameData->dealer = gameData->GetNextSeat(gameData->dealer);
  OnGameOver();
  gameData->roundCount = 0;
}

void Controller::OnGameOver() {
  const int lead = gameData->GetTeamScore(UserSeat()) - gameData->GetTeamScore(RightSeat());
  // Settling comes before ShowGameOver, which reads the winners to decide whether there is a pot
  // to move.
  Settle(FindWinners());
  if (lead != 0) ShowCrowns(*uiController, lead > 0 ? UserSeat() : RightSeat());
  const char* decidedTitle = lead > 0 ? WIN_TITLE : LOSS_TITLE;
  ShowGameOver(lead == 0 ? kDrawTitle : decidedTitle, [this] { MovePotToWinners(); });
}

std::vector<int> Controller::FindWinners() const {
  std::vector<int> seats;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Partners share a score, so comparing a seat with its neighbour compares the two sides. At 6
    // to 4 the two seats with 6 remain; at 5 to 5 nobody is behind and all four do.
    const bool isBehind =
        gameData->GetTeamScore(seat) < gameData->GetTeamScore(gameData->GetNextSeat(seat));
    // Activity is read from the last snapshot of the running game, so a player who left after the
    // end still counts. If computer seats take no share, a winner with a computer partner is
    // listed alone, and the list is empty when both winning seats are inactive.
    if (!isBehind && (DoBotsShare() || runningRoom_->IsParticipantActive(seat))) {
      seats.push_back(seat);
    }
  }
  return seats;
}

// What does not divide evenly is not paid.
void Controller::Settle(std::vector<int> seats) {
  // Set before any payment, as this flag is what EndGame, MayForfeit and SettleDecidedGame check
  // to avoid paying twice.
  isSettled_ = true;
  SetState(State::GS_GAME_OVER);
  ++GameSession::Instance().onlineGameCompleted;
  winners = std::move(seats);
  // An empty list must stop here, since the next line divides by its size.
  if (gameData->GetPot() <= 0 || winners.empty()) return;
  // A pot of 1000 for three winners gives 333 each, and 1 is left unpaid. The pot itself keeps its
  // amount, because the game-over steps still test it; OnChipsToWinnerAnimationComplete resets it.
  winnerGain = gameData->GetPot() / std::ssize(winners);
  for (const int seat : winners) {
    if (seat == UserSeat()) PayUser(winnerGain);
    // The gain is also entered in the room snapshot and the table's player, so that both agree
    // with the payment; a seat without a chip count or a player is passed over.
    if (auto& chips = runningRoom_->game.participants[seat].currentChips) *chips += winnerGain;
    if (Player* player = gameData->GetParticipantInSeat(seat)) player->AddChips(winnerGain);
  }
}

// For a game whose ending the screen had no time to show.
void Controller::SettleDecidedGame() {
  CloseReportedTricks();
  // Tricks already reported are closed first, since they may be the ones that finish the deciding
  // round. The pay-out then happens with no alert or animation.
  if (!isSettled_ && IsRoundOver() && gameData->IsGameOver()) Settle(FindWinners());
}

void Controller::ShowGameOver(const char* title, util::Action movePot) {
  // Worked out now and captured by value, so the choice made when the alert closes rests on the
  // state right after settling.
  const bool hasPotToMove = gameData->GetPot() > 0 && !winners.empty();
  uiController->roundOverAlert->CloseImmediate();
  uiController->gameOverAlert->SetTitle(title);
  uiController->gameOverAlert->OpenAndClose(kGameOverTime, Guard([this, hasPotToMove, movePot] {
                                              hasPotToMove ? movePot()
                                                           : OnChipsToWinnerAnimationComplete();
                                            }));
}

void Controller::MovePotToWinners() {
  soundController->PlaySoundEffect(sound::kTakeChips);
  uiController->OnGameComplete(*gameData, winners, winnerGain);
}

void Controller::OnChipsToWinnerAnimationComplete() {
  GameViewControllerOnline& view = *uiController;
  // Also called directly by ShowGameOver when no pot has to move. A pot without winners is then
  // just reset, and since the reset leaves zero, a repeated call adds no chips.
  if (gameData->GetPot() > 0) {
    for (const int seat : winners) view.AddToParticipantChips(*gameData, seat, winnerGain);
    gameData->ResetPot();
  }
  if (mpClient->IsRoomPrivate()) {
    view.centralMessageAlert->isAutoClose = true;
    view.centralMessageAlert->Open("Starting new game");
  } else {
    view.playAgainButton->object().SetActive(true);
  }
  view.ShowWinEffectParticles(*gameData, winners);
  view.deckView->object().SetActive(false);
  view.HideChipsAndPot();
  view.HidePointsBoard();
  ClearBids(view);
  for (views::SeatView* seat : view.tableView->seatViews) {
    seat->viewParticipantInfo->HideDoubleRedoubleImmediate();
    seat->viewParticipantInfo->imgMarriage->object().SetActive(false);
  }
}

// Whoever leaves a game that is decided gives nothing up.
bool Controller::MayForfeit() {
  if (!IsFollowing() || isSettled_) return false;
  // More than a query: closing the reported tricks can complete the round. If that decides the
  // game, the answer is false and the forfeit does not replace the result.
  CloseReportedTricks();
  return !(IsRoundOver() && gameData->IsGameOver());
}

void Controller::OnAllOtherParticipantsLeft() {
  // The room is tested first, so that without one MayForfeit does not get to close any tricks.
  if (!mpClient->Room() || !MayForfeit()) return;
  Announce("All participants left", true);
  GameOverOnOpponentsForfeit();
}

void Controller::OnAllOtherTeamsLeft() {
  if (!MayForfeit()) return;
  Announce("All opponent left", true);
  GameOverOnTeamForfeit();
}

void Controller::GameOverOnOpponentsForfeit() {
  std::vector<int> seats{UserSeat()};
  // With a pot of 1000, the user and partner get 500 each; a computer partner who takes no share
  // leaves all 1000 to the user.
  if (DoBotsShare() || !gameData->IsParticipantInSeatBot(PartnerSeat())) {
    seats.push_back(PartnerSeat());
  }
  WinByForfeit("All Opponent Left", std::move(seats), [this] {
    DoBotsShare() ? uiController->OnGameComplete(*gameData, winners, winnerGain)
                  : uiController->OnGameCompleteOnForfeit(*gameData, UserSeat());
  });
}

void Controller::GameOverOnTeamForfeit() {
  WinByForfeit("Opponent Team Left", {UserSeat(), PartnerSeat()}, [this] { MovePotToWinners(); });
}

void Controller::WinByForfeit(const char* reason, std::vector<int> seats, util::Action movePot) {
  AbandonRound();
  uiController->centralMessageAlert->CloseImmediate();
  Announce(reason, false);
  // The scores play no part here: the seats passed in win even when their side is behind. Settling
  // must come before ShowGameOver, which reads the winners and the pot.
  Settle(std::move(seats));
  ShowCrowns(*uiController, UserSeat());
  ShowGameOver(WIN_TITLE, std::move(movePot));
}

}  // namespace com::quarnel::cardgames::twentynine::controller
