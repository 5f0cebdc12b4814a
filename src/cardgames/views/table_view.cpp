/*
 * Turns the pointer's state in each frame into lifting, lowering and reporting cards.
 * GetTouchEvent and GetMouseEvent filter the input and pass a press to BeginTouch, a slide to
 * OnTouchMove and a release to EndTouch. These share selectedCardView, the card now lifted, and
 * originPositionOnTouch, the place it returns to. A release over a card goes to the listeners
 * through ReportDrop. Cards on their way down are kept in lowerings_, so that a quick second press
 * still finds their true place.
 */
#include "cardgames/views/table_view.h"

#include <cmath>
#include <numbers>

#include "engine/runtime.h"

namespace com::quarnel::cardgames::views {
namespace {

using core::GameState;
using engine::TouchPhase;
using engine::Vec3;

constexpr float kMouseSlack = 0.01f;  // World units that a held mouse may stray without sliding.

// A drag is a swipe upwards, between these angles. Straight up it also has to be long enough.
constexpr float kFirstDragAngle = 45;
constexpr float kLastDragAngle = 135;
constexpr float kShortestUprightDrag = 0.05f;

CardView* CardOf(const engine::Object* object) {
  return object ? object->Find<CardView>() : nullptr;
}

// A null card counts as still, so callers can pass the result of CardOf unchecked.
bool IsMoving(const CardView* card) { return card && engine::HasTweens(card->object()); }

std::string ToText(Vec3 point, int decimals = 1) {
  return fmt::format("({1:.{0}f}, {2:.{0}f}, {3:.{0}f})", decimals, point.x, point.y, point.z);
}

}  // namespace

void TableView::AddTableViewListener(core::ITableViewListener* listener) {
  tableViewListeners.push_back(listener);
}

void TableView::RemoveTableViewListener(core::ITableViewListener* listener) {
  // Removing a listener that is not registered does nothing, and one that was added twice loses
  // only its first entry.
  const auto found = std::ranges::find(tableViewListeners, listener);
  if (found != tableViewListeners.end()) tableViewListeners.erase(found);
}

SeatView* TableView::GetSeatView(int seat) const {
  if (seat >= 0 && seat < std::ssize(seatViews)) return seatViews[seat];
  util::LogError("index {} out of bound at GetSeatView", seat);
  return nullptr;
}

void TableView::GetTouchEvent() {
  // The turn may end under the finger, as when the time runs out. The hand is then laid out anew,
  // and lowering the card at the next press would drag it back to a place it no longer has.
  if (selectedCardView && !IsUserChoosing()) selectedCardView = nullptr;

  const auto& touch = runtime().input().touch();
  if (!touch || !TakesInput()) return;
  if (!IsUserChoosing()) {
    // Only the frame in which the touch begins counts, or a held finger would skip again in every
    // frame.
    if (HasTouchBegun()) gameController->SkipForward();
    return;
  }
  const Vec3 point = PointerPoint();
  switch (touch->phase) {
    case TouchPhase::Began:
      return BeginTouch(point);
    case TouchPhase::Moved:
      return OnTouchMove(point);
    case TouchPhase::Stationary:
      return;
    case TouchPhase::Ended:
      return EndTouch(point, ObjectAt(point));
    case TouchPhase::Canceled:
      // A cancelled touch ends as if over nothing: the lifted card is lowered and no drop is
      // reported.
      return EndTouch(point, nullptr);
  }
}

void TableView::GetMouseEvent() {
  const auto& touch = runtime().input().touch();
  if (!touch || !TakesInput()) return;
  if (!IsUserChoosing()) {
    if (HasTouchBegun()) StepForward();
    return;
  }
  const Vec3 point = PointerPoint();
  if (touch->phase == TouchPhase::Began) return BeginTouch(point);
  if (touch->phase == TouchPhase::Ended) return EndTouch(point, ObjectAt(point));
  if (touch->phase == TouchPhase::Canceled) return EndTouch(point, nullptr);
  // What is left is a held button, whether it moved or not. The distance is taken from the press,
  // not from the last frame: with a press at x = 1.000, a pointer at 1.006 is still at rest, while
  // one at 1.020 slides.
  if (engine::Distance(point, lastMouseDownPosition) >= kMouseSlack) return OnTouchMove(point);
  lastPointerPositionForDrag = point;
}

void TableView::StepForward() {
  const GameState state = gameController->GetGameState();
  if (state == GameState::GS_WAITING_TO_COMPARE) return gameController->CollectTricks();
  if (state == GameState::GS_WAITING_TO_PLAY_NEXT_TRICK) {
    return gameController->PlayNextTrickOnTouch();
  }
  gameController->SkipForward();
}

// The other checks go through here before they use the controller or its data, since either may be
// null.
bool TableView::HasGame() const { return gameController && gameController->GetGameData(); }

bool TableView::TakesInput() const { return !runtime().input().IsPointerOverUi() && HasGame(); }

bool TableView::IsUserChoosing() const {
  return HasGame() && gameController->GetGameState() == GameState::GS_WAITING_USER_DECISION &&
         gameController->GetGameData()->IsUserTurn();
}

bool TableView::HasTouchBegun() const {
  // Reads the touch without a check, so callers must first make sure that there is one.
  return runtime().input().touch()->phase == TouchPhase::Began;
}

Vec3 TableView::PointerPoint() const {
  return Vec3::From(runtime().camera().ScreenToWorld(runtime().input().pointerPosition()));
}

engine::Object* TableView::ObjectAt(Vec3 point) const {
  return engine::HitTest(runtime(), point.xy(), layerMaskCardView);
}

void TableView::BeginTouch(Vec3 point) {
  lastPointerPositionForDrag = point;
  // This has to be read before OnTouchDown, whose SelectCard starts a tween that would itself
  // count as a moving hand.
  wasHandMoving_ = userHandView && std::ranges::any_of(userHandView->activeCardViews, IsMoving);
  engine::Object* hit = ObjectAt(point);
  if (!hit) return;
  lastMouseDownPosition = point;
  OnTouchDown(point, hit);
}

// A touch takes a card off its way to a new place in the hand. Unless a card is played, which lays
// the hand out anyway, it would stay where it was caught, and might hide another.
void TableView::EndTouch(Vec3 point, engine::Object* hit) {
  // Worked out before OnTouchUp, which clears selectedCardView and stops the tweens of the card
  // that was hit.
  const bool stopsCard = !selectedCardView && IsMoving(CardOf(hit));
  const bool mayBeAstray = std::exchange(wasHandMoving_, false) || stopsCard;
  OnTouchUp(point, hit);
  // The state is asked for again because a listener called by OnTouchUp may have ended the user's
  // turn.
  if (mayBeAstray && IsUserChoosing()) userHandView->UpdateActiveCards(true);
}

void TableView::OnTouchDown(Vec3 /*touchPosition*/, engine::Object* recipient) {
  CardView* card = CardOf(recipient);
  // Holding still on the lifted card ends here, as does touching something that is no card while
  // none is lifted.
  if (selectedCardView == card) return;
  // The old card must go down first: SelectCard overwrites originPositionOnTouch, from which
  // DeselectCard takes the way back.
  if (selectedCardView) DeselectCard(selectedCardView);
  // Sliding onto a card that is not playable therefore lowers the previous one and lifts none.
  selectedCardView = card && card->IsPlayable() ? card : nullptr;
  if (selectedCardView) SelectCard(selectedCardView);
}

void TableView::OnTouchMove(Vec3 touchPosition) {
  if (!isDragEnabled) return;
  engine::Object* hit = ObjectAt(touchPosition);
  // Over nothing the null recipient makes OnTouchUp lower the card without reporting a drop, so
  // the finger can slide off the hand and back on.
  hit ? OnTouchDown(touchPosition, hit) : OnTouchUp(touchPosition, nullptr);
}

void TableView::OnTouchUp(Vec3 /*touchPosition*/, engine::Object* recipient) {
  // Over a card the lift is left as it is, since the drop is about to be reported.
  if (!recipient && selectedCardView) DeselectCard(selectedCardView);
  selectedCardView = nullptr;
  const CardView* card = CardOf(recipient);
  if (!card) return;
  engine::StopTweens(*recipient);
  // The card under the finger is reported whether it is playable or not, by its index in the hand.
  ReportDrop(*userHandView, card->GetIndex());
}

void TableView::SelectCard(CardView* card) {
  originPositionOnTouch = RestingPlaceOf(card);
  onTouchPosition = originPositionOnTouch + Vec3{0, onTouchPositionY};
  engine::MoveTo(card->object(), onTouchPosition, CardTween(onTouchMoveUpTime));
}

void TableView::DeselectCard(CardView* card) {
  onTouchPosition = originPositionOnTouch;
  engine::MoveTo(card->object(), onTouchPosition, CardTween(onTouchMoveUpTime));
  // Remembers the true place until the tween is over, for RestingPlaceOf to use if the card is
  // lifted again on its way.
  lowerings_.push_back({card, onTouchPosition, runtime().clock().gameTime + onTouchMoveUpTime});
}

// Taken from where it is, a card that is lifted again before it is down would creep upwards.
Vec3 TableView::RestingPlaceOf(const CardView* card) {
  // By the last frame's time, as this frame's tweens have yet to run.
  const double now = runtime().clock().gameTime - runtime().clock().deltaTime;
  // A lowering begun at 10.00 ends at 10.05. In a frame at 10.06 with a delta of 0.02, `now` is
  // 10.04, so the entry is kept and its origin used, because the card was last drawn short of its
  // place.
  std::erase_if(lowerings_, [now](const Lowering& each) { return each.endTime < now; });
  const auto found = std::ranges::find(lowerings_, card, &Lowering::card);
  return found == lowerings_.end() ? card->object().position : found->origin;
}

// These walk a copy of the list, as a listener may change it.

void TableView::ReportDrop(IHandView& view, int index) {
  for (auto* listener : std::vector(tableViewListeners)) listener->CardInHanDropped(view, index);
}

void TableView::FireCardInHandMoved(IHandView& view, int from, int to) {
  if (!isDragEnabled) return;
  for (auto* listener : std::vector(tableViewListeners)) listener->CardInHandMoved(view, from, to);
}

void TableView::FireCardInHandDraged(IHandView& view, int from, int to) {
  for (auto* listener : std::vector(tableViewListeners)) {
    listener->CardInHandDragged(view, from, to);
  }
}

void TableView::FireCardInHandDropped(IHandView& view, int /*index*/) {
  if (selectedCardView) ReportDrop(view, selectedCardView->GetIndex());
}

bool TableView::IsValidTouchForDrag(Vec3 touchPosition) const {
  const Vec3 direction = touchPosition - lastPointerPositionForDrag;
  // Without any movement there is no direction to judge, and atan2 would give 0 degrees.
  if (direction == Vec3{}) {
    util::LogInfo("{}", ToText(direction, 8));
    return false;
  }
  // Degrees run counterclockwise from the right: a move of (0.03, 0.04) gives about 53 and passes,
  // while (0.04, 0.03) gives about 37 and fails.
  const float angle = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
  if (angle <= kFirstDragAngle || angle >= kLastDragAngle) return false;
  // A move of (0, 0.04) is refused and (0, 0.06) accepted. With any sideways part the length is
  // not checked.
  if (direction.x == 0 && direction.y < kShortestUprightDrag) return false;
  util::LogInfo("returning true: {}", angle);
  util::LogInfo("dir:{}", ToText(direction));
  util::LogInfo("tp: {} lmp: {}", ToText(touchPosition), ToText(lastPointerPositionForDrag));
  return true;
}

void TableView::DragCard(CardView* card, Vec3 position) {
  if (!card) return;
  if (!std::exchange(isDragging, true)) {
    // Taken once, on the first call of a drag, so that the card keeps its distance to the pointer
    // instead of jumping under it.
    dragOffset = card->object().WorldPosition() - position;
    isReadyToDropCard = false;
  }
  card->object().SetWorldPosition(position + dragOffset);
  if (!selectedCardView) return;

  const bool isAbove = selectedCardView->object().WorldPosition().y > dropThresholdY;
  // Stores the new side and compares it with the old one, so the hand hears only of crossings.
  // With a threshold of 2, going from 1.9 to 2.1 makes the card ready, 2.3 does nothing, and 1.8
  // cancels.
  if (std::exchange(isReadyToDropCard, isAbove) == isAbove) return;
  isAbove ? userHandView->ReadyToDropCardView(card)
          : userHandView->CacenlCardViewDrop(selectedCardView);
}

}  // namespace com::quarnel::cardgames::views
