// The chips: from the seats to the pot, from the pot to the winners, and the dealer's chip.
#include "cardgames/twentynine/controller/online/game_view_controller_online.h"
#include "engine/tween.h"
#include "multiplayer/player_profile.h"
#include "services/view_util.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using View = GameViewControllerOnline;

// When all bets leave together, each seat's takes a little longer than the one before.
constexpr float kFirstBetFlightTime = 0.5f;
// Multiplied by the seat number, so seat 0 flies for 0.5 s and seat 3 for 0.5 + 3 * 0.25 = 1.25 s.
// An empty seat between two others still uses up its step.
constexpr float kBetFlightStagger = 0.25f;

}  // namespace

// The pot is read now and captured by value, so the label shows the total as it stood at this bet
// even if the table changes during the flight.
void View::OnParticipantBet(const Table& gameData, int seat, bool fireCompleteEvent) {
  const int view = ViewOf(gameData, seat);
  // The stack may still lie at the pot from an earlier move, so it is first put back at the hand
  // it leaves from.
  chips[view]->SetWorldPosition(handViews[view]->object().WorldPosition());
  FlyChipToPot(*this, view, Guard([this, pot = gameData.GetPot(), fireCompleteEvent] {
    OnParticipantChipsMovedToPot(pot, fireCompleteEvent);
  }));
}

void View::OnParticipantChipsMovedToPot(std::int64_t pot, bool isFireEvent) {
  ShowPot(pot);
  if (isFireEvent) Fire(*this, &IGameViewListener::OnChipsToPotAnimationComplete);
}

void View::ShowPot(std::int64_t pot) {
  potObject->SetActive(true);
  potAmountText->text = ViewUtil::FormatNumber(pot);
}

void View::UpdateParticipantChipsView(const Table& gameData, int seat) {
  SeatViewOf(*this, gameData, seat).SetChips(gameData.GetParticipantChips(seat));
}

void View::SetUserChips() {
  userChipsText->text = ViewUtil::FormatNumber(PlayerProfile::Instance().CurrentChips());
}

void View::OnBetComplete(const Table& gameData, bool isAnimate) {
  SetUserChips();
  MoveChipsToPot(gameData, isAnimate);
}

// The amount is written before anything moves, but the pot object itself is switched on in
// OnChipsMovedToPot, when the stacks are there.
void View::MoveChipsToPot(const Table& gameData, bool isAnimate) {
  potAmountText->text = ViewUtil::FormatNumber(gameData.GetPot());
  if (!isAnimate) {
    // The number of equal bets in the pot: a pot of 400 at a bet of 100 gives 4, so views 0 to 3
    // are placed. A bet of 0 gives no stacks and avoids a division by zero.
    const std::int64_t bets = gameData.GetBet() > 0 ? gameData.GetPot() / gameData.GetBet() : 0;
    for (int view = 0; view < std::ssize(chips); ++view) {
      // A flight still running would go on moving the stack after its position has been set.
      engine::StopTweens(*chips[view]);
      if (view < bets) chips[view]->SetWorldPosition(potChipPosition);
    }
    return OnChipsMovedToPot();
  }
  int started = 0;
  for (int seat = 0; seat < gameData.GetSeatCount(); ++seat) {
    if (gameData.IsSeatEmpty(seat)) continue;
    engine::Tween flight{.time = kFirstBetFlightTime + kBetFlightStagger * static_cast<float>(seat),
                         .name = "chip"};
    // The callback hangs on the last flight started, which is also the longest because the time
    // grows with the seat number. This needs the active participant count to equal the number of
    // seats that are not empty; with a higher count no flight would carry the callback.
    if (++started == gameData.GetActiveParticipantCount()) {
      flight.onComplete = Guard([this] { OnChipsMovedToPot(); });
    }
    engine::Object& stack = *chips[ViewOf(gameData, seat)];
    stack.SetActive(true);
    engine::MoveToWorld(stack, potChipPosition, std::move(flight));
  }
}

// Both the animated and the immediate move end here, so the listener gets the same event either
// way.
void View::OnChipsMovedToPot() {
  potObject->SetActive(true);
  tableView->SetDragEnabled(true);
  Fire(*this, &IGameViewListener::OnChipsToPotAnimationComplete);
}

void View::PutChipsInPot(int view) {
  chips[view]->SetActive(true);
  chips[view]->SetWorldPosition(potChipPosition);
}

void View::MoveDealerChips(const Table& gameData) {
  MoveDealerChips(gameData, gameData.GetDealerSeat(), true);
}

void View::MoveDealerChips(const Table& gameData, int dealer, bool isAnimate) {
  MoveDealerChip(*this, gameData, dealer, isAnimate);
}

// Each winner's own stack flies to that winner, hence the view is passed both as stack and as
// target. The ranks run 1, 2 and so on, because the counter is read before FlyStackToWinner raises
// it.
void View::OnGameComplete(const Table& gameData, const std::vector<int>& winners,
                          std::int64_t /*winnerGain*/) {
  chipsMovingToWinnerCount = 0;
  for (const int seat : winners) {
    const int view = ViewOf(gameData, seat);
    chips[view]->SetActive(true);
    FlyStackToWinner(view, view, chipsMovingToWinnerCount + 1);
  }
  // With no winners the counter is still 0 and the listener is told at once, as no landing would
  // ever do it.
  ReportIfChipsHaveLanded();
}

void View::OnGameCompleteOnForfeit(const Table& gameData, int winner) {
  MoveChipsToMappedWinner(ViewOf(gameData, winner));
  PlayWinEffect(*this, gameData, winner);
}

// All stacks go to one view, given as a view index and not as a seat. The pot disappears at the
// start here, while OnGameComplete leaves it up until the first stack lands.
void View::MoveChipsToMappedWinner(int mappedWinner, int count) {
  potObject->SetActive(false);
  chipsMovingToWinnerCount = 0;
  for (const int chip : ShownStacks(count)) {
    PlaySound(*this, sound::kTakeChips);
    FlyStackToWinner(chip, mappedWinner, chip);
  }
  ReportIfChipsHaveLanded();
}

// Passes no callback, so these flights neither touch chipsMovingToWinnerCount nor lead to an
// event.
void View::MoveChipsToMappedParticipant(int mappedSeat, int count) {
  for (const int chip : ShownStacks(count)) FlyChipToSeat(*this, chip, mappedSeat, chip, nullptr);
}

// Takes active stacks in index order until count is reached: with stacks 1 and 3 active, a count
// of 1 gives {1} and a count of 4 gives {1, 3}. A count of 0 gives an empty list.
std::vector<int> View::ShownStacks(int count) const {
  std::vector<int> shown;
  for (int chip = 0; chip < std::ssize(chips) && std::ssize(shown) < count; ++chip) {
    if (chips[chip]->IsActive()) shown.push_back(chip);
  }
  return shown;
}

void View::FlyStackToWinner(int chip, int mappedWinner, int rank) {
  // Raised before the flight starts, so that the decrease on landing always has its match.
  ++chipsMovingToWinnerCount;
  FlyChipToSeat(*this, chip, mappedWinner, rank,
                Guard([this, chip] { OnChipsMovedToRoundWinner(chip); }));
}

void View::OnChipsMovedToRoundWinner(int chipIndex) {
  --chipsMovingToWinnerCount;
  chips[chipIndex]->SetActive(false);
  potObject->SetActive(false);
  potAmountText->text = "0";
  ReportIfChipsHaveLanded();
}

// Called after every landing, but it fires at the last one: three stacks count down 2, 1, 0, and
// the event comes at 0.
void View::ReportIfChipsHaveLanded() {
  if (chipsMovingToWinnerCount > 0) return;
  Fire(*this, &IGameViewListener::OnChipsToWinnerAnimationComplete);
}

void View::HideChipsAndPot() {
  for (engine::Object* stack : chips) stack->SetActive(false);
  potObject->SetActive(false);
  potAmountText->text = "0";
}

void View::ShowWinEffectParticles(const Table& gameData, const std::vector<int>& seats) {
  for (const int seat : seats) {
    if (seat >= 0) PlayWinEffect(*this, gameData, seat);
  }
}

// The balance must already include the amount when this is called, because the count runs from
// total - amount up to total. The user's total comes from the profile, the others' from the table.
void View::AddToParticipantChips(const Table& gameData, int seat, std::int64_t amount) {
  const int view = ViewOf(gameData, seat);
  const std::int64_t total = view == kUserView ? PlayerProfile::Instance().CurrentChips()
                                               : gameData.GetParticipantChips(seat);
  StartRoutine(CountUpChips(view, total, amount));
}

void View::AddPotToParticipantChips(const Table& gameData, int seat) {
  AddToParticipantChips(gameData, seat, gameData.GetPot());
}

engine::Routine View::CountUpChips(int view, std::int64_t total, std::int64_t amount) {
  co_await engine::Seconds{ViewUtil::kCountUpDelay};
  // Integer division gives 0 when the amount is smaller than the number of steps. The loop's test
  // for step > 0 then skips the counting, which would otherwise never end.
  const std::int64_t step = amount / ViewUtil::kCountUpSteps;
  for (std::int64_t counted = 0; step > 0 && counted < amount;) {
    counted += step;
    ShowChipCount(view, total - amount + counted);
    co_await engine::Seconds{ViewUtil::kCountUpStepTime};
  }
  // Sets the exact total, since steps rounded down need not add up to the amount.
  ShowChipCount(view, total);
}

// The user's chips appear in two places, the seat and the separate label, and both must change
// together.
void View::ShowChipCount(int view, std::int64_t count) {
  tableView->seatViews[view]->SetChips(count);
  if (view == kUserView) userChipsText->text = ViewUtil::FormatNumber(count);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
