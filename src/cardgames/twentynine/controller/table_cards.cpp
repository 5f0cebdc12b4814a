// The way of a card across the screen: from the deck to a hand, to the trick, to its winner.
#include <algorithm>

#include "cardgames/twentynine/controller/round_steps.h"
#include "cardgames/twentynine/controller/table_display.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using core::IGameData;
using views::HandView;

void DealToSeat(const TableWidgets& widgets, const IGameData& table, int seat, int set,
                const views::DealCompletion& onComplete) {
  HandView& hand = HandOf(widgets, table, seat);
  const int first = HandView::FirstCardOf(set);
  const int end = first + kCardsPerSet;
  // The second set joins the cards of the first, so the hand is emptied only once per round.
  if (set == kFirstSet) hand.Clear();
  for (int index = first; index < end; ++index) {
    const core::CardPtr card = table.GetParticipantCardInSeat(seat, index);
    // A position without a card is passed over, so a short hand does no harm.
    if (card) hand.AddActiveCardToHand(&CardViewOf(widgets, *card));
  }

  const bool isUser = seat == table.GetUserSeat();
  // Only the user's hand gets the completion, so the end of a deal is not reported once for each
  // seat.
  hand.UpdateDistributedCards(set, isUser ? onComplete : nullptr, true);
  // Other hands are dealt face down unless they are public.
  isUser || hand.isPublic ? hand.ShowActiveCardsFace(first, end, true)
                          : hand.ShowActiveCardsBack(first, end, true);
}

// A move of the deal's that has yet to start would take the card away again.
void LayOnTrick(PlayedSetView& area, CardView& card, int order, bool isAnimate) {
  engine::StopTweens(card.object());
  area.playingOrder = order;
  area.AddCard(&card);
  area.UpdateUI(nullptr, isAnimate);
  area.ShowFaces(isAnimate);
}

void OnCardsMovedToTrickWinnerHand(TableWidgets& widgets, const views::WonCardArrival& arrival) {
  // Counts down the cards that MoveTrickToWinner sent off. The event depends on the flag carried
  // by the arrival and not on this count.
  --widgets.playedSetViewCount;
  arrival.cardView->Hide();
  if (arrival.isFireEvent) Fire(widgets, &IGameViewListener::OnCardMovedToGainerAnimationComplete);
}

}  // namespace

void ShowDeal(const TableWidgets& widgets, const IGameData& table, int set,
              const views::DealCompletion& onComplete) {
  // An unknown set is ignored before the sound is played, so nothing is seen or heard of it.
  if (set != kFirstSet && set != kSecondSet) return;
  PlaySound(widgets, sound::kDealCard);
  for (int seat = 0; seat < table.GetSeatCount(); ++seat) {
    if (!table.GetParticipantInSeat(seat)) continue;
    DealToSeat(widgets, table, seat, set, onComplete);
    StartSeatTimerAfterDeal(widgets, ViewOf(table, seat));
  }
}

// Lays out a whole hand from a list instead of set by set. The hand is cleared first, so it can be
// called again with the same cards. The animation flag reaches only the layout, not the turning of
// the faces.
void FillHand(const TableWidgets& widgets, HandView& hand, const core::CardList& cards,
              bool isShowFace, bool isAnimate) {
  hand.Clear();
  for (const core::CardPtr& card : cards) hand.AddActiveCardToHand(&CardViewOf(widgets, *card));
  hand.UpdateDistributedCards(isAnimate);
  isShowFace ? hand.ShowAllActiveCardsFace(false) : hand.ShowAllActiveCardsBack(false);
}

void StartSeatTimerAfterDeal(const TableWidgets& widgets, int view) {
  // The user's own view never starts a timer here, and at a table without timers the widget is not
  // touched.
  if (!widgets.hasTimer || view == kUserView) return;
  views::TimerView& timer = *widgets.tableView->seatViews[view]->arrangeTimer;
  timer.SetActive(true);
  timer.StartTimer();
}

void TintHand(const TableWidgets& widgets, const IGameData& table, int seat) {
  const HandView& hand = HandOf(widgets, table, seat);
  for (const core::CardPtr& card : table.GetParticipantCardsInSeat(seat)) {
    CardView* view = hand.GetActiveCardViewWithImageValue(card->rawValue);
    // A card that is in the data but not among the hand's active views has nothing to tint.
    if (view) view->SetPlayable(card->isPlayable);
  }
}

void ShowTurnNotice(const TableWidgets& widgets) {
  widgets.userTurnNotifier->object().SetActive(true);
  // The notice starts fully faded out, so the fade in does not begin from wherever the last one
  // ended.
  widgets.userTurnNotifier->SetValueTo(0);
  widgets.userTurnNotifier->FadeIn();
}

void HideTurnNotice(const TableWidgets& widgets) {
  // The running fade is stopped before the notice is switched off. The reveal hint belongs to the
  // same turn and leaves with it.
  widgets.userTurnNotifier->Stop();
  widgets.userTurnNotifier->object().SetActive(false);
  widgets.revealHint->SetActive(false);
}

void SortUserHand(const TableWidgets& widgets, const IGameData& table) {
  widgets.handViews[kUserView]->SortView(table.GetParticipantCardsInSeat(table.GetUserSeat()));
}

void ShowPlayedCard(const TableWidgets& widgets, const IGameData& table, int seat,
                    const core::Card& card, int order, bool isAnimate) {
  // A card that is put down without animation makes no sound either.
  if (isAnimate) PlaySound(widgets, sound::kPlayCard);
  HandView& hand = HandOf(widgets, table, seat);
  // If the hand does not hold the card, nothing is laid on the trick, but the remaining cards are
  // still arranged.
  if (CardView* played = hand.PlayCard(card)) {
    LayOnTrick(*widgets.playedSetViews[ViewOf(table, seat)], *played, order, isAnimate);
  }
  hand.UpdateActiveCards(true);

  if (seat != table.GetUserSeat()) return;
  // Takes back the marks made by TintHand, which applied to this turn only.
  for (CardView* held : hand.activeCardViews) held->SetPlayable(true);
  HideTurnNotice(widgets);
}

// Takes a view, not a seat. A card missing from the hand is taken from the deck views and first
// placed and turned like the hand, so that it still seems to come from that player.
void PutCardOnTrick(const TableWidgets& widgets, int view, const core::Card& card, int order,
                    bool isAnimate) {
  HandView& hand = *widgets.handViews[view];
  CardView& played = CardViewOf(widgets, card);
  if (hand.GetActiveCardViewWithImageValue(card.rawValue)) {
    hand.PlayCard(card);
  } else {
    played.object().SetWorldPosition(hand.object().WorldPosition());
    played.object().SetWorldRotation(hand.object().WorldRotation());
  }
  LayOnTrick(*widgets.playedSetViews[view], played, order, isAnimate);
}

void HighlightTrickWinner(const TableWidgets& widgets, const IGameData& table) {
  // The winner must already be recorded in the table, so call this after the trick has been
  // awarded.
  widgets.playedSetViews.at(ViewOf(table, table.GetLastTrickWinner()))->Highlight();
}

// All cards fly for the same time, so the last area's card is the last to arrive.
void MoveTrickToWinner(TableWidgets& widgets, const util::Lifetime& owner, const IGameData& table,
                       bool isAnimate) {
  HandView& winner = HandOf(widgets, table, table.GetLastTrickWinner());
  // A copy, so that dropping the empty areas leaves the widgets' own list whole. An area is empty,
  // for example, when the partner of a single hand sits out. The last entry must hold cards,
  // because it carries the final event.
  std::vector<PlayedSetView*> areas = widgets.playedSetViews;
  std::erase_if(areas, [](const PlayedSetView* area) { return area->cards.empty(); });
  // The callback refers to the widgets and runs later, so it is tied to the lifetime of the owner.
  const views::WonCardCompletion onArrival = owner.Guard(
      [&widgets](const auto& arrival) { OnCardsMovedToTrickWinnerHand(widgets, arrival); });

  widgets.playedSetViewCount = 0;
  for (PlayedSetView* area : areas) {
    for (CardView* card : area->cards) winner.AddWonCardToHand(&card->object());
    // Only cards that really fly are counted. Four areas with one card each give 4, and each
    // arrival takes one off.
    if (isAnimate) widgets.playedSetViewCount += area->CardCount();
    winner.UpdateWonCards(area->CardCount(), onArrival, area == areas.back(), isAnimate);
    // Emptied last, because the loop and both card counts above still read the area.
    area->Clear();
  }
  // Without animation, or with no cards on the table, nothing will arrive to raise the event, so
  // it is raised here and the game can go on.
  if (widgets.playedSetViewCount == 0) {
    Fire(widgets, &IGameViewListener::OnCardMovedToGainerAnimationComplete);
  }
}

}  // namespace com::quarnel::cardgames::twentynine::controller
