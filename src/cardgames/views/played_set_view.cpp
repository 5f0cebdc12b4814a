/*
 * Collects one seat's cards and lays them in a centred row, flying or at once. AddCard has to come
 * before UpdateUI, which measures the flight from the first card and throws when there is none.
 * The distance sets the time of the flight, so cards travel at an even speed up to a limit.
 */
#include "cardgames/views/played_set_view.h"

#include "util/log.h"

void PlayedSetView::Start() {
  distanceFromHand = engine::Distance(object().WorldPosition(), handPosition);
}

void PlayedSetView::AddCard(CardView* card) {
  if (!card) return util::LogInfo("Card is null");
  card->object().SetParent(object());
  cards.push_back(card);
}

void PlayedSetView::UpdateUI(util::Action onComplete, bool isAnimate) {
  const engine::Vec3 start = GetCardAt(0)->object().WorldPosition();
  distanceFromHand =
      std::min(engine::Distance(start, object().WorldPosition()), maxDistanceFromHand);

  for (int index = 0; index < CardCount(); ++index) {
    CardView& card = *cards[index];
    card.object().SetActive(true);
    card.SetIndex(index);
    // Every other order, as a card's overlay draws one above it.
    card.SetViewSortingOrder(2 * playingOrder);
    card.SetTouchable(false);
    const engine::Vec3 spot{views::RowX(index, CardCount(), gapBetweenCards)};
    // Only the last card carries the completion, so it runs once for the whole row. Without
    // animation it is called after the loop, when all cards are in place.
    const bool isLast = index == CardCount() - 1;
    isAnimate ? Fly(card, spot, isLast ? onComplete : nullptr) : card.PlaceAt(spot, 0);
  }
  if (!isAnimate) util::Invoke(onComplete);
}

void PlayedSetView::Fly(CardView& card, engine::Vec3 spot, util::Action onArrival) const {
  // With the default values, 3 units take 0.21 seconds, and 10 units are capped at 5 and take
  // 0.35. The turn then ends at 0.7 of that, before the card lands.
  const float time = distanceFromHand * timeCardPlay;
  engine::MoveTo(card.object(), spot,
                 views::CardTween(time, easeTypeMoveTo, 0, std::move(onArrival)));
  engine::ScaleTo(card.object(), card.viewScale, views::CardTween(time, easeTypeScaleTo));
  engine::RotateTo(card.object(), cardLocalEularAngle.z,
                   views::CardTween(time * rotateTimeFacetor, easeTypeRotateTo));
}

void PlayedSetView::ShowFaces(bool isAnimate) {
  for (CardView* card : cards) card->ShowFront(isAnimate);
}

void PlayedSetView::Highlight() { object().Get<engine::Animator>().SetTrigger(kWinTrigger); }
