// The view's start, the seats' panels, and what a new game or round clears away.
#include <fmt/core.h>

#include <algorithm>

#include "cardgames/twentynine/controller/online/game_view_controller_online.h"
#include "engine/runtime.h"
#include "multiplayer/game_config.h"
#include "services/view_util.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using View = GameViewControllerOnline;

// The panel's main name may use this many characters and the shorter tag fewer, so the same
// display name is formatted once for each limit.
constexpr int kNameLength = 9;
constexpr int kTagNameLength = 7;
// In seconds. It stands in for the configured turn time when the user arrives at a table that is
// already playing.
constexpr int kRunningTableTimerTime = 35;

void SetTimer(views::TimerView& timer, int seconds) {
  timer.SetTime(static_cast<float>(seconds));
  timer.ResetCurrentTime();
}

}  // namespace

// The listeners are told last, so whatever they touch on hearing it is already initialised and has
// its buttons bound.
void View::Start() {
  InitAllViews();
  WireButtons();
  FireViewStarted();
}

void View::Update() {
  if (runtime().input().IsKeyDown(engine::Key::Back)) OnClickBackButton();
}

void View::InitAllViews() {
  InitTable(*this, runtime());
  // InitTable leaves these parts of a seat alone, so they are put into their starting state here.
  // The chips come back seat by seat in FillSeatPanel.
  for (views::SeatView* seat : tableView->seatViews) {
    seat->SetChipsVisible(false);
    seat->viewParticipantInfo->tlRoundRect->SetVisible(false);
    seat->tlTextChatBox->SetVisible(false);
    seat->goEmojiChatBox->SetActive(false);
  }
  tlRoundNumberInfo->SetVisible(false);
}

// In both exit questions Yes and No are bound to the same hide method, so these bindings do not
// tell one answer from the other.
void View::WireButtons() {
  Bind(*navigationButton, *this, &View::OnClickNavigationButton);
  Bind(*settingsButton, *this, &View::OnClickSettingsButton);
  Bind(*chatOptionsButton, *this, &View::ShowChatOptions);
  Bind(*chatOptionsCloseButton, *this, &View::HideChatOptions);
  Bind(*reconnectingBackButton, *this, &View::ShowReconnectingExitToLobby);
  Bind(*reconnectExitYesButton, *this, &View::HideReconnectingExitToLobby);
  Bind(*reconnectExitNoButton, *this, &View::HideReconnectingExitToLobby);
  Bind(*searchingBackButton, *this, &View::ShowSearchingExitToLobby);
  Bind(*searchingExitYesButton, *this, &View::HideSearchingExitToLobby);
  Bind(*searchingExitNoButton, *this, &View::HideSearchingExitToLobby);
}

// A taken seat goes through OnParticipantJoinTable, the same path as a player who arrives later,
// and then gets its chips and short name as tags. An empty seat shows the bare seat image in place
// of a panel. Both scores start from zero.
void View::OnUserJoinTable(const Table& gameData) {
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    ParticipantInfoView& panel = PanelOf(*this, gameData, seat);
    if (gameData.IsSeatEmpty(seat)) {
      panel.SetActive(false);
      SeatViewOf(*this, gameData, seat).SetSeatImageVisible(true);
      continue;
    }
    OnParticipantJoinTable(gameData, seat);
    panel.SetTags(
        ViewUtil::FormatNumber(gameData.GetParticipantChips(seat), false),
        ViewUtil::FormatDisplayName(gameData.GetParticipantDisplayName(seat), kTagNameLength));
  }
  ShowStakes(gameData);
  UpdateScore(0, 0);
}

// Calls FillSeatPanel directly, because OnParticipantJoinTable would replace the timer value just
// set with the configured turn time. The timer is set for empty seats too. The scores are left
// alone, since the game is under way.
void View::OnUserJoinRunningTable(const Table& gameData) {
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    SetTimer(TimerAt(ViewOf(gameData, seat)), kRunningTableTimerTime);
    gameData.IsSeatEmpty(seat) ? PanelOf(*this, gameData, seat).SetActive(false)
                               : FillSeatPanel(gameData, seat);
  }
  ShowStakes(gameData);
}

void View::OnParticipantJoinTable(const Table& gameData, int seat) {
  FillSeatPanel(gameData, seat);
  SetTimer(TimerAt(ViewOf(gameData, seat)),
           GameConfig::Instance().LatestServerConfig().turnWaitTime);
  // Neither the user's own seat nor a bot shows a flag. The choice is made after FillSeatPanel,
  // which sets the flag's picture whoever sits there.
  const bool hasFlag = seat != gameData.GetUserSeat() && !gameData.IsParticipantInSeatBot(seat);
  PanelOf(*this, gameData, seat).SetCountryFlagVisible(hasFlag);
}

// The hand, the seat view and the panel are found by their place on the screen, so each is told
// here which table seat it now stands for.
void View::FillSeatPanel(const Table& gameData, int seat) {
  views::SeatView& seatView = SeatViewOf(*this, gameData, seat);
  ParticipantInfoView& panel = *seatView.viewParticipantInfo;
  HandOf(*this, gameData, seat).SetSeatNumber(seat);
  seatView.seatNumber = panel.seatNumber = seat;
  seatView.SetSeatImageVisible(false);
  // The user's own seat keeps its chips hidden. ShowStakes calls SetUserChips for the user's
  // amount.
  seatView.SetChipsVisible(seat != gameData.GetUserSeat());
  seatView.SetChips(gameData.GetParticipantChips(seat));

  panel.SetActive(true);
  panel.SetDisplayName(
      ViewUtil::FormatDisplayName(gameData.GetParticipantDisplayName(seat), kNameLength));
  panel.SetCountryImage(
      resourceController->GetCountryFlagSprite(gameData.GetParticipantCountry(seat)));
  panel.tlRoundRect->SetVisible(false);
  // Reads the active state from the game data, so a player who is seated but not active gets the
  // right look as well.
  OnParticipantActivated(gameData, seat);
}

void View::ShowStakes(const Table& gameData) {
  SetUserChips();
  betAmountText->text = "BET " + ViewUtil::FormatNumber(gameData.GetBet());
}

// Undoes the visible part of FillSeatPanel: the seat image returns and the panel goes. The
// arranging timer is stopped too, or it would go on counting for a seat nobody holds.
void View::OnParticipantLeftTable(const Table& gameData, int seat) {
  ParticipantInfoView& panel = PanelOf(*this, gameData, seat);
  SeatViewOf(*this, gameData, seat).SetSeatImageVisible(true);
  panel.SetActive(false);
  panel.SetProfilePicture({});
  panel.Clear();
  StopParticipantArrangingTimer(gameData, seat);
}

// The seat stays taken, so unlike in OnParticipantLeftTable the panel remains active and the seat
// image is not brought back. The name and the flag are set after Clear so that they are what
// remains; seat 2 becomes "bot-2".
void View::OnParticipantReplacedByBot(const Table& gameData, int seat) {
  ParticipantInfoView& panel = PanelOf(*this, gameData, seat);
  panel.SetProfilePicture({});
  panel.Clear();
  panel.SetDisplayName(fmt::format("bot-{}", seat));
  panel.SetCountryImage(
      resourceController->GetCountryFlagSprite(ResourceController::COUNTRY_UNKNOWN));
}

void View::OnParticipantActivated(const Table& gameData, int seat) {
  PanelOf(*this, gameData, seat)
      .SetInfoForActiveParticipant(gameData.IsParticipantInSeatActive(seat));
}

// One of them would have brought the chat button back.
void View::StopViewRoutines() {
  StopAllRoutines();
  chatOptionsButton->isInteractable = true;
}

// Routines are stopped before anything is reset, so that none of them can go on changing views
// that have just been put back.
void View::ResetAllViews() {
  StopViewRoutines();
  // ResetTable puts the stacks back at the seats. A flight still running would carry them off
  // again, so it has to end first.
  for (engine::Object* stack : chips) engine::StopTweens(*stack);
  ResetTable(*this);
  // HideUserSeat may have been in force when the reset came.
  ShowUserSeat();
  ShowRoundStartingCountDownText(false);
  if (roomInfoPopup->IsActive()) OnClickCloseMenu();
  tlRoundNumberInfo->SetVisible(false);
}

// Goes only as deep as ResetDeal: the chip stacks, the pot, the points board and the crowns stay
// as they are, because the game itself goes on.
void View::ResetViewsAfterInvalidDist() {
  StopViewRoutines();
  ResetDeal(*this);
  ShowRoundStartingCountDownText(false);
  roundOverAlert->CloseImmediate();
}

// At a private table the last game's ending may still be on the screen.
void View::OnStartNewGame(const Table& gameData) {
  ResetAllViews();
  OnRoundComplete(gameData);
  roundOverAlert->CloseImmediate();
  gameOverAlert->CloseImmediate();
  centralMessageAlert->CloseImmediate();
  playAgainButton->object().SetActive(false);
}

// The dealer's chip is placed without animation, as it has only just been switched on.
// MoveDealerChips comes after ClearForDeal, and the win effects of the last round are ended at the
// end.
void View::OnStartNewRound(const Table& gameData) {
  ClearForDeal(gameData);
  PutChipsAtSeats(*this);
  potObject->SetActive(false);
  rtDelaerChip->SetActive(true);
  MoveDealerChips(gameData, gameData.GetDealerSeat(), false);
  StopWinEffects(*this);
}

// Clears the cards as OnStartNewRound does, but does not send the chip stacks back to the seats or
// hide the pot.
void View::OnContinueRound(const Table& gameData) {
  ClearForDeal(gameData);
  MoveDealerChips(gameData);
}

void View::ClearForDeal(const Table& gameData) {
  deckView->object().SetActive(false);
  ClearRound(*this);
  ShowUserSeat();
  // The count holds the rounds already finished, so a count of 2 in a game of 6 is shown as round
  // 3 / 6.
  ShowRoundNumber(gameData.GetRoundCount() + 1, gameData.GetRoundLength());
}

void View::HideUserSeat() { tableView->seatViews[kUserView]->object().SetActive(false); }

void View::ShowUserSeat() { tableView->seatViews[kUserView]->object().SetActive(true); }

// After the last round the count has run one past the end.
void View::ShowRoundNumber(int round, int max) {
  // With a length of 6 and a count of 6, ClearForDeal passes 7, and the label still reads 6 / 6.
  tlRoundNumberInfo->SetLabelText(fmt::format("Round\n{0} / {1}", std::min(round, max), max));
  tlRoundNumberInfo->SetVisible(true);
}

void View::ShowRoundStartingCountDownText(bool flag) {
  // The old text is emptied on hiding, so the next countdown cannot open with the last number of
  // the previous one.
  if (!flag) roundStartText->text.clear();
  roundStartText->object().SetActive(flag);
}

// Only writes the text. It is seen once ShowRoundStartingCountDownText has been called with true.
void View::SetRoundStartCountDownText(int seconds) {
  roundStartText->text = fmt::format("Game will start within {} seconds", seconds);
}

// The points board may be on its way out, and would hide at the end of that.
void View::ShowScoreBoards() {
  SetScoresVisible(*this, true);
  engine::Object& board = animPointsBoard->object();
  // An active board with no tweens is already standing in place and is left alone. One that is
  // hidden or still moving, in either direction, is stopped and brought in from the start.
  if (board.IsActive() && !engine::HasTweens(board)) return;
  animPointsBoard->Stop();
  board.SetActive(true);
  animPointsBoard->Animate();
}

// The board is switched off only when the reverse animation ends. The callback holds the board by
// reference, so the board must outlive the animation. A board that is already inactive is not
// animated at all.
void View::HidePointsBoard() {
  engine::Object& board = animPointsBoard->object();
  if (board.IsActive()) animPointsBoard->AnimateReverse([&board] { board.SetActive(false); });
}

}  // namespace com::quarnel::cardgames::twentynine::controller
