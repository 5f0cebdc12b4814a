/*
 * Makes the card objects of a table and brings them back between uses. Start looks up the source
 * of the card images, so it has to run before Create; without that source the cards are still
 * made, with empty sprites.
 */
#include "cardgames/views/deck_view.h"

#include "engine/runtime.h"
#include "services/resource_controller.h"

void DeckView::Start() {
  resourceController = runtime().Find<ResourceController>();
  if (!resourceController) {
    util::LogError("Unable to find ResoureceController. Wont be able to show card images");
  }
}

void DeckView::Create() {
  cardViews.clear();
  for (int value = 0; value < size; ++value) cardViews.push_back(CreateCard(value));
  object().SetActive(false);
  isViewCreated = true;
}

CardView* DeckView::CreateCard(int value) {
  auto& card = engine::Instantiate(cardTemplate, object()).Get<CardView>();
  card.object().SetWorldPosition({});
  // Raw values start at 1 and sprites at 0, so entry 0 is raw value 1 with sprite 0.
  card.SetRawValue(value + 1);
  card.SetFront(resourceController ? resourceController->GetCardSprite(value) : engine::Sprite());
  card.SetBack(resourceController ? resourceController->GetCardBackSprite() : engine::Sprite());
  card.ShowBack(false);
  return &card;
}

void DeckView::ResetDeckView() {
  for (CardView* card : cardViews) {
    // Stopped before anything is reset, or a flight still under way would carry the card off again
    // and run its completion later.
    engine::StopTweens(card->object());
    // Cards that already lie under the deck are not attached again.
    if (card->object().parent()->tag != kTag) card->object().SetParent(object());
    card->PlaceAt({}, 0);
    card->ShowBack(false);
    card->SetPlayable(true);
    card->Remove7thCardOverlay();
    card->SetViewSortingOrder(0);
  }
}

void DeckView::HideAllCards() {
  for (CardView* card : cardViews) card->Hide();
}

void DeckView::ShowAllCards() {
  for (CardView* card : cardViews) card->object().SetActive(true);
}

void DeckView::StopAllCardsAnim() {
  util::LogInfo("Stopping cards animation: {}", GetCardCount());
  for (CardView* card : cardViews) engine::StopTweens(card->object());
}
