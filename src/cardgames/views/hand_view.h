// The cards of one seat: those it holds, and those it has won in this round.
//
// A public hand lies face up in a row and can be touched. The cards of a private hand fly to its
// origin and disappear. A hand with a decorator leaves every layout of its held cards to that.
// Positions are in the hand's own space.
#pragma once

#include <functional>
#include <vector>

#include "cardgames/views/card_view.h"

namespace com::quarnel::cardgames::views {

class TableView;

// What is reported for each won card that has reached the pile.
struct WonCardArrival {
  CardView* cardView;
  bool isFireEvent;
};

// Any of these may be empty. Tie them to their owner with `Guard`.
using DealCompletion = std::function<void(int set)>;
using WonObjectCompletion = std::function<void(engine::Object& card)>;
using WonCardCompletion = std::function<void(const WonCardArrival& arrival)>;

class IHandViewDecorator {
 public:
  virtual ~IHandViewDecorator() = default;
};

class AbstractHandViewDecorator : public engine::Component, public IHandViewDecorator {
 public:
  // The deal of a set.
  virtual void Decor(int set, DealCompletion onComplete, bool isAnimate) = 0;
  // The whole hand, after it was sorted.
  virtual void Decor(DealCompletion onComplete, bool isAnimate) = 0;
  // The hand after a change; at once when `time` is 0.
  virtual void Decor(float time, float delay) = 0;
};

// Where a held card lies.
struct CardSpot {
  engine::Vec3 position;
  float rotation = 0;
};

// How a card gets there.
struct CardMotion {
  float time;
  float delay = 0;
  engine::Ease move = engine::Ease::Linear;
  engine::Ease scale = engine::Ease::Linear;
  engine::Ease rotate = engine::Ease::Linear;
};

class HandView : public engine::Component, public IHandView {
 public:
  static constexpr float kDealDelay = 0.125f;  // Seconds.
  static constexpr float kDealTime = 0.7f;
  static constexpr float kDepthStep = 0.2f;  // Each card lies this far in front of the one before.

  void SetSeatNumber(int value) { seatNumber = value; }
  int GetSeatNumber() const override { return seatNumber; }

  // The cards. A look-up by raw value answers null for a card that is not held.

  int ActiveCardsCount() const { return CountOf(activeCardViews); }
  CardView* GetActiveCardViewAt(int index) const { return activeCardViews.at(index); }
  engine::Object* GetActiveCardObjectAt(int index) const;
  CardView* GetActiveCardViewWithImageValue(int imageValue) const;
  engine::Object* GetActiveCardObjectWithImageValue(int imageValue) const;
  void AddActiveCardToHand(CardView* card);
  void RemoveActiveCardFromHand(CardView* card);
  // Takes the card's view out of the hand.
  CardView* PlayCard(const core::Card& card);
  void Clear();
  void ClearActiveCards() { activeCardViews.clear(); }

  // Ranges run from `start` up to but not including `end`, and stop at the end of the hand.
  void ShowAllActiveCardsFace(bool isAnimate);
  void ShowAllActiveCardsBack(bool isAnimate);
  void ShowActiveCardsFace(int start, int end, bool isAnimate);
  void ShowActiveCardsBack(int start, int end, bool isAnimate);
  void SetActiveCardsVisible(bool flag);

  // Deals. Only a public hand calls `onComplete`, once, and only when it is animated.

  void UpdateDistributedCards(bool isAnimate);
  void UpdateDistributedCards(int set, DealCompletion onComplete, bool isAnimate);
  void UpdateFirstSetDistribution(int set, DealCompletion onComplete, bool isAnimate);
  void UpdateSecondSetDistribution(int set, DealCompletion onComplete, bool isAnimate);
  void SpreadDistributedCards(bool isAnimate);

  // Layouts after a change.

  void UpdateActiveCards(bool isAnimate);
  void UpdatePublicActiveCards(bool isAnimate);
  void UpdatePrivateActiveCards(bool isAnimate);
  // Takes the order of `cards`, skipping those that the hand does not hold.
  void SortView(const core::CardList& cards);

  // While a card is dragged.

  void ReadyToDropCardView(CardView* cardToDrop);
  void CacenlCardViewDrop(CardView* cardToDrop);
  void ReturnCanceledDropCard();

  // Won cards. The newest `newCardCount` go to the pile. Animated, they fly only when there is a
  // completion, which is called for each and is to hide it.

  void AddWonCardToHand(engine::Object* card);
  const std::vector<engine::Object*>& GetAllWonCards() const { return wonCards; }
  engine::Vec3 GetWonCardPosition() const { return wonCardsPosition; }
  void UpdateWonCards(int newCardCount, WonObjectCompletion onComplete, bool isAnimate);
  void UpdateWonCards(int newCardCount, WonCardCompletion onComplete, bool isFireEvent,
                      bool isAnimate);
  void UpdateWonUIAnimated(int newCardCount, WonObjectCompletion onComplete);
  void UpdateWonUIAnimated(int newCardCount, WonCardCompletion onComplete, bool isFireEvent);

  // Steps of a layout, for decorators too.

  // Shows the card face up and touchable, in front of those before it.
  CardView& SetUpPublicCard(int index);
  // What the move of the card at `index` has to call: only the last card reports the deal.
  util::Action DealReport(int index, int set, const DealCompletion& onComplete) const;
  // The cards from `first` on fly to the origin, each a little slower, and disappear there.
  void PutAwayCards(int first, const CardMotion& motion);
  void PutAwayCardsAtOnce();
  static int FirstCardOf(int set) { return set == core::kFirstSet ? 0 : core::kCardsPerSet; }
  static void Fly(CardView& card, const CardSpot& spot, const CardMotion& motion,
                  util::Action onArrival = {});

  TableView* tableView = nullptr;
  int seatNumber = 0;
  int maxCardInHand = 0;
  int sortingOrder = 0;  // Of the first card.
  float gapBetweenPublicCard = 0;
  float gapBetweenSetCard = 0;
  float gapBetweenSet = 0;
  engine::Vec3 activeCardPosition;
  engine::Vec3 wonCardsPosition;
  engine::Vec3 chipsPosition;  // In the world.
  float timeCardReachHand = 0.2f;
  float timeSpreadCards = 0.2f;
  float timeSortCards = 0.5f;
  float timeWonTrickReachHand = 0.2f;
  engine::Ease easeTypeSpreadMoveTo{};
  engine::Ease easeTypeSpreadRotateTo{};
  engine::Ease easeTypeSpreadScaleTo{};
  engine::Ease easeTypeUpdateMoveTo{};
  engine::Ease easeTypeUpdateRotateTo{};
  engine::Ease easeTypeUpdateScaleTo{};
  std::vector<CardView*> activeCardViews;
  std::vector<engine::Object*> wonCards;
  bool isPublic = false;
  bool isGrouped = false;
  AbstractHandViewDecorator* decorator = nullptr;

 private:
  engine::Vec3 RowSpot(int index, int count, float firstDepth = 0) const;
  CardView& NumberCard(int index);
  CardView& OfferCard(int index);
  CardView& SetUpPrivateCard(int index, bool isShown);
  void DealWholeHand(int set, const DealCompletion& onComplete, bool isAnimate);
  void DealIntoRow(int set, const DealCompletion& onComplete);
  void DealAtOnce();
  void SlideAside(int index, engine::Vec3 spot);
  std::vector<CardView*> StackNewestWonCards(int count);
  void PileWonCardsAtOnce(int count);
};

}  // namespace com::quarnel::cardgames::views
