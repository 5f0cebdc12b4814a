/*
 * Carries out the steps of a round that must change the table and the screen together. Most
 * functions update the table first and then set the widgets from its new values, so the order of
 * the lines matters. A seventh-card trump takes the longest path: `TakeSeventhCardAsTrump` lays it
 * down after the second deal, `SortAndShowHands` marks it with an overlay, and
 * `ReleaseSeventhCard` later undoes both the mark and the notes of it.
 */
#include "cardgames/twentynine/controller/table_steps.h"

namespace com::quarnel::cardgames::twentynine::controller {

using Table = AbstractGameData;

void OnTrumpChosen(const TableWidgets& widgets, const util::Lifetime& owner,
                   const std::function<void(int trump)>& choose) {
  const views::TrumpSelectView& view = *widgets.trumpSelectView;
  // `std::bind_front` keeps its own copy of `choose` for each button, so the caller's function
  // object need not outlive this call.
  view.trumpDiamondsButton->onClick.Add(owner, std::bind_front(choose, Table::DIAMOND));
  view.trumpClubsButton->onClick.Add(owner, std::bind_front(choose, Table::CLUB));
  view.trumpHeartsButton->onClick.Add(owner, std::bind_front(choose, Table::HEART));
  view.trumpSpadesButton->onClick.Add(owner, std::bind_front(choose, Table::SPADE));
  view.trump7thButton->onClick.Add(owner, std::bind_front(choose, Table::card7th));
}

void OnAnswered(ui::DialogView& dialog, const util::Lifetime& owner,
                const std::function<void(bool flag)>& answer) {
  // Each button gets its own copy of `flag` and `answer`, but only a reference to the dialog,
  // which must therefore outlive the listeners. The dialog closes before the answer is given, so
  // an answer that opens it again is not undone.
  for (const bool flag : {true, false}) {
    (flag ? dialog.btnPositive : dialog.btnNegetive)->onClick.Add(owner, [&dialog, answer, flag] {
      dialog.Close();
      answer(flag);
    });
  }
}

void TakeUserTrump(const TableWidgets& widgets, Table& table, int trump) {
  SetUserTrumpChoice(table, trump);
  widgets.trumpButton->isPeekable = true;
  widgets.trumpButton->SetType(table.trumpType);
}

void TakeSeventhCardAsTrump(const TableWidgets& widgets, Table& table) {
  if (!table.is7thCardTrump) return;
  LayDownSeventhCard(table);
  widgets.trumpButton->SetType(table.trumpType);
}

void SortAndShowHands(const TableWidgets& widgets, Table& table) {
  // A true result must mean that `card7thTrump` is set, because it is dereferenced without a
  // further check.
  if (SortHands(table)) CardViewOf(widgets, *table.card7thTrump).Add7thCardOverlay();
  SortUserHand(widgets, table);
}

// A computer player's reveal has cleared the table's note of the card, but not the bidder's.
void ReleaseSeventhCard(const TableWidgets& widgets, Table& table) {
  // Null when the number names no seat or an empty one, hence the tests of `bidder` below.
  Player* bidder = table.GetParticipantInSeat(table.biddedPlayerNo);
  const core::CardPtr card =
      table.card7thTrump || !bidder ? table.card7thTrump : bidder->card7thTrump;
  if (!table.is7thCardTrump || !card) return;

  CardViewOf(widgets, *card).Remove7thCardOverlay();
  card->is7thCard = false;
  // Both notes have to go. `is7thCardTrump` stays set, so a note left on the bidder would be found
  // by the lookup above, and a second call would release the card again.
  table.card7thTrump = nullptr;
  if (bidder) {
    bidder->is7thCardTrumpSelected = false;
    bidder->card7thTrump = nullptr;
  }
  // Another bidder's card does not change the user's hand, so only the user's own is sorted and
  // shown anew.
  if (table.biddedPlayerNo == table.GetUserSeat()) SortAndShowHands(widgets, table);
}

void MarkUserCards(const TableWidgets& widgets, Table& table, bool hasJustRevealed) {
  const core::CardList& hand = table.GetParticipantCardsInSeat(table.GetUserSeat());
  hasJustRevealed ? table.checkUserCardValidityAfterShowTrump(hand)
                  : table.checkPlayerCardValidity(hand);
  widgets.revealHint->SetActive(MayRevealTrump(table));
  // An empty hand leaves here too, before `front()` is used. The override follows the validity
  // check so that it has the last word on a lone card.
  if (hand.size() != 1) return;
  hand.front()->isPlayable = true;
  CardViewOf(widgets, *hand.front()).Remove7thCardOverlay();
}

void ShowMarriage(const TableWidgets& widgets, const Table& table, int holder,
                  std::string message) {
  widgets.trumpAlertView->Open("Trump", std::move(message));
  PanelOf(widgets, table, holder).imgMarriage->object().SetActive(true);
}

// The points belong to teams, and neighbours are opponents. For a user in seat 0, whose partner is
// seat 2, the next seat therefore gives the score of seats 1 and 3.
void ShowPoints(const TableWidgets& widgets, const Table& table) {
  const int user = table.GetUserSeat();
  widgets.tlBidderInfo->SetLabelText(BidderLabel(table));
  widgets.tlBidInfo->SetLabelText(BidLabel(table));
  widgets.tlOurPoints->SetLabelText(std::to_string(table.getCurrentGainPoint(user)));
  widgets.tlTheirtPoints->SetLabelText(
      std::to_string(table.getCurrentGainPoint(table.GetNextSeat(user))));
}

}  // namespace com::quarnel::cardgames::twentynine::controller
