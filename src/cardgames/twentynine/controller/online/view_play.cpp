// A round as it is shown: the deals, the bids, the seats' timers and the tricks.
#include <fmt/core.h>

#include "cardgames/twentynine/controller/online/game_view_controller_online.h"

namespace com::quarnel::cardgames::twentynine::controller {

using View = GameViewControllerOnline;

// Deals one set with animation. The number handed to the callback is ignored, as the end of the
// deal is all the listener needs to know.
void View::OnCardDistributed(const Table& gameData, int set) {
  VibrateIfEnabled(runtime());
  ShowDeal(*this, gameData, set, Guard([this](int) { OnDistributionComplete(); }));
}

void View::OnDistributionComplete() {
  Fire(*this, &IGameViewListener::OnCardDistributionAnimationComplete);
}

// Fills every taken seat from the table state in one go, with animation. Unlike the overload that
// takes a set, it does not itself report completion to the listener.
void View::OnCardDistributed(const Table& gameData) {
  deckView->ResetDeckView();
  VibrateIfEnabled(runtime());
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    if (!gameData.GetParticipantInSeat(seat)) continue;
    // Only the user's own cards are shown face up.
    SetCardsToHand(HandOf(*this, gameData, seat), gameData.GetParticipantCardsInSeat(seat),
                   seat == gameData.GetUserSeat(), true);
  }
  deckView->object().SetActive(false);
}

// Joins a game that is already running: the other active seats get their cards without animation,
// while an active user's seat is hidden and its hand is not filled here.
void View::OnCardDistributedForRunningGame(const Table& gameData) {
  const int user = gameData.GetUserSeat();
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    if (seat != user && gameData.IsParticipantInSeatActive(seat)) {
      UpdateParticipantHand(gameData, seat);
    }
  }
  if (gameData.IsParticipantInSeatActive(user)) HideUserSeat();
  deckView->object().SetActive(false);
  // There is no deal to wait for, so the event is fired directly and the listener can go on as
  // after a normal deal.
  OnDistributionComplete();
}

void View::SetCardsToHand(views::HandView& handView, const core::CardList& cards, bool isShowFace,
                          bool isAnimate) {
  FillHand(*this, handView, cards, isShowFace, isAnimate);
}

void View::UpdateParticipantsHand(const Table& gameData) {
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) UpdateParticipantHand(gameData, seat);
}

// Lays out the hand again from the table state, without animation. Cards that the table no longer
// holds for the seat are therefore not passed on.
void View::UpdateParticipantHand(const Table& gameData, int seat) {
  SetCardsToHand(HandOf(*this, gameData, seat), gameData.GetParticipantCardsInSeat(seat),
                 seat == gameData.GetUserSeat(), false);
}

void View::Show7thCardOverlayToBackCard(const core::Card& card) {
  CardViewOf(*this, card).Add7thCardOverlay();
}

void View::remove7thCardOverlayFromFrontCard(const core::Card& card) {
  CardViewOf(*this, card).Remove7thCardOverlay();
}

// The timers that the deal started run on until each seat has spoken.
void View::OnBiddingStarted(const Table& /*gameData*/) {
  for (views::SeatView* seat : tableView->seatViews) {
    seat->viewParticipantInfo->HideDoubleRedoubleImmediate();
  }
  HidePointsBoard();
}

void View::OnUserBidTurn(const Table& /*gameData*/) {
  bidView->Open(true);
  // Runs from the full time that the timer already has, since no times are passed in.
  RestartTimer(kUserView);
}

void View::OnParticipantBidTurn(const Table& gameData, int seat, int maxTime, int currentTime) {
  // A time outside 0 to maxTime is replaced by the full time: with a maximum of 20, both -1 and 25
  // become 20, while 12 stays 12.
  const bool isInRange = currentTime >= 0 && currentTime <= maxTime;
  ShowParticipantTimer(gameData, seat, maxTime, isInRange ? currentTime : maxTime, true);
}

void View::OnParticipantBidTurn(const Table& gameData, int seat) {
  RestartTimer(ViewOf(gameData, seat));
}

// The seat is mapped once, because the bid, the timer and the effect all work on the view index.
void View::OnParticipantTookBid(const Table& gameData, int seat, int bid) {
  const int view = ViewOf(gameData, seat);
  ShowBid(*this, view, bid);
  HideTimer(view);
  PopBidIn(*this, view);
}

void View::OnBiddingCompleted(const Table& /*gameData*/) {
  ClearBids(*this);
  ShowCoveredTrump(*this);
}

void View::SetBidInfo(const Table& gameData, int seat, int current, int target) {
  SetBidInfo(ViewOf(gameData, seat), current, target);
}

// Takes a view index, whereas the overload above takes a seat and maps it. A current value of 5
// and a target of 18 read "5/18". The label stays visible until OnTrickRoundComplete hides it.
void View::SetBidInfo(int mappedSeat, int current, int target) {
  ui::TextLabelView& label = *tableView->seatViews.at(mappedSeat)->viewParticipantInfo->tlRoundRect;
  label.SetLabelText(fmt::format("{}/{}", current, target));
  label.SetVisible(true);
}

void View::ShowParticipantTimer(const Table& gameData, int seat, int maxTime, int currentTime,
                                bool isStartTimer) {
  ShowMappedParticipantTimer(ViewOf(gameData, seat), maxTime, currentTime, isStartTimer);
}

// Sets the maximum and the remaining time before starting, so the timer does not begin with the
// values of an earlier turn. Without isStartTimer it is shown with these values but not started.
void View::ShowMappedParticipantTimer(int mappedSeat, int maxTime, int currentTime,
                                      bool isStartTimer) {
  views::TimerView& timer = TimerAt(mappedSeat);
  timer.SetActive(true);
  timer.SetTime(static_cast<float>(maxTime));
  timer.SetCurrentTime(static_cast<float>(currentTime));
  if (isStartTimer) timer.StartTimer();
}

// Keeps the maximum from the last SetTime and resets just the current time, so it suits turns for
// which the server sent no times.
void View::RestartTimer(int view) {
  views::TimerView& timer = TimerAt(view);
  timer.SetActive(true);
  timer.ResetCurrentTime();
  timer.StartTimer();
}

void View::HideTimer(int view) {
  TimerAt(view).StopTimer();
  TimerAt(view).SetActive(false);
}

void View::StopParticipantArrangingTimer(const Table& gameData, int seat) {
  HideTimer(ViewOf(gameData, seat));
}

void View::StopParticipantsArrangingTimer() {
  // Walks the views and not the seats, so it needs no table and also reaches the timers of empty
  // seats.
  for (int view = 0; view < std::ssize(tableView->seatViews); ++view) HideTimer(view);
}

// The cards are marked before the notice and the timer appear, so the user sees which ones may be
// played as soon as the turn shows.
void View::OnUserTurn(const Table& gameData, int maxTime, int currentTime) {
  DisableUnplayableCards(gameData, gameData.GetUserSeat());
  ShowTurnNotice(*this);
  ShowMappedParticipantTimer(kUserView, maxTime, currentTime, true);
}

void View::OnTurnChanged(const Table& gameData, int seat, int maxTime, int currentTime) {
  // The user's timer is started by OnUserTurn, together with the marking of the cards.
  if (seat == gameData.GetUserSeat()) return;
  ShowParticipantTimer(gameData, seat, maxTime, currentTime, true);
}

// The serial is the card's place in the trick counted from 1: OnUserTurnAccepted passes the number
// of cards already laid plus one.
void View::OnParticipantTookTurn(const Table& gameData, int seat, const core::Card& card,
                                 int serial) {
  StopParticipantArrangingTimer(gameData, seat);
  ShowPlayedCard(*this, gameData, seat, card, serial, true);
}

// Stops the timer and shows no card.
void View::OnParticipantSubmittedCard(const Table& gameData, const std::string& /*participantId*/,
                                      int seat) {
  StopParticipantArrangingTimer(gameData, seat);
}

// Judged by what lies on the screen and not by the table state. The user's card therefore counts
// from the moment it is shown, before the server has accepted it.
bool View::IsTookTurn(const Table& gameData, int seat) const {
  return playedSetViews[ViewOf(gameData, seat)]->CardCount() > 0;
}

// Works because the table still holds a card that was shown but not accepted: the hand is built
// again from the table state, and the card returns with it. The timer stopped by
// OnParticipantTookTurn is not started again.
void View::UndoParticipantTurn(const Table& gameData, int seat) {
  views::HandView& hand = HandOf(*this, gameData, seat);
  playedSetViews[ViewOf(gameData, seat)]->Clear();
  // The hand still holds the cards that were not played, so it is emptied first; otherwise they
  // would be added twice.
  hand.ClearActiveCards();
  for (const core::CardPtr& card : gameData.GetParticipantCardsInSeat(seat)) {
    hand.AddActiveCardToHand(&CardViewOf(*this, *card));
  }
  hand.UpdateActiveCards(true);
}

void View::MoveCardFromHandToBoard(const Table& gameData, int seat, const core::Card& card) {
  StopParticipantArrangingTimer(gameData, seat);
  // Passes the table's count as it stands, where OnUserTurnAccepted adds one because its card is
  // laid only afterwards.
  PutCardOnTrick(*this, ViewOf(gameData, seat), card, gameData.GetTrickCompleteCount(), true);
}

void View::ClearPlayedSets() {
  for (PlayedSetView* area : playedSetViews) {
    for (CardView* card : area->cards) {
      // A card still in flight would otherwise go on moving after it has been handed back to the
      // deck.
      engine::StopTweens(card->object());
      card->object().SetParent(deckView->object());
      card->PlaceAt({}, 0);
    }
    // Comes after the loop, which still walks the cards of this area.
    area->Clear();
  }
}

// Only a reconnection brings these labels out, with points that this trick has made stale.
void View::OnTrickRoundComplete(const Table& gameData) {
  // Reads the winner from the table, so the trick must have been closed there before this is
  // called.
  SetWonOverBid(*this, gameData, gameData.GetLastTrickWinner());
  for (views::SeatView* seat : tableView->seatViews) {
    seat->viewParticipantInfo->tlRoundRect->SetVisible(false);
  }
}

void View::OnCardsMovedToBoard() {
  Fire(*this, &IGameViewListener::OnCardMovedToBoardAnimationComplete);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
