// Where the held cards of a hand lie, and how they get there.
#include "cardgames/views/hand_view.h"
#include "util/log.h"

namespace com::quarnel::cardgames::views {
namespace {

using engine::Ease;

constexpr float kDealDepth = -2;
constexpr float kPutAwayStagger = 0.02f;  // Seconds more for each position.
constexpr float kDropReturnTime = 0.1f;
constexpr Ease kDragEase = Ease::OutExpo;
constexpr CardMotion kDeal{HandView::kDealTime, HandView::kDealDelay};

// The arrival action hangs on the move alone, so it runs once although two tweens are started.
void MoveAndScale(CardView& card, engine::Vec3 position, const CardMotion& motion,
                  util::Action onArrival = {}) {
  engine::MoveTo(card.object(), position,
                 CardTween(motion.time, motion.move, motion.delay, std::move(onArrival)));
  engine::ScaleTo(card.object(), card.viewScale,
                  CardTween(motion.time, motion.scale, motion.delay));
}

// Holds the card by reference, so the card object must outlive its tween.
util::Action TweenCompletionOf(CardView& card) {
  return [&card] { card.OnTweenComplete(); };
}

}  // namespace

// A decorator gets a time of 0, which the arched one takes as an order to place the cards at once,
// whatever isAnimate says. Without a decorator the empty completion means that nobody is told of
// the end.
void HandView::UpdateDistributedCards(bool isAnimate) {
  if (decorator) return decorator->Decor(0.f, 0.f);
  DealWholeHand(1, {}, isAnimate);
}

void HandView::UpdateDistributedCards(int set, DealCompletion onComplete, bool isAnimate) {
  if (decorator) return decorator->Decor(set, std::move(onComplete), isAnimate);
  if (!isAnimate) return DealAtOnce();
  // Only the cards from the new set's first one on are put away, so those of an earlier set are
  // left as they are.
  if (!isPublic) return PutAwayCards(FirstCardOf(set), kDeal);
  DealIntoRow(set, onComplete);
  // Turns the cards straight at once, while they are still flying; DealWholeHand waits until they
  // have landed.
  for (CardView* card : activeCardViews) card->object().rotation = 0;
}

void HandView::UpdateFirstSetDistribution(int set, DealCompletion onComplete, bool isAnimate) {
  util::LogDebug("UpdateFirstSetDistribution");
  DealWholeHand(set, onComplete, isAnimate);
}

void HandView::UpdateSecondSetDistribution(int set, DealCompletion onComplete, bool isAnimate) {
  util::LogDebug("UpdateSecondSet");
  DealWholeHand(set, onComplete, isAnimate);
}

void HandView::DealWholeHand(int set, const DealCompletion& onComplete, bool isAnimate) {
  if (!isAnimate) return DealAtOnce();
  if (!isPublic) return PutAwayCards(0, kDeal);
  DealIntoRow(set, onComplete);
  for (CardView* card : activeCardViews) {
    // A tween of no length whose delay is the whole deal, so the card snaps straight as its flight
    // ends.
    engine::RotateTo(card->object(), 0, CardTween(0, Ease::Linear, kDealDelay + kDealTime));
  }
}

// Lays out the whole row and not just the new set, because the row is centred: the first card
// stands 1.5 gaps left of the middle with four cards, but 3.5 gaps with eight.
void HandView::DealIntoRow(int set, const DealCompletion& onComplete) {
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    MoveAndScale(SetUpPublicCard(index), RowSpot(index, ActiveCardsCount(), kDealDepth), kDeal,
                 DealReport(index, set, onComplete));
  }
}

// Takes no completion, so a deal without animation reports nothing and its caller has to go on by
// itself.
void HandView::DealAtOnce() {
  if (!isPublic) {
    PutAwayCardsAtOnce();
    for (CardView* card : activeCardViews) card->object().rotation = 0;
    return;
  }
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    SetUpPublicCard(index).PlaceAt(RowSpot(index, ActiveCardsCount(), kDealDepth), 0);
  }
}

void HandView::SpreadDistributedCards(bool /*isAnimate*/) {
  if (!isPublic) return UpdatePrivateActiveCards(false);
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    CardView& card = OfferCard(index);
    engine::MoveTo(card.object(), RowSpot(index, ActiveCardsCount()),
                   CardTween(timeSpreadCards, easeTypeSpreadMoveTo, 0, TweenCompletionOf(card)));
    engine::RotateTo(card.object(), 0, CardTween(timeSpreadCards, easeTypeSpreadRotateTo));
    // The scale settles in half the time of the move, so a card has its normal size before it
    // arrives.
    engine::ScaleTo(card.object(), card.viewScale,
                    CardTween(timeSpreadCards / 2, easeTypeSpreadScaleTo));
  }
}

void HandView::UpdateActiveCards(bool isAnimate) {
  // The decorator always gets the sorting time here; isAnimate matters only to a public hand
  // without one.
  if (decorator) return decorator->Decor(timeSortCards, 0.f);
  isPublic ? UpdatePublicActiveCards(isAnimate) : UpdatePrivateActiveCards(false);
}

void HandView::UpdatePublicActiveCards(bool isAnimate) {
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    CardView& card = OfferCard(index);
    const engine::Vec3 spot = RowSpot(index, ActiveCardsCount());
    if (isAnimate) {
      Fly(card, {spot}, {timeSortCards}, TweenCompletionOf(card));
    } else {
      // Cancels the hand's own turn: in a hand turned by 90 degrees the cards are given -90.
      card.PlaceAt(spot, -object().WorldRotation());
    }
  }
}

void HandView::UpdatePrivateActiveCards(bool /*isAnimate*/) {
  for (CardView* card : activeCardViews) {
    card->Hide();
    // The scale is restored while the card is hidden, so it has its normal size when it is next
    // shown.
    card->object().scale = card->viewScale;
  }
}

// Closes the gap that the dragged card would leave. With five cards and the third one dragged,
// indexes 0, 1, 3 and 4 take places 0 to 3 of a row of four. The cards keep their old index and
// sorting order, since the dragged one is still in the hand.
void HandView::ReadyToDropCardView(CardView* cardToDrop) {
  if (!isPublic) return;
  int place = 0;
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    if (activeCardViews[index] == cardToDrop) continue;
    SlideAside(index, RowSpot(place++, ActiveCardsCount() - 1));
  }
}

// Opens the gap again by using the full count. The dragged card itself is left out here;
// ReturnCanceledDropCard moves it back along with the rest.
void HandView::CacenlCardViewDrop(CardView* cardToDrop) {
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    if (activeCardViews[index] == cardToDrop) continue;
    activeCardViews[index]->object().SetActive(true);
    SlideAside(index, RowSpot(index, ActiveCardsCount()));
  }
}

void HandView::ReturnCanceledDropCard() {
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    CardView& card = *activeCardViews[index];
    // Puts the sorting order back to the card's place in the hand, in case it was changed
    // meanwhile. Index and touchability are left alone.
    card.SetViewSortingOrder(sortingOrder + index);
    MoveAndScale(card, RowSpot(index, ActiveCardsCount()), {kDropReturnTime},
                 TweenCompletionOf(card));
  }
}

void HandView::SlideAside(int index, engine::Vec3 spot) {
  engine::Object& card = NumberCard(index).object();
  engine::MoveTo(card, spot, CardTween(timeSortCards, kDragEase));
  engine::RotateTo(card, 0, CardTween(timeSortCards, kDragEase));
}

// Each card lies one depth step below the one before in z, matching the sorting order that
// NumberCard gives. A dealt row starts at -2, so its fourth card lies at -2 minus three steps.
engine::Vec3 HandView::RowSpot(int index, int count, float firstDepth) const {
  return {RowX(index, count, gapBetweenPublicCard), 0,
          firstDepth - kDepthStep * static_cast<float>(index)};
}

// Index and sorting order both come from the position in activeCardViews, so they are out of date
// once that list changes, until a layout runs again. OfferCard and SetUpPublicCard build on this
// step.
CardView& HandView::NumberCard(int index) {
  CardView& card = *activeCardViews[index];
  card.SetIndex(index);
  card.SetViewSortingOrder(sortingOrder + index);
  return card;
}

CardView& HandView::OfferCard(int index) {
  CardView& card = NumberCard(index);
  card.object().SetActive(true);
  card.SetTouchable(true);
  return card;
}

CardView& HandView::SetUpPublicCard(int index) {
  CardView& card = OfferCard(index);
  // Callers go through the hand in rising index, so moving each card to the end leaves the
  // siblings in hand order.
  card.object().SetAsLastSibling();
  card.ShowFront(false);
  return card;
}

// Leaves the card untouchable, so a card of a private hand cannot be picked up while it flies. Its
// index is not updated here.
CardView& HandView::SetUpPrivateCard(int index, bool isShown) {
  CardView& card = *activeCardViews[index];
  card.object().SetActive(isShown);
  card.SetViewSortingOrder(sortingOrder + index);
  card.SetTouchable(false);
  return card;
}

// Only the last card gets an action, so a deal reports once, and an empty hand does not report.
// The completion and the set are copied, because the caller's reference may be gone when the tween
// ends.
util::Action HandView::DealReport(int index, int set, const DealCompletion& onComplete) const {
  if (!onComplete || index != ActiveCardsCount() - 1) return {};
  return [onComplete, set] { onComplete(set); };
}

void HandView::PutAwayCards(int first, const CardMotion& motion) {
  for (int index = first; index < ActiveCardsCount(); ++index) {
    CardView& card = SetUpPrivateCard(index, true);
    // Later cards take longer, so they reach the origin one after another: index 4 needs 0.08
    // seconds more than index 0. The scale tween keeps the plain time.
    const float time = motion.time + kPutAwayStagger * static_cast<float>(index);
    // The card is hidden only on arrival, which is why it was set up as shown above.
    engine::MoveTo(card.object(), {},
                   CardTween(time, motion.move, motion.delay, [&card] { card.RotateAndHide({}); }));
    engine::ScaleTo(card.object(), card.viewScale,
                    CardTween(motion.time, motion.scale, motion.delay));
  }
}

void HandView::PutAwayCardsAtOnce() {
  for (int index = 0; index < ActiveCardsCount(); ++index) {
    CardView& card = SetUpPrivateCard(index, false);
    // Keeps the rotation the card has; DealAtOnce clears it afterwards where a straight card is
    // wanted.
    card.PlaceAt({}, card.object().rotation);
  }
}

// Moves, scales and turns the card with the same time and delay but separate easings. The arrival
// action follows the move.
void HandView::Fly(CardView& card, const CardSpot& spot, const CardMotion& motion,
                   util::Action onArrival) {
  MoveAndScale(card, spot.position, motion, std::move(onArrival));
  engine::RotateTo(card.object(), spot.rotation,
                   CardTween(motion.time, motion.rotate, motion.delay));
}

}  // namespace com::quarnel::cardgames::views
