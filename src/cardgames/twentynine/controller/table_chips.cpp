// The stacks of chips between the seats and the pot, and the dealer's chip.
#include "cardgames/twentynine/controller/table_display.h"
#include "engine/tween.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

constexpr float kChipFlightTime = 0.5f;
constexpr float kChipLandingGap = 0.05f;

// Serves as the step function of the slide in MoveDealerChip.
void MoveDealerChipsUpdate(engine::Object& chip, engine::Vec2 position) {
  chip.SetAnchoredPosition(position);
}

}  // namespace

// Each stack starts beside the hand with the same index, so there may not be more stacks than
// hands.
void PutChipsAtSeats(const TableWidgets& widgets) {
  for (std::size_t view = 0; view < widgets.chips.size(); ++view) {
    widgets.chips[view]->SetActive(false);
    widgets.chips[view]->SetWorldPosition(widgets.handViews[view]->chipsPosition);
  }
}

void MoveDealerChip(const TableWidgets& widgets, const core::IGameData& table, int dealer,
                    bool isAnimate) {
  engine::Object& chip = *widgets.rtDelaerChip;
  const engine::Vec2 spot = widgets.tableView->positionDealerChip.at(ViewOf(table, dealer)).xy();
  // Needed in both cases: an older slide would otherwise drag the chip away from its new spot.
  engine::StopTweens(chip);
  if (!isAnimate) return chip.SetAnchoredPosition(spot);
  // The chip is passed through std::ref because bind_front would otherwise try to store a copy of
  // it.
  engine::ValueTo(chip, chip.AnchoredPosition(), spot,
                  std::bind_front(MoveDealerChipsUpdate, std::ref(chip)),
                  {.time = widgets.tableView->timeMoveDealerChips});
}

// The flight starts wherever the stack stands, so PutChipsAtSeats should have placed it first.
void FlyChipToPot(const TableWidgets& widgets, int view, util::Action onArrival) {
  widgets.chips[view]->SetActive(true);
  engine::MoveToWorld(
      *widgets.chips[view], widgets.potChipPosition,
      {.time = kChipFlightTime, .name = "chip", .onComplete = std::move(onArrival)});
}

// The stack and its destination are given apart, so several stacks can fly to one seat. A higher
// rank lands later: rank 0 takes 0.5 seconds and rank 3 takes 0.65. The stack is expected to be
// visible already.
void FlyChipToSeat(const TableWidgets& widgets, int chip, int view, int rank,
                   util::Action onArrival) {
  engine::MoveToWorld(*widgets.chips[chip], widgets.handViews[view]->chipsPosition,
                      {.time = kChipFlightTime + kChipLandingGap * static_cast<float>(rank),
                       .ease = engine::Ease::Linear,
                       .name = "chip",
                       .onComplete = std::move(onArrival)});
}

}  // namespace com::quarnel::cardgames::twentynine::controller
