// The pool of a table's card objects, and their parent while they are not in use. Entry i shows the
// card of raw value i + 1; every operation takes the entry's number.
#pragma once

#include <vector>

#include "cardgames/views/card_view.h"

class ResourceController;

class DeckView : public engine::Component {
 public:
  static constexpr char kTag[] = "deckView";  // Of the deck's object.

  // Builds the pool and hides the deck.
  void Create();
  CardView* CreateCard(int value);
  bool IsViewCreated() const { return isViewCreated; }
  // Takes every card back, face down and unmarked. It stays shown or hidden, as it was.
  void ResetDeckView();

  void HideAllCards();
  void ShowAllCards();
  void HideCard(int value) { GetCardViewObject(value)->SetActive(false); }
  void ShowCard(int value) { GetCardViewObject(value)->SetActive(true); }
  void StopAllCardsAnim();

  CardView* GetCardView(int value) const { return cardViews.at(value); }
  engine::Object* GetCardViewObject(int value) const { return &GetCardView(value)->object(); }
  int GetCardCount() const { return views::CountOf(cardViews); }

  int size = 52;
  engine::Template cardTemplate;
  int selectedDeck = 0;
  std::vector<CardView*> cardViews;
  ResourceController* resourceController = nullptr;
  bool isViewCreated = false;

 protected:
  void Start() override;
};
