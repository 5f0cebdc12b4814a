// The hand's lists: its held cards and its won ones.
#include "cardgames/views/hand_view.h"

#include <algorithm>

#include "util/log.h"

namespace com::quarnel::cardgames::views {

// The index must lie within the hand: the look-up goes through `at`, which throws
// std::out_of_range otherwise. The look-ups by raw value answer null instead.
engine::Object* HandView::GetActiveCardObjectAt(int index) const {
  return &GetActiveCardViewAt(index)->object();
}

CardView* HandView::GetActiveCardViewWithImageValue(int imageValue) const {
  const auto found = std::ranges::find(activeCardViews, imageValue, &CardView::rawValue);
  return found == activeCardViews.end() ? nullptr : *found;
}

engine::Object* HandView::GetActiveCardObjectWithImageValue(int imageValue) const {
  const CardView* card = GetActiveCardViewWithImageValue(imageValue);
  return card ? &card->object() : nullptr;
}

// The card must not be null. Duplicates are not looked for, so a card added twice is also counted
// twice.
void HandView::AddActiveCardToHand(CardView* card) {
  card->object().SetParent(object());
  activeCardViews.push_back(card);
}

void HandView::RemoveActiveCardFromHand(CardView* card) {
  if (!card) return util::LogInfo("null value was sent");
  const auto found = std::ranges::find(activeCardViews, card);
  // A card that is not held is left alone; `erase` must not be given `end()`.
  if (found != activeCardViews.end()) activeCardViews.erase(found);
}

// For a card that is not held the look-up gives null, which RemoveActiveCardFromHand logs and
// ignores, so the hand stays as it was and the caller gets null.
CardView* HandView::PlayCard(const core::Card& card) {
  CardView* played = GetActiveCardViewWithImageValue(card.rawValue);
  RemoveActiveCardFromHand(played);
  return played;
}

void HandView::Clear() {
  activeCardViews.clear();
  wonCards.clear();
}

void HandView::ShowAllActiveCardsFace(bool isAnimate) {
  ShowActiveCardsFace(0, ActiveCardsCount(), isAnimate);
}

void HandView::ShowAllActiveCardsBack(bool isAnimate) {
  ShowActiveCardsBack(0, ActiveCardsCount(), isAnimate);
}

void HandView::ShowActiveCardsFace(int start, int end, bool isAnimate) {
  // Only the upper bound is clipped: with 5 cards held, 3 to 10 turns the cards 3 and 4. A
  // negative `start` makes `at` throw.
  for (int index = start; index < std::min(end, ActiveCardsCount()); ++index) {
    GetActiveCardViewAt(index)->ShowFront(isAnimate);
  }
}

void HandView::ShowActiveCardsBack(int start, int end, bool isAnimate) {
  for (int index = start; index < std::min(end, ActiveCardsCount()); ++index) {
    GetActiveCardViewAt(index)->ShowBack(isAnimate);
  }
}

void HandView::SetActiveCardsVisible(bool flag) {
  for (CardView* card : activeCardViews) card->object().SetActive(flag);
}

// Builds the new order from the front: the cards before `unsorted` are placed, and a listed card
// is searched only from there on. A hand of 5, 9, 2 with the list 2, 7, 5 becomes 2, 5, 9: 7 is
// skipped, and 9, which is not listed, ends up last.
void HandView::SortView(const core::CardList& cards) {
  auto unsorted = activeCardViews.begin();
  for (const core::CardPtr& card : cards) {
    const auto found =
        std::ranges::find(unsorted, activeCardViews.end(), card->rawValue, &CardView::rawValue);
    // A rotation, unlike a swap, keeps the cards in between in their old order. It does not resize
    // the vector, so `unsorted` stays valid.
    if (found != activeCardViews.end()) std::rotate(unsorted++, found, found + 1);
  }
  // The empty completion is written with its type to pick the overload for the whole hand; a plain
  // `{}` would fit the one with two floats as well.
  decorator ? decorator->Decor(DealCompletion(), true) : UpdatePublicActiveCards(true);
}

void HandView::AddWonCardToHand(engine::Object* card) {
  card->SetParent(object());
  wonCards.push_back(card);
}

void HandView::UpdateWonCards(int newCardCount, WonObjectCompletion onComplete, bool isAnimate) {
  if (!isAnimate) return PileWonCardsAtOnce(newCardCount);
  UpdateWonUIAnimated(newCardCount, std::move(onComplete));
}

void HandView::UpdateWonCards(int newCardCount, WonCardCompletion onComplete, bool isFireEvent,
                              bool isAnimate) {
  if (!isAnimate) return PileWonCardsAtOnce(newCardCount);
  UpdateWonUIAnimated(newCardCount, std::move(onComplete), isFireEvent);
}

void HandView::UpdateWonUIAnimated(int newCardCount, WonObjectCompletion onComplete) {
  for (CardView* card : StackNewestWonCards(newCardCount)) {
    engine::Tween tween = CardTween(timeWonTrickReachHand);
    // The scaling gets its copy of the tween before the completion is set, so only the move
    // reports the arrival, once for each card.
    engine::ScaleTo(card->object(), card->viewScale, tween);
    if (!onComplete) continue;
    tween.onComplete = [card, onComplete] { onComplete(card->object()); };
    engine::MoveTo(card->object(), wonCardsPosition, std::move(tween));
  }
}

void HandView::UpdateWonUIAnimated(int newCardCount, WonCardCompletion onComplete,
                                   bool isFireEvent) {
  // An empty completion must not be wrapped: the lambda around it would count as a completion, so
  // the cards would fly and then call an empty function.
  if (!onComplete) return UpdateWonUIAnimated(newCardCount, {});
  UpdateWonUIAnimated(newCardCount, [onComplete, isFireEvent](engine::Object& card) {
    onComplete({&card.Get<CardView>(), isFireEvent});
  });
}

// Numbers the newest cards from 0 upwards, oldest first, so that the last one won has the highest
// order. The count is clamped: asking for 5 of 3 won cards gives all 3, and a negative count gives
// none.
std::vector<CardView*> HandView::StackNewestWonCards(int count) {
  std::vector<CardView*> newest;
  const auto newestCount = std::clamp<std::ptrdiff_t>(count, 0, std::ssize(wonCards));
  for (auto won = wonCards.end() - newestCount; won != wonCards.end(); ++won) {
    auto& card = (*won)->Get<CardView>();
    card.SetViewSortingOrder(CountOf(newest));
    newest.push_back(&card);
  }
  return newest;
}

void HandView::PileWonCardsAtOnce(int count) {
  for (CardView* card : StackNewestWonCards(count)) {
    card->PlaceAt(wonCardsPosition, card->object().rotation);
    card->Hide();
  }
}

}  // namespace com::quarnel::cardgames::views
