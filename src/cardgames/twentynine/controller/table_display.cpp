/*
 * Shows the state of the table on its widgets and clears it away again, holding no state beyond
 * the widgets passed in. A seat number is first turned into a screen position by ViewOf, and the
 * functions that find a panel, a hand or a seat view build on that. Clearing comes in layers, each
 * calling the one below: ResetTable, ResetDeal, ClearDeal and PutCardsAway. InitTable has to run
 * first, because it creates the deck views and looks up the sound and resource controllers that
 * the others use.
 */
#include "cardgames/twentynine/controller/table_display.h"

#include <fmt/core.h>

#include "cardgames/twentynine/abstract_game_data.h"
#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "services/view_util.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using core::IGameData;
using views::SeatView;

constexpr engine::Color kBidColor{0.3396226f, 0.2043367f, 0.05286579f, 0.8196079f};
constexpr engine::Color kPassColor{0, 0, 0, 0.8039216f};

// The way each side's score card faces.
constexpr int kUserSide = -1;
constexpr int kOpponentSide = 1;

const std::vector<SeatView*>& Seats(const TableWidgets& widgets) {
  return widgets.tableView->seatViews;
}

// Expects a view that has already been mapped, not a seat, and does not check its range.
ui::TextLabelView& BidBubble(const TableWidgets& widgets, int view) {
  return *Seats(widgets)[view]->viewParticipantInfo->tlCircle;
}

void HideSeatTimers(const TableWidgets& widgets) {
  // At a table without timers the timer widgets are not touched at all.
  if (!widgets.hasTimer) return;
  for (SeatView* seat : Seats(widgets)) {
    seat->arrangeTimer->StopTimer();
    seat->arrangeTimer->SetActive(false);
  }
}

void ShowScore(engine::Animator& board, int side, int score) {
  board.SetTrigger(TableWidgets::ANIM_KEY_UPDATE_SCORE);
  board.SetInteger(TableWidgets::ANIM_KEY_ORIENTATION, side);
  board.SetInteger(TableWidgets::ANIM_KEY_SCORE_VALUE, score);
}

}  // namespace

// Seats are numbered by the table, views by their place on the screen as seen from the user, whose
// own seat falls on kUserView. Mixing the two up shows the right data at the wrong player.
int ViewOf(const IGameData& table, int seat) {
  return ViewUtil::MapParticipantSeatToView(seat, table.GetUserSeat(), table.GetSeatCount());
}

SeatView& SeatViewOf(const TableWidgets& widgets, const IGameData& table, int seat) {
  // A view outside the list throws here instead of reading past its end.
  return *Seats(widgets).at(ViewOf(table, seat));
}

ParticipantInfoView& PanelOf(const TableWidgets& widgets, const IGameData& table, int seat) {
  return *SeatViewOf(widgets, table, seat).viewParticipantInfo;
}

views::HandView& HandOf(const TableWidgets& widgets, const IGameData& table, int seat) {
  return *widgets.handViews.at(ViewOf(table, seat));
}

CardView& CardViewOf(const TableWidgets& widgets, const core::Card& card) {
  // Raw values count from 1 and the deck's views from 0, so the card with raw value 1 has view 0.
  return *widgets.deckView->GetCardView(card.rawValue - 1);
}

// These walk a copy of the list, as a listener may change it.

void Fire(const TableWidgets& widgets, void (IGameViewListener::*event)()) {
  // The copy holds pointers only. A listener that is removed during the walk is still called, so
  // it must not be destroyed before the walk ends.
  for (IGameViewListener* listener : std::vector(widgets.uiListeners)) (listener->*event)();
}

void FireProfileClicked(const TableWidgets& widgets, ParticipantInfoView& panel) {
  for (IGameViewListener* listener : std::vector(widgets.uiListeners)) {
    listener->OnParticipantProfileInfoViewClicked(panel);
  }
}

void PlaySound(const TableWidgets& widgets, std::string_view name) {
  // With no sound controller found by InitTable, the game simply stays silent.
  if (widgets.soundController) widgets.soundController->PlaySoundEffect(name);
}

void VibrateIfEnabled(engine::Runtime& runtime) {
  if (util::Preferences::Current().IsOn(kVibrationKey)) runtime.device().Vibrate();
}

void InitTable(TableWidgets& widgets, engine::Runtime& runtime) {
  widgets.soundController = runtime.Find<SoundController>();
  widgets.resourceController = runtime.Find<ResourceController>();

  views::TableView& tableView = *widgets.tableView;
  tableView.userHandView = widgets.handViews[kUserView];
  tableView.userPlayedSetView = widgets.playedSetViews[kUserView];
  tableView.userSeatView = tableView.seatViews[kUserView];
  tableView.userSeatView->SetSeatImageVisible(false);

  // The card views must exist before ResetTable, which resets and hides them.
  widgets.deckView->Create();
  ResetTable(widgets);
  widgets.playAgainButton->object().SetActive(false);
  ShowScores(widgets, 0, 0);
  // The scores stay hidden until ShowScoreBoards is called.
  SetScoresVisible(widgets, false);
}

void PutCardsAway(const TableWidgets& widgets) {
  widgets.deckView->ResetDeckView();
  widgets.deckView->HideAllCards();
}

// Removes the cards, bids and buttons but leaves popups and seat timers alone; ResetDeal deals
// with those as well.
void ClearDeal(const TableWidgets& widgets) {
  PutCardsAway(widgets);
  ClearBids(widgets);
  HideTurnNotice(widgets);
  widgets.skipButton->object().SetActive(false);
  widgets.trumpButton->SetVisible(false);
}

void ResetDeal(const TableWidgets& widgets) {
  ClearDeal(widgets);
  HideSeatTimers(widgets);
  // The popups have different types, so the list names their common base for the loop to work.
  // They are closed at once, so none is left fading over the next deal.
  for (ui::BasePopupView* popup : std::initializer_list<ui::BasePopupView*>{
           widgets.bidView, widgets.trumpSelectView, widgets.doubleView, widgets.redoubleView,
           widgets.singleHandView, widgets.trumpAlertView}) {
    popup->CloseImmediate();
  }
}

void ResetTable(const TableWidgets& widgets) {
  ResetDeal(widgets);
  for (engine::Image* crown : widgets.imgGameOverAlertCrowns) crown->object().SetActive(false);
  for (std::size_t view = 0; view < widgets.chips.size(); ++view) {
    widgets.chips[view]->SetActive(false);
    // Here a stack goes to the position of the hand itself. PutChipsAtSeats later moves it to the
    // place meant for chips.
    widgets.chips[view]->SetWorldPosition(widgets.handViews[view]->object().WorldPosition());
  }
  widgets.potObject->SetActive(false);
  widgets.animPointsBoard->object().SetActive(false);
}

// The deck is reset first, then the hands and trick areas let go of the cards they held. Popups,
// bids and timers are not touched.
void ClearRound(const TableWidgets& widgets) {
  widgets.deckView->ResetDeckView();
  for (views::HandView* hand : widgets.handViews) hand->Clear();
  for (PlayedSetView* area : widgets.playedSetViews) area->Clear();
  for (SeatView* seat : Seats(widgets)) {
    seat->viewParticipantInfo->imgMarriage->object().SetActive(false);
  }
  // The trump of the last round must not be open to a look in the new one.
  widgets.trumpButton->isPeekable = false;
}

void StopWinEffects(const TableWidgets& widgets) {
  for (SeatView* seat : Seats(widgets)) {
    // Stopping ends the effect, and clearing takes away the particles that are already in the air.
    seat->winEffectParticle->Stop();
    seat->winEffectParticle->Clear();
  }
}

void PlayWinEffect(const TableWidgets& widgets, const IGameData& table, int seat) {
  SeatViewOf(widgets, table, seat).winEffectParticle->Play();
}

void ShowBid(const TableWidgets& widgets, int view, int bid) {
  // A pass is stored as a special bid value, so it is told apart before the number is turned into
  // text.
  const bool isPass = bid == TableValues::BID_PASS;
  ui::TextLabelView& bubble = BidBubble(widgets, view);
  bubble.SetVisible(true);
  bubble.SetTextSize(isPass ? widgets.sizePass : widgets.sizeBid);
  bubble.SetBackGroundColor(isPass ? kPassColor : kBidColor);
  bubble.SetTextColor(engine::kWhite);
  bubble.SetLabelText(isPass ? "Pass" : std::to_string(bid));
}

// Call it after ShowBid, which makes the bubble visible and fills it. Only the text grows, from
// nothing to full size; the bubble behind it keeps its scale.
void PopBidIn(const TableWidgets& widgets, int view) {
  engine::Object& text = BidBubble(widgets, view).txtLabel->object();
  text.scale = {};
  engine::ScaleTo(text, {1, 1},
                  {.time = widgets.timeShowBidText, .ease = engine::Ease::OutBack, .name = "ui"});
}

void ClearBids(const TableWidgets& widgets) {
  for (SeatView* seat : Seats(widgets)) {
    seat->viewParticipantInfo->tlCircle->SetLabelText("");
    seat->viewParticipantInfo->tlCircle->SetVisible(false);
  }
}

void ShowDouble(const TableWidgets& widgets, const IGameData& table, int seat) {
  // The user's own call is not announced on the user's panel.
  if (seat != table.GetUserSeat()) PanelOf(widgets, table, seat).ShowDoubleCall();
}

void ShowRedouble(const TableWidgets& widgets, const IGameData& table, int seat) {
  if (seat != table.GetUserSeat()) PanelOf(widgets, table, seat).ShowRedoubleCall();
}

void ShowCoveredTrump(const TableWidgets& widgets) {
  widgets.trumpButton->SetVisible(true);
  widgets.trumpButton->ShowCover();
}

// The first number is the seat's count of won leads and the second its bid, so 3 won on a bid of
// 18 reads "3/18".
void SetWonOverBid(const TableWidgets& widgets, const IGameData& table, int seat) {
  PanelOf(widgets, table, seat)
      .SetRectText(
          fmt::format("{0}/{1}", table.GetCurrentLeadWinCount(seat), table.GetCurrentBid(seat)));
}

void ClearRoundMarks(const TableWidgets& widgets, const IGameData& table) {
  for (int seat = 0; seat < table.GetSeatCount(); ++seat) {
    SeatView& seatView = SeatViewOf(widgets, table, seat);
    seatView.viewParticipantInfo->tlRoundRect->SetVisible(false);
    seatView.viewParticipantInfo->HideDoubleRedoubleImmediate();
    // The chips may have changed with the round, so each seat is brought up to date here.
    seatView.SetChips(table.GetParticipantChips(seat));
  }
  // The user's seat shows no chips, the same rule that FillSeatPanel keeps.
  Seats(widgets)[kUserView]->SetChipsVisible(false);
  widgets.trumpButton->SetVisible(false);
  widgets.skipButton->object().SetActive(false);
}

void ShowScores(const TableWidgets& widgets, int ourScore, int theirScore) {
  ShowScore(*widgets.animUserScore, kUserSide, ourScore);
  ShowScore(*widgets.animOponentScore, kOpponentSide, theirScore);
}

void SetScoresVisible(const TableWidgets& widgets, bool isVisible) {
  widgets.animUserScore->object().SetActive(isVisible);
  widgets.animOponentScore->object().SetActive(isVisible);
}

void ShowCrowns(const TableWidgets& widgets, int winningSeat) {
  const auto& crowns = widgets.imgGameOverAlertCrowns;
  for (std::size_t slot = 0; slot < crowns.size(); ++slot) {
    // The first half of the crowns belongs to the top-down pair and the rest to the other. With
    // four crowns, a top-down win lights slots 0 and 1 and turns off 2 and 3. Comparing the two
    // flags handles both outcomes in one pass.
    const bool isTopDown = slot < crowns.size() / 2;
    crowns[slot]->object().SetActive(isTopDown == AbstractGameData::IsTopDown(winningSeat));
  }
}

}  // namespace com::quarnel::cardgames::twentynine::controller
