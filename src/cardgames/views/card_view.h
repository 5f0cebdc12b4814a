// One card on the table. A table makes its card objects once (`DeckView`); hands, trick areas and
// winners' piles only borrow them.
#pragma once

#include <string>
#include <vector>

#include "cardgames/core/table_interfaces.h"
#include "engine/animator.h"
#include "engine/graphic.h"
#include "engine/tween.h"

class CardView : public engine::Component, public core::ICardView {
 public:
  // The animator's parameters: which side is up, and whether the card turns or switches at once.
  static constexpr char kIsRevealed[] = "isRevealed";
  static constexpr char kIsAnimated[] = "isAnimated";

  void SetRawValue(int value);
  int GetRawValue() const override { return rawValue; }
  int GetIndex() const override { return index; }
  void SetIndex(int newIndex) { index = newIndex; }
  int GetViewSortingOrder() const override { return sortingOrder; }
  void SetViewSortingOrder(int order);

  void SetFront(engine::Sprite face);
  void SetBack(engine::Sprite backSprite);
  void ShowFront(bool isAnimate) { ShowSide(true, isAnimate); }
  void ShowBack(bool isAnimate) { ShowSide(false, isAnimate); }
  void Flip(bool isAnimate) { ShowSide(!isFrontVisible, isAnimate); }
  bool IsFrontVisible() const { return isFrontVisible; }
  void Add7thCardOverlay() { imgOverlay7th->SetActive(true); }
  void Remove7thCardOverlay() { imgOverlay7th->SetActive(false); }

  // An unplayable card is grey, unless the seventh-card overlay covers it.
  void SetPlayable(bool flag);
  bool IsPlayable() const { return isPlayable; }
  void SetTouchable(bool flag) { boxCollider->isEnabled = flag; }
  bool IsTouchable() const { return boxCollider->isEnabled; }

  void Hide() { object().SetActive(false); }
  void RotateAndHide(engine::Vec3 eulerAngle);
  void FadeOut(float time);
  void OnTweenComplete();
  void OnTweenCompleteInDistribution();

  // Puts the card there at once, at its normal scale.
  void PlaceAt(engine::Vec3 position, float rotation);

  engine::Vec2 viewScale{1, 1};  // The normal scale, to which every layout returns.
  engine::Object* front = nullptr;
  engine::Object* back = nullptr;
  bool isFrontVisible = false;
  int rawValue = 0;
  int index = 0;
  int sortingOrder = 0;
  bool isPlayable = false;
  bool isHideOnCompleteTween = false;
  engine::LayerMask handViewLayerMask = 0;
  engine::Animator* animator = nullptr;
  std::string animB2F = "backToFront";
  std::string animF2B = "frontToBack";
  engine::BoxCollider* boxCollider = nullptr;
  engine::Object* imgOverlay7th = nullptr;
  std::string cardString;

 protected:
  void Awake() override;

 private:
  void ShowSide(bool isFront, bool isAnimate);
};

namespace com::quarnel::cardgames::views {

inline int CountOf(const std::vector<CardView*>& cards) { return static_cast<int>(cards.size()); }

// The settings of a tween that moves, turns or scales a card.
engine::Tween CardTween(float time, engine::Ease ease = engine::Ease::Linear, float delay = 0,
                        util::Action onComplete = {});

// The x of card `index` in a row of `count` cards that is centred on 0.
float RowX(int index, int count, float gap);

}  // namespace com::quarnel::cardgames::views

// The short name means the same inside and outside `com::quarnel::cardgames`.
namespace views = com::quarnel::cardgames::views;
