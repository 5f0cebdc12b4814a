/*
 * Turns table events into widget changes. Handlers map a seat number to a place on the screen with
 * ViewOf, since the widgets are kept by place and the table by seat. Start readies the widgets and
 * fires the view-started event, on which the players are joined. Deals and chip flights finish in
 * callbacks: the end of a deal and the landing of the last chip stack fire the events that the
 * game's flow waits for.
 */
#include "cardgames/twentynine/controller/offline/game_view_controller.h"

#include <algorithm>

#include "engine/runtime.h"
#include "multiplayer/player_profile.h"
#include "services/view_util.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Table = core::IGameData;

constexpr float kSeatTimerTime = 65;

// By view index: the user, Right, the partner, Left.
constexpr std::array kPortraitSlots{0, 3, 1, 2};

}  // namespace

void GameViewController::Start() {
  InitAllViews();
  newGameButton->onClick.Add(*this, [this] { HideStartButtons(); });
  // Fired last, because the listeners join the players in answer to it and need the widgets that
  // InitAllViews has set up.
  FireViewStarted();
}

void GameViewController::Update() {
  if (isCatchBackButton && runtime().input().IsKeyDown(engine::Key::Back)) OnClickBackButton();
}

void GameViewController::InitAllViews() {
  InitTable(*this, runtime());
  newGameButton->object().SetActive(true);
  resumeButton->object().SetActive(PlayerProfile::Instance().HasOfflineSavedGame());
}

void GameViewController::HideStartButtons() {
  for (engine::Button* button : {newGameButton, resumeButton, playAgainButton}) {
    button->object().SetActive(false);
  }
}

void GameViewController::OnUserJoinTable(const Table& gameData) {
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    const int view = ViewOf(gameData, seat);
    views::SeatView& seatView = *tableView->seatViews[view];
    handViews[view]->SetSeatNumber(seat);
    seatView.seatNumber = seat;
    seatView.viewParticipantInfo->SetActive(!gameData.IsSeatEmpty(seat));
    if (gameData.IsSeatEmpty(seat)) continue;

    JoinParticipantAtSeat(gameData, seat, view);
    if (!hasTimer) continue;
    seatView.arrangeTimer->SetTime(kSeatTimerTime);
    seatView.arrangeTimer->SetCurrentTime(kSeatTimerTime);
  }
}

void GameViewController::JoinParticipantAtSeat(const Table& gameData, int seat, int mappedSeat) {
  views::SeatView& seatView = *tableView->seatViews[mappedSeat];
  ParticipantInfoView& panel = *seatView.viewParticipantInfo;
  const bool isUser = seat == gameData.GetUserSeat();
  // The user's picture comes from the profile and a bot's from the table, since SeatPlayers sets a
  // display image for the bots only.
  const int avatar =
      isUser ? PlayerProfile::Instance().DisplayImage() : gameData.GetParticipantDisplayImage(seat);

  seatView.SetSeatImageVisible(false);
  seatView.SetChips(gameData.GetParticipantChips(seat));
  if (isUser) seatView.SetChipsVisible(false);
  panel.tlRoundRect->SetVisible(false);
  panel.SetDisplayName(isUser ? "You" : gameData.GetParticipantDisplayName(seat));
  if (resourceController) panel.SetProfilePicture(resourceController->GetAvatarSprite(avatar));
  panel.SetInfoForActiveParticipant(gameData.IsParticipantInSeatActive(seat));
  // Copies the picture the panel now shows, so it has to follow SetProfilePicture. The dialog has
  // its own order: Right at place 1 goes to slot 3, the partner at 2 to slot 1, Left at 3 to slot
  // 2.
  gameCompleteViewUserImages[kPortraitSlots[mappedSeat]]->sprite = panel.GetProfilePicture();
}

void GameViewController::OnStartNewGame(const Table& gameData) {
  tableView->SetDragEnabled(false);
  ResetAllViews();
  StopWinEffects(*this);
  ClearRoundMarks(*this, gameData);
  // The user's own panel is put away for play; ShowUserPanel, which OnGameComplete calls, brings
  // it back.
  tableView->userSeatView->viewParticipantInfo->SetActive(false);
  SetScoresVisible(*this, true);
  UpdateScore(0, 0);
}

void GameViewController::OnResumeGame(const Table& gameData) {
  HideStartButtons();
  OnStartNewGame(gameData);
  const int user = gameData.GetUserSeat();
  // OnStartNewGame has just set both scores to 0, so the saved ones must be written after it. The
  // seat after the user belongs to the other side and gives their score.
  UpdateScore(static_cast<int>(gameData.GetFinalScore(user)),
              static_cast<int>(gameData.GetFinalScore(gameData.GetNextSeat(user))));
}

void GameViewController::ResetAllViews() {
  // Ends a chip count-up that is still running, which would otherwise go on writing into the chips
  // text.
  StopAllRoutines();
  ResetTable(*this);
  for (ui::DialogView* alert : {roundOverAlert, invalidDistribution, gameOverAlert}) {
    alert->CloseImmediate();
  }
}

void GameViewController::OnStartNewRound(const Table& gameData) {
  playAgainButton->object().SetActive(false);
  ClearTableForDeal();
  ClearBids(*this);
  ClearRoundMarks(*this, gameData);
  PutChipsAtSeats(*this);
  rtDelaerChip->SetActive(true);
  MoveDealerChip(*this, gameData, gameData.GetDealerSeat(), false);
}

void GameViewController::OnContinueRound(const Table& /*gameData*/) {
  ClearTableForDeal();
  HideTurnNotice(*this);
}

void GameViewController::ClearTableForDeal() {
  deckView->object().SetActive(true);
  ClearRound(*this);
  trumpButton->SetVisible(false);
  roundOverAlert->CloseImmediate();
}

void GameViewController::MoveDealerChips(const Table& gameData) {
  MoveDealerChip(*this, gameData, gameData.GetDealerSeat(), true);
}

void GameViewController::OnCardDistributed(const Table& gameData, int set) {
  Vibrate();
  // The callback is what moves the round on: it fires the deal-complete event, on which the
  // controller opens the auction or goes on after the second set. A deal shown without it would
  // leave the round standing.
  ShowDeal(*this, gameData, set, Guard([this](int dealt) { OnDistributionComplete(dealt); }));
}

void GameViewController::FireCardDistributionAnimationComplete() {
  Fire(*this, &IGameViewListener::OnCardDistributionAnimationComplete);
}

void GameViewController::OnCardDistributed(const Table& gameData, bool isAnimate,
                                           bool /*isDistributeSingle*/) {
  // Fires no completion event itself, so the caller must take the next step. Whether a hand lies
  // face up follows its own isPublic flag.
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    if (!gameData.IsParticipantInSeatActive(seat)) continue;
    views::HandView& hand = HandOf(*this, gameData, seat);
    SetCardsToHand(hand, gameData.GetParticipantCardsInSeat(seat), hand.isPublic, isAnimate);
    StartSeatTimerAfterDeal(*this, ViewOf(gameData, seat));
  }
}

void GameViewController::SetCardsToHand(views::HandView& handView, const core::CardList& cards,
                                        bool isShowFace, bool isAnimate) {
  FillHand(*this, handView, cards, isShowFace, isAnimate);
}

void GameViewController::Show7thCardOverlayToBackCard(const core::Card& card) {
  CardViewOf(*this, card).Add7thCardOverlay();
}

void GameViewController::remove7thCardOverlayFromFrontCard(const core::Card& card) {
  CardViewOf(*this, card).Remove7thCardOverlay();
}

void GameViewController::OnBiddingStarted(const Table& /*gameData*/) {
  ClearBids(*this);
  animPointsBoard->AnimateReverse();
}

void GameViewController::OnParticipantTookBid(const Table& gameData, int seat, int bid) {
  const int view = ViewOf(gameData, seat);
  ShowBid(*this, view, bid);
  seat == gameData.GetUserSeat() ? bidView->Hide(false) : PopBidIn(*this, view);
}

void GameViewController::OnBiddingCompleted(const Table& gameData) {
  ClearBids(*this);
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    SeatViewOf(*this, gameData, seat).SetChipsVisible(false);
    // Every seat is set here, before the tricks begin; after a trick OnTrickRoundComplete renews
    // only the winner's seat.
    SetWonOverBid(*this, gameData, seat);
  }
  animPointsBoard->object().SetActive(true);
  animPointsBoard->Animate();
  ShowCoveredTrump(*this);
}

void GameViewController::OnParticipantBidDouble(const Table& gameData, int seat) {
  ShowDouble(*this, gameData, seat);
}

void GameViewController::OnParticipantBidRedouble(const Table& gameData, int seat) {
  ShowRedouble(*this, gameData, seat);
}

void GameViewController::OnUserTurn(const Table& gameData) {
  DisableUnplayableCards(gameData, gameData.GetUserSeat());
  ShowTurnNotice(*this);
}

void GameViewController::OnParticipantTookTurn(const Table& gameData, int seat,
                                               const core::Card& card, bool isAnimate) {
  ShowPlayedCard(*this, gameData, seat, card, gameData.GetTrickCompleteCount(), isAnimate);
}

void GameViewController::MoveCardFromHandToBoard(const Table& gameData, int seat,
                                                 const core::Card& card, bool isAnimate) {
  // Counts the places that already hold a card, which gives this card's position in the trick:
  // with two laid, the third is put down with 2. Cards handed over out of order would get the
  // wrong position.
  const auto laid = std::ranges::count_if(playedSetViews, &PlayedSetView::CardCount);
  PutCardOnTrick(*this, ViewOf(gameData, seat), card, static_cast<int>(laid), isAnimate);
}

void GameViewController::MoveCardToGainer(const Table& gameData, bool isAnimate) {
  MoveTrickToWinner(*this, *this, gameData, isAnimate);
}

void GameViewController::OnTrickRoundComplete(const Table& gameData) {
  SetWonOverBid(*this, gameData, gameData.GetLastTrickWinner());
}

void GameViewController::OnParticipantBet(const Table& gameData, int seat, bool fireCompleteEvent,
                                          bool isAnimate) {
  const int view = ViewOf(gameData, seat);
  // The pot is copied when the bet is made, so the text on arrival shows that total even if the
  // pot has grown during the flight. Without animation the same action runs at once, so both ways
  // end alike.
  const util::Action onArrival = Guard([this, pot = gameData.GetPot(), fireCompleteEvent] {
    OnParticipantChipsMovedToPot(pot, fireCompleteEvent);
  });
  if (isAnimate) return FlyChipToPot(*this, view, onArrival);
  chips[view]->SetActive(true);
  chips[view]->SetWorldPosition(potChipPosition);
  onArrival();
}

void GameViewController::OnParticipantChipsMovedToPot(std::int64_t pot, bool isFireEvent) {
  // A table without a bet keeps the pot hidden, yet the event below still fires when asked for, so
  // the flow does not depend on a stake.
  if (hasBet) potObject->SetActive(true);
  potAmountText->text = ViewUtil::FormatNumber(pot);
  if (isFireEvent) Fire(*this, &IGameViewListener::OnChipsToPotAnimationComplete);
}

void GameViewController::OnGameComplete(const Table& gameData) {
  ShowUserPanel();
  PlayWinEffect(*this, gameData, gameData.GetGameWinner());
  MoveChipsToWinner(ViewOf(gameData, gameData.GetGameWinner()));
}

// With no stack in sight the flight is over at once; the game would otherwise never end.
void GameViewController::MoveChipsToWinner(int mappedWinner) {
  potObject->SetActive(false);
  chipsCount = 0;
  for (int chip = 0; chip < std::ssize(chips); ++chip) {
    if (!chips[chip]->IsActive()) continue;
    ++chipsCount;
    FlyChipToSeat(*this, chip, mappedWinner, chip,
                  Guard([this, chip] { OnChipsMovedToRoundWinner(chip); }));
  }
  if (chipsCount == 0) Fire(*this, &IGameViewListener::OnChipsToWinnerAnimationComplete);
}

void GameViewController::OnChipsMovedToRoundWinner(int chipIndex) {
  chips[chipIndex]->SetActive(false);
  // With three stacks under way the first two landings leave 2 and 1, and the third fires the
  // event that the end of the game waits for.
  if (--chipsCount == 0) Fire(*this, &IGameViewListener::OnChipsToWinnerAnimationComplete);
}

// Expects the profile to hold the winnings already, as it counts up from the balance less the
// amount: with 5000 in the profile and 1000 won, the text climbs from 4000. Division drops the
// remainder, and an amount smaller than the number of steps adds 0 each time, so the last line
// writes the exact balance. A zero or negative amount leaves the text as it is.
engine::Routine GameViewController::CountUpUserChips(std::int64_t amount) {
  if (amount <= 0) co_return;
  co_await engine::Seconds{ViewUtil::kCountUpDelay};
  const PlayerProfile& profile = PlayerProfile::Instance();
  std::int64_t shown = profile.CurrentChips() - amount;
  for (int step = 1; step < ViewUtil::kCountUpSteps; ++step) {
    shown += amount / ViewUtil::kCountUpSteps;
    userChipsText->text = ViewUtil::FormatNumber(shown);
    co_await engine::Seconds{ViewUtil::kCountUpStepTime};
  }
  userChipsText->text = ViewUtil::FormatNumber(profile.CurrentChips());
}

void GameViewController::OnClickBackButton() {
  IsMenuOpen(*this) ? OnClickCloseMenu() : OnClickOpenMenu(kBackKeyTrigger);
}

void GameViewController::OnClickDim() {
  if (!exitDialogObject->IsActive()) OnClickCloseMenu();
}

void GameViewController::OnClickOpenExitToLobbySubMenu(std::string_view subMenuTrigger) {
  // Written before the submenu opens, so that it appears with the question in place.
  exitToLobbyText->text = kExitQuestion;
  OnClickOpenSubMenu(subMenuTrigger);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
