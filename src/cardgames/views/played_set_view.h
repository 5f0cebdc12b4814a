// The spot where one seat's card of the current trick lies.
#pragma once

#include <vector>

#include "cardgames/views/card_view.h"

class PlayedSetView : public engine::Component {
 public:
  static constexpr char kWinTrigger[] = "win";  // Of the animator on the same object.

  void AddCard(CardView* card);
  void AddCard(engine::Object& card) { AddCard(card.Find<CardView>()); }
  int CardCount() const { return views::CountOf(cards); }
  CardView* GetCardAt(int index) const { return cards.at(index); }
  // Forgets the cards; their objects stay where they are.
  void Clear() { cards.clear(); }

  // Brings the cards here from where they are. `onComplete` may be empty.
  void UpdateUI(util::Action onComplete, bool isAnimate);
  void ShowFaces(bool isAnimate);
  void Highlight();

  int sortingOrder = 0;
  float gapBetweenCards = 0;
  float timeCardPlay = 0.07f;      // Seconds of flight for each world unit.
  float rotateTimeFacetor = 0.7f;  // The share of the flight that the turn takes.
  engine::Vec3 cardLocalEularAngle;
  engine::Vec3 handPosition;
  float distanceFromHand = 0;
  float maxDistanceFromHand = 5;  // A longer flight takes no more time.
  std::vector<CardView*> cards;
  engine::Ease easeTypeMoveTo{};
  engine::Ease easeTypeRotateTo{};
  engine::Ease easeTypeScaleTo{};
  int playingOrder = 0;  // Later cards of a trick draw above earlier ones.

 protected:
  void Start() override;

 private:
  void Fly(CardView& card, engine::Vec3 spot, util::Action onArrival) const;
};
